// Opening the library's file, its schema, and the games one by one.

#include "Library.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>
#include <atomic>

#include "LibrarySql.h"

namespace library {
namespace {

/// "ZARQ": marks the file as this program's library.
constexpr qint64 kApplicationId = 0x5A415251;

/// Each step brings the schema from its place in the list to the next version; the file's
/// user_version is the number of steps taken.
const std::vector<std::vector<const char*>> kMigrations = {
    {
        "CREATE TABLE games ("
        " id INTEGER PRIMARY KEY,"
        " event TEXT NOT NULL, site TEXT NOT NULL, date TEXT NOT NULL, round TEXT NOT NULL,"
        " white TEXT NOT NULL, black TEXT NOT NULL,"
        " white_elo INTEGER NOT NULL, black_elo INTEGER NOT NULL,"  // 0: unknown
        " result INTEGER NOT NULL,"                                 // Result
        " ending INTEGER NOT NULL,"                                 // Ending
        " eco TEXT NOT NULL, opening TEXT NOT NULL, family TEXT NOT NULL,"
        " human INTEGER NOT NULL,"  // Colour
        " level TEXT NOT NULL, rating INTEGER NOT NULL, accuracy REAL,"
        " marks INTEGER NOT NULL,"  // the review's marks, ten bits a count
        " plies INTEGER NOT NULL,"
        " session TEXT,"  // while the game is in progress: the session keeping it
        " saved INTEGER NOT NULL,"
        " deleted INTEGER)",  // when deleted, until the deletion is made final
        "CREATE TABLE game_moves ("
        " game INTEGER PRIMARY KEY,"  // the id in games
        " start TEXT,"                // FEN; NULL from the initial position
        " moves BLOB NOT NULL,"       // two bytes a move
        " tags TEXT,"                 // the tags without a column of their own
        " notes BLOB)",               // the written game, compressed, when it has notes
        "CREATE INDEX games_in_progress ON games(session) WHERE session IS NOT NULL",
        "CREATE INDEX games_deleted ON games(deleted) WHERE deleted IS NOT NULL",
        // The list's usual order: the last games played first, a page read off the index.
        "CREATE INDEX games_by_date ON games(date, session, deleted)",
        // The position index: blocks of entries sorted by key and game, each row under the
        // key and game of its first entry (PositionIndex.h).
        "CREATE TABLE position_blocks (id INTEGER PRIMARY KEY, key INTEGER NOT NULL, game INTEGER NOT NULL,"
        " entries BLOB NOT NULL)",
        "CREATE UNIQUE INDEX position_blocks_start ON position_blocks(key, game)",
    },
};
// A file at version n has been through the first n steps, so a schema change goes in as a new step
// at the end: an edit to an earlier step would not reach files already past it. With the one step
// above, the value is 1.
const int kSchemaVersion = static_cast<int>(kMigrations.size());

/// Deletions left behind by a program that ended without making them final.
constexpr qint64 kStaleDeletionMs = qint64{24} * 60 * 60 * 1000;

/// A writer waits this long for another's transaction before giving up.
constexpr int kBusyTimeoutMs = 10000;

qint64 Now() { return QDateTime::currentMSecsSinceEpoch(); }

// Looks at the first bytes without SQLite, so a file of some other kind is told apart before a
// connection touches it. A file that cannot be opened, or is shorter than the header, gives false
// as well.
bool HasDatabaseHeader(const QString& path) {
  QFile file(path);
  static const QByteArray kHeader("SQLite format 3\0", 16);
  return file.open(QIODevice::ReadOnly) && file.read(kHeader.size()) == kHeader;
}

}  // namespace

QString TGameLibrary::DefaultPath() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
         QStringLiteral("/partidas.sqlite");
}

TGameLibrary::TGameLibrary(const QString& path, std::shared_ptr<const openings::Book> book)
    : book_(std::move(book)) {
  // Qt keeps connections by name for the whole process, and adding one under a name in use
  // replaces it. The counter gives each object its own name, and is atomic because objects may be
  // made on several threads.
  static std::atomic<int> connections{0};
  connection_ = QStringLiteral("zarquel-library-%1").arg(++connections);
  report_ = Open(path);
}

