// A game's row, the write transaction.

#include "LibrarySql.h"

#include <QSqlError>
#include <QVariant>

#include "Fen.h"

namespace library::sql {
namespace {

// The review's marks in one number: ten bits a count, white's three then black's.
constexpr int kMarkBits = 10;
// 1023, both the highest count that fits and the mask that takes one out again.
constexpr qint64 kMarkMax = (1 << kMarkBits) - 1;

// The first count takes the lowest bits. White's 2, 1, 0 and Black's 0, 0, 3 become 2 + (1 << 10)
// + (3 << 50). Six counts use 60 bits, which leaves the sign bit alone. A count above 1023 is
// stored as 1023 so that it can't spill into its neighbour.
qint64 PackMarks(const Marks& white, const Marks& black) {
  qint64 packed = 0;
  int shift = 0;
  for (const int count : {white.Inaccuracies, white.Mistakes, white.Blunders, black.Inaccuracies,
                          black.Mistakes, black.Blunders}) {
    packed |= std::min<qint64>(count, kMarkMax) << shift;
    shift += kMarkBits;
  }
  return packed;
}

// Undoes PackMarks for one side: `shift` is 0 for White's three counts and 30 for Black's. The
// order read here must stay that in which they were packed.
Marks UnpackMarks(qint64 packed, int shift) {
  const auto count = [&](int at) {
    return static_cast<int>((packed >> (shift + at * kMarkBits)) & kMarkMax);
  };
  return {count(0), count(1), count(2)};
}

QString Text(const std::string& text) { return QString::fromStdString(text); }
// A NULL column comes out as an empty string.
std::string Text(const QVariant& value) { return value.toString().toStdString(); }

}  // namespace

// Plays the game through once and uses that replay for both the summary and the index entries. The
// entries take their result and ratings from the summary, so it has to be made before them.
Record RecordOf(const pgn::Game& game, const GameFacts& facts, const openings::Book* book) {
  Record record;
  const Replay replay = ReplayOf(game);
  record.Summary = Summarise(game, replay, facts, book);
  if (!(game.Start == rules::Setup{})) record.Start = fen::Write(game.Start);
  record.Moves = EncodeMoves(game.Moves);
  record.Tags = OtherTagsText(game.Tags);
  // Notes don't fit the columns, so such a game is kept whole as compressed PGN, and GameOf reads
  // that in place of the columns. Start, moves and tags are still stored, and IndexOfGames works
  // from them.
  if (HasNotes(game)) record.Notes = qCompress(QByteArray::fromStdString(pgn::Write(game)));
  record.Entries = EntriesOf(replay, game.Moves, 0, record.Summary.Outcome, record.Summary.Elo);
  return record;
}

QString InsertGame() {
  // One question mark is in the text and the rest are repeated, kListValues in all, which must
  // equal the number of names in kListColumns.
  return QStringLiteral("INSERT INTO games (%1) VALUES (?%2)")
      .arg(QString::fromLatin1(kListColumns), QStringLiteral(", ?").repeated(kListValues - 1));
}

// The values stand in the order of kListColumns, and nothing but that order ties them together: a
// new column has to be added at the same place in both, and counted in kListValues.
void BindList(QSqlQuery& query, const Record& record, const QString& session, qint64 saved) {
  const GameSummary& s = record.Summary;
  // An empty session is bound as NULL, not as an empty text, because the queries pick out saved
  // games by session IS NULL. A missing accuracy is NULL too, which keeps it apart from an
  // accuracy of 0.
  const QVariant values[kListValues] = {
      Text(s.Event),
      Text(s.Site),
      Text(s.Date),
      Text(s.Round),
      Text(s.White),
      Text(s.Black),
      s.Elo.White,
      s.Elo.Black,
      static_cast<int>(s.Outcome),
      static_cast<int>(s.HowEnded),
      Text(s.Eco),
      Text(s.Opening),
      Text(s.Family),
      static_cast<int>(s.Human),
      Text(s.Level),
      s.Rating,
      s.Accuracy ? QVariant(*s.Accuracy) : QVariant(QMetaType::fromType<double>()),
      PackMarks(s.WhiteMarks, s.BlackMarks),
      s.Plies,
      session.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(session),
      saved,
  };
  for (int i = 0; i < kListValues; ++i) query.bindValue(i, values[i]);
}

void BindMoves(QSqlQuery& query, const Record& record, qint64 id) {
  query.bindValue(0, id);
  query.bindValue(
      1, record.Start.empty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(Text(record.Start)));
  // Bound as bytes, not text, since encoded moves can contain zero bytes.
  query.bindValue(2, QByteArray::fromStdString(record.Moves));
  query.bindValue(
      3, record.Tags.empty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(Text(record.Tags)));
  query.bindValue(
      4, record.Notes.isEmpty() ? QVariant(QMetaType::fromType<QByteArray>()) : QVariant(record.Notes));
}

// Reads the current row, so the caller must have stepped onto one. Column numbers count from the
// id, which is 0 and is left to the caller; they follow kSummaryColumns.
GameSummary SummaryAt(const QSqlQuery& query, int first) {
  const auto at = [&](int column) { return query.value(first + column); };
  GameSummary s;
  std::string* const texts[] = {&s.Event, &s.Site, &s.Date, &s.Round, &s.White, &s.Black};
  for (int i = 0; i < 6; ++i) *texts[i] = Text(at(1 + i));
  s.Elo = {at(7).toInt(), at(8).toInt()};
  // Numbers outside an enum's range are brought to its nearest end, so that later code can rely on
  // a known value.
  s.Outcome = static_cast<Result>(std::clamp(at(9).toInt(), 0, 3));
  s.HowEnded = static_cast<Ending>(std::clamp(at(10).toInt(), 0, static_cast<int>(Ending::Abandoned)));
  s.Eco = Text(at(11));
  s.Opening = Text(at(12));
  s.Family = Text(at(13));
  s.Human = static_cast<Colour>(std::clamp(at(14).toInt(), 0, 2));
  s.Level = Text(at(15));
  s.Rating = at(16).toInt();
  if (!at(17).isNull()) s.Accuracy = at(17).toDouble();
  const qint64 marks = at(18).toLongLong();
  s.WhiteMarks = UnpackMarks(marks, 0);
  s.BlackMarks = UnpackMarks(marks, 3 * kMarkBits);
  s.Plies = at(19).toInt();
  return s;
}

std::optional<pgn::Game> GameOf(const GameSummary& summary, const QByteArray& start, const QByteArray& moves,
                                const QByteArray& tags, const QByteArray& notes) {
  if (!notes.isEmpty()) {
    const std::string text = qUncompress(notes).toStdString();
    const std::vector<pgn::GameText> games = pgn::Split(text);
    // When the written form can't be read there is no game: the columns lack its notes, so they
    // aren't used as a substitute.
    if (games.empty()) return std::nullopt;
    pgn::ReadResult read = pgn::Read(games.front());
    if (!read.Ok) return std::nullopt;
    // The move is spelled out because a member of a local isn't moved from by itself on return.
    return std::move(read.Game);
  }
  pgn::Game game;
  game.Tags = RosterTags(summary);
  for (pgn::Tag& tag : OtherTagsOf(tags.toStdString())) game.Tags.push_back(std::move(tag));
  if (!start.isEmpty()) {
    const fen::ReadResult read = fen::Read(start.toStdString());
    if (!read.Ok) return std::nullopt;
    // Stored moves mean something only from this start, which is why an unreadable one gives no
    // game rather than the usual position.
    game.Start = read.Setup;
  }
  game.Moves = DecodeMoves(std::string_view(moves.constData(), static_cast<std::size_t>(moves.size())));
  game.Result = std::string(TokenOf(summary.Outcome));
  return game;
}

bool Exec(QSqlDatabase& db, const QString& statement, QString* error) {
  QSqlQuery query(db);
  if (query.exec(statement)) return true;
  if (error != nullptr) *error = query.lastError().text();
  return false;
}

// Begin can fail, for one when another writer keeps the lock, so callers must ask Begun() before
// they write. The connection is held by reference and has to outlive the transaction.
WriteTransaction::WriteTransaction(QSqlDatabase& db) : db_(db) {
  begun_ = Exec(db_, QStringLiteral("BEGIN IMMEDIATE"), &error_);
}

// Also covers a COMMIT that failed, which leaves done_ false. Without a transaction begun here
// there is nothing to roll back.
WriteTransaction::~WriteTransaction() {
  if (begun_ && !done_) Exec(db_, QStringLiteral("ROLLBACK"));
}

bool WriteTransaction::Commit() {
  done_ = Exec(db_, QStringLiteral("COMMIT"), &error_);
  return done_;
}

}  // namespace library::sql