// Makes this object's deletions final, then closes the connection. The position index needs no
// work here, since Delete has already taken the games' entries out of it.
TGameLibrary::~TGameLibrary() {
  if (!deleted_.empty() && Writable()) {
    sql::WriteTransaction transaction(db_);
    QSqlQuery purge(db_), purgeMoves(db_);
    purge.prepare(QStringLiteral("DELETE FROM games WHERE id = ? AND deleted IS NOT NULL"));
    purgeMoves.prepare(QStringLiteral("DELETE FROM game_moves WHERE game = ?"));
    for (const GameId id : deleted_) {
      purge.bindValue(0, id);
      // A row that is gone, or no longer marked as deleted, matches nothing, and its moves are
      // then left alone.
      if (purge.exec() && purge.numRowsAffected() > 0) {
        purgeMoves.bindValue(0, id);
        purgeMoves.exec();
      }
    }
    transaction.Commit();
  }
  // The queries and the transaction ended with the block above; Qt wants none left on a connection
  // when it is removed.
  Disconnect();
}

bool TGameLibrary::Writable() const { return db_.isOpen() && !readOnly_; }

bool TGameLibrary::Fail(const QString& error) const {
  lastError_ = error;
  return false;
}

bool TGameLibrary::Exec(const QString& statement) const {
  QSqlDatabase db = db_;
  QString error;
  return sql::Exec(db, statement, &error) || Fail(error);
}

bool TGameLibrary::Connect(const QString& path, bool readOnly) {
  db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
  db_.setDatabaseName(path);
  // Options take effect on opening, so they are set before open(). A read-only connection gets
  // "QSQLITE_BUSY_TIMEOUT=10000;QSQLITE_OPEN_READONLY".
  db_.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1%2")
                            .arg(kBusyTimeoutMs)
                            .arg(readOnly ? QStringLiteral(";QSQLITE_OPEN_READONLY") : QString()));
  readOnly_ = readOnly;
  if (db_.open()) return true;
  return Fail(db_.lastError().text());
}

void TGameLibrary::Disconnect() {
  db_.close();
  // The member must let go of the connection before removeDatabase, which otherwise warns that it
  // is still in use. Open can then call Connect again under the same name.
  db_ = QSqlDatabase();
  QSqlDatabase::removeDatabase(connection_);
}

// Returns the file's new path, or an empty string when the rename fails and the file stays where
// it was. This object must have no connection open on it: Open calls this before Connect or after
// Disconnect.
QString TGameLibrary::MoveAside(const QString& path) {
  const QString base = path + QStringLiteral(".danificado-") +
                       QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  QString target = base;
  // Two files put aside within one second would share a name, so the second gets "-2" and the next
  // "-3". A leftover log rules a name out too, as SQLite would take it for the log of the renamed
  // file.
  for (int n = 2; QFileInfo::exists(target) || QFileInfo::exists(target + QStringLiteral("-wal")); ++n)
    target = base + QStringLiteral("-%1").arg(n);
  if (!QFile::rename(path, target)) return {};
  // The log and index of the old file go with it: left behind, they would be read into the new one.
  for (const QString& companion : {QStringLiteral("-wal"), QStringLiteral("-shm")})
    if (QFileInfo::exists(path + companion) && !QFile::rename(path + companion, target + companion))
      QFile::remove(path + companion);
  return target;
}

OpenReport TGameLibrary::Open(const QString& path) {
  OpenReport report;
  QDir().mkpath(QFileInfo(path).absolutePath());
  // A missing file and an empty one both count as new, since SQLite takes an empty file for an
  // empty database.
  bool existed = QFileInfo(path).size() > 0;
  if (existed && !HasDatabaseHeader(path)) {
    report.MovedTo = MoveAside(path);
    if (report.MovedTo.isEmpty())
      return {OpenOutcome::Failed, {}, QStringLiteral("cannot rename %1").arg(path)};
    existed = false;
  }
  if (!Connect(path, false)) return {OpenOutcome::Failed, {}, lastError_};

  // A file that cannot be read as a database, or holds another program's tables, is put aside.
  QSqlQuery inspect(db_);
  const auto number = [&inspect](const QString& statement) {
    return inspect.exec(statement) && inspect.next() ? std::optional(inspect.value(0).toLongLong())
                                                     : std::nullopt;
  };
  const std::optional<qint64> application = number(QStringLiteral("PRAGMA application_id"));
  const std::optional<qint64> version = number(QStringLiteral("PRAGMA user_version"));
  const std::optional<qint64> tables = number(QStringLiteral("SELECT count(*) FROM sqlite_master"));
  // quick_check gives the single row "ok" for a sound file and descriptions of the problems
  // otherwise, so the first row decides.
  const bool checked = inspect.exec(QStringLiteral("PRAGMA quick_check")) && inspect.next() &&
                       inspect.value(0).toString() == QStringLiteral("ok");
  // Lets go of the last statement, since a Disconnect may follow while this variable is still in
  // scope.
  inspect = QSqlQuery();
  // A new database has application_id 0 and no tables, and must pass; 0 with tables present means
  // another program's file. This is settled before the version is compared, as that number means
  // something only in this program's files.
  const bool foreign = tables && *tables > 0 && application && *application != kApplicationId;
  if (!application || !version || !tables || !checked || foreign) {
    Disconnect();
    report.MovedTo = MoveAside(path);
    if (report.MovedTo.isEmpty())
      return {OpenOutcome::Failed, {}, QStringLiteral("cannot rename %1").arg(path)};
    existed = false;
    if (!Connect(path, false)) return {OpenOutcome::Failed, {}, lastError_};
  } else if (*version > kSchemaVersion) {
    // Opened again read-only, and left before the steps below that would write to the file.
    Disconnect();
    if (!Connect(path, true)) return {OpenOutcome::Failed, {}, lastError_};
    return {OpenOutcome::NewerSchema, {}, {}};
  }

  // The page size only takes on a new file; the log and its syncing hold for this connection.
  // With the write-ahead log, syncing at checkpoints only (NORMAL) loses no committed
  // transaction when the program crashes, and never damages the file.
  for (const char* pragma :
       {"PRAGMA page_size = 8192", "PRAGMA journal_mode = WAL", "PRAGMA synchronous = NORMAL",
        "PRAGMA journal_size_limit = 16777216", "PRAGMA temp_store = MEMORY"})
    if (!Exec(QString::fromLatin1(pragma))) return {OpenOutcome::Failed, {}, lastError_};
  if (!Migrate()) return {OpenOutcome::Failed, {}, lastError_};

  // A failure here does not fail the opening: the rows stay marked as deleted, and a later opening
  // tries again.
  PurgeStaleDeletions();

  // The rename is looked at first: a file put aside leaves existed false too, and would otherwise
  // be reported as Created.
  report.Outcome = !report.MovedTo.isEmpty() ? OpenOutcome::MovedAside
                   : existed                 ? OpenOutcome::Opened
                                             : OpenOutcome::Created;
  return report;
}

// Finishes what a destructor did not get to do. A deletion is stale after 24 hours, or 86,400,000
// ms, so one marked an hour ago by another process is kept and can still be undone there.
void TGameLibrary::PurgeStaleDeletions() {
  const qint64 before = Now() - kStaleDeletionMs;
  QSqlQuery query(db_);
  query.prepare(QStringLiteral("SELECT 1 FROM games WHERE deleted IS NOT NULL AND deleted < ? LIMIT 1"));
  query.bindValue(0, before);
  if (!query.exec() || !query.next()) return;
  sql::WriteTransaction transaction(db_);
  // The moves go first, because their statement finds the games through rows that the second one
  // deletes. Both use the same limit, so they cover the same games.
  for (const QString& stale :
       {QStringLiteral("DELETE FROM game_moves WHERE game IN"
                       " (SELECT id FROM games WHERE deleted IS NOT NULL AND deleted < ?)"),
        QStringLiteral("DELETE FROM games WHERE deleted IS NOT NULL AND deleted < ?")}) {
    query.prepare(stale);
    query.bindValue(0, before);
    if (!query.exec()) return;
  }
  transaction.Commit();
}

// Takes the missing steps and writes the version number in one transaction, so the tables and the
// number change together or not at all. A new file reads as version 0: step 0 makes the tables,
// then the version becomes 1.
bool TGameLibrary::Migrate() {
  const auto version = [this] {
    QSqlQuery query(db_);
    return query.exec(QStringLiteral("PRAGMA user_version")) && query.next() ? query.value(0).toInt() : -1;
  };
  if (version() == kSchemaVersion) return true;
  sql::WriteTransaction transaction(db_);
  if (!transaction.Begun()) return Fail(transaction.Error());
  // Another process may have migrated the file while this one waited for the lock.
  const int from = version();
  // A version above this program's has no steps here, and -1, for one that could not be read, is
  // no place in the list.
  if (from < 0 || from > kSchemaVersion) return Fail(QStringLiteral("schema version %1").arg(from));
  for (int step = from; step < kSchemaVersion; ++step)
    for (const char* statement : kMigrations[static_cast<std::size_t>(step)])
      if (!Exec(QString::fromLatin1(statement))) return false;
  return Exec(QStringLiteral("PRAGMA application_id = %1").arg(kApplicationId)) &&
         Exec(QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion)) &&
         (transaction.Commit() || Fail(transaction.Error()));
}

// ---- Games -----------------------------------------------------------------------------------

std::optional<GameId> TGameLibrary::Store(const QString& session, const pgn::Game& game,
                                          const GameFacts& facts, bool inProgress) {
  if (!Writable()) {
    // Fail is called apart from the return in methods that give an optional id: "return Fail(...)"
    // would compile, turning false into a present id of 0.
    Fail(QStringLiteral("read-only"));
    return std::nullopt;
  }
  sql::Record record = sql::RecordOf(game, facts, book_.get());
  sql::WriteTransaction transaction(db_);
  if (!transaction.Begun()) {
    Fail(transaction.Error());
    return std::nullopt;
  }
  std::optional<GameId> id;
  // A game in progress is found by its session and rewritten in place, so it keeps one id from its
  // first move to its end. Without a session, or with no such row, a new row is added.
  if (!session.isEmpty()) {
    QSqlQuery find(db_);
    find.prepare(QStringLiteral("SELECT id FROM games WHERE session = ? AND deleted IS NULL"));
    find.bindValue(0, session);
    if (find.exec() && find.next()) id = find.value(0).toLongLong();
  }
  QSqlQuery write(db_);
  if (id) {
    // Builds the assignments from the shared column list: "event, site" would give "event = ?,
    // site = ?". The id's placeholder comes after them, and as positions count from 0, its
    // position is the number of columns.
    const QStringList columns = QString::fromLatin1(sql::kListColumns).split(QStringLiteral(", "));
    write.prepare(
        QStringLiteral("UPDATE games SET %1 = ? WHERE id = ?").arg(columns.join(QStringLiteral(" = ?, "))));
    write.bindValue(sql::kListValues, *id);
  } else {
    write.prepare(sql::InsertGame());
  }
  sql::BindList(write, record, inProgress ? session : QString(), Now());
  if (!write.exec()) {
    Fail(write.lastError().text());
    return std::nullopt;
  }
  if (!id) id = write.lastInsertId().toLongLong();
  // Index entries hold the game's number in 32 bits, where 4294967296 would become 0. Leaving
  // before Commit keeps such a row out of the file.
  if (*id > static_cast<GameId>(UINT32_MAX)) {
    Fail(QStringLiteral("game number %1 beyond the index").arg(*id));
    return std::nullopt;
  }
  QSqlQuery moves(db_);
  moves.prepare(QString::fromLatin1(sql::kWriteMoves));
  sql::BindMoves(moves, record, *id);
  if (!moves.exec()) {
    Fail(moves.lastError().text());
    return std::nullopt;
  }
  // A game in progress stays out of the index, so rewriting it after a move has no old entries to
  // take out. The entries get their game number here because a new row has no id any earlier.
  if (!inProgress) {
    for (IndexEntry& entry : record.Entries) entry.Game = static_cast<std::uint32_t>(*id);
    if (!ChangeIndex(std::move(record.Entries), true)) return std::nullopt;
  }
  if (!transaction.Commit()) {
    Fail(transaction.Error());
    return std::nullopt;
  }
  return id;
}

std::optional<GameId> TGameLibrary::KeepInProgress(const QString& session, const pgn::Game& game,
                                                   const GameFacts& facts) {
  // With an empty session Store would add another row at every call, having nothing to find the
  // previous one by.
  if (session.isEmpty()) {
    Fail(QStringLiteral("no session"));
    return std::nullopt;
  }
  return Store(session, game, facts, true);
}

std::optional<GameId> TGameLibrary::Finish(const QString& session, const pgn::Game& game,
                                           const GameFacts& facts) {
  return Store(session, game, facts, false);
}

std::optional<pgn::Game> TGameLibrary::Game(GameId id) const {
  QSqlQuery query(db_);
  query.prepare(QStringLiteral("SELECT %1, start, moves, tags, notes FROM games JOIN game_moves ON game = id"
                               " WHERE id = ? AND deleted IS NULL")
                    .arg(QString::fromLatin1(sql::kSummaryColumns)));
  query.bindValue(0, id);
  if (!query.exec() || !query.next()) return std::nullopt;
  // The summary's columns take positions 0 to 19, so the four selected after them start at 20. A
  // change to the number of columns in sql::kSummaryColumns moves these positions, here and in
  // UnfinishedGame.
  return sql::GameOf(sql::SummaryAt(query), query.value(20).toByteArray(), query.value(21).toByteArray(),
                     query.value(22).toByteArray(), query.value(23).toByteArray());
}

std::optional<GameRow> TGameLibrary::Row(GameId id) const {
  QSqlQuery query(db_);
  query.prepare(QStringLiteral("SELECT %1 FROM games WHERE id = ? AND deleted IS NULL")
                    .arg(QString::fromLatin1(sql::kSummaryColumns)));
  query.bindValue(0, id);
  if (!query.exec() || !query.next()) return std::nullopt;
  return GameRow{id, sql::SummaryAt(query)};
}

std::optional<Unfinished> TGameLibrary::UnfinishedGame() const {
  // Of two games saved in the same millisecond, the higher id wins. One row is read: if it cannot
  // be turned back into a game the result is empty, and an older one is not tried.
  QSqlQuery query(db_);
  if (!query.exec(QStringLiteral(
                      "SELECT %1, start, moves, tags, notes, session FROM games JOIN game_moves ON game = id"
                      " WHERE session IS NOT NULL AND deleted IS NULL ORDER BY saved DESC, id DESC LIMIT 1")
                      .arg(QString::fromLatin1(sql::kSummaryColumns))) ||
      !query.next())
    return std::nullopt;
  const GameSummary summary = sql::SummaryAt(query);
  std::optional<pgn::Game> game =
      sql::GameOf(summary, query.value(20).toByteArray(), query.value(21).toByteArray(),
                  query.value(22).toByteArray(), query.value(23).toByteArray());
  if (!game) return std::nullopt;
  return Unfinished{query.value(0).toLongLong(), query.value(24).toString(), std::move(*game), summary};
}

// Marks the rows with the time instead of removing them, so that Undelete can bring them back, and
// takes their index entries out in the same transaction.
bool TGameLibrary::Delete(const std::vector<GameId>& ids) {
  if (!Writable()) return Fail(QStringLiteral("read-only"));
  sql::WriteTransaction transaction(db_);
  if (!transaction.Begun()) return Fail(transaction.Error());
  std::vector<IndexEntry> entries;
  if (!IndexOfGames(ids, entries)) return false;
  QSqlQuery mark(db_);
  mark.prepare(
      QStringLiteral("UPDATE games SET deleted = ? WHERE id = ? AND deleted IS NULL AND session IS NULL"));
  std::vector<GameId> marked;
  for (const GameId id : ids) {
    mark.bindValue(0, Now());
    mark.bindValue(1, id);
    if (!mark.exec()) return Fail(mark.lastError().text());
    // An id given twice counts once, since the first update has already set deleted; a game in
    // progress does not match at all.
    if (mark.numRowsAffected() > 0) marked.push_back(id);
  }
  if (!ChangeIndex(std::move(entries), false)) return false;
  if (!transaction.Commit()) return Fail(transaction.Error());
  // Noted after the commit, so a failed deletion leaves no ids here for Undelete or the destructor
  // to act on.
  deleted_.insert(marked.begin(), marked.end());
  return true;
}

bool TGameLibrary::Undelete(const std::vector<GameId>& ids) {
  if (!Writable()) return Fail(QStringLiteral("read-only"));
  sql::WriteTransaction transaction(db_);
  if (!transaction.Begun()) return Fail(transaction.Error());
  QSqlQuery unmark(db_);
  unmark.prepare(QStringLiteral("UPDATE games SET deleted = NULL WHERE id = ? AND deleted IS NOT NULL"));
  std::vector<GameId> restored;
  for (const GameId id : ids) {
    // Games deleted through another object are passed over. So are those whose row has been purged
    // since: the update changes nothing, and they get no index entries.
    if (!deleted_.contains(id)) continue;
    unmark.bindValue(0, id);
    if (!unmark.exec()) return Fail(unmark.lastError().text());
    if (unmark.numRowsAffected() > 0) restored.push_back(id);
  }
  std::vector<IndexEntry> entries;
  if (!IndexOfGames(restored, entries) || !ChangeIndex(std::move(entries), true)) return false;
  if (!transaction.Commit()) return Fail(transaction.Error());
  // Forgotten after the commit, so that after a failure the ids are still known and the call can
  // be repeated.
  for (const GameId id : restored) deleted_.erase(id);
  return true;
}

}  // namespace library
