#pragma once
// Inside the library: a game's row as bound to and read from SQL, the write transaction, and
// the index's keys as SQLite stores them.

#include <QByteArray>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <string>
#include <vector>

#include "GameRecord.h"
#include "Openings.h"
#include "Pgn.h"
#include "PositionIndex.h"

namespace library::sql {

/// The columns of a game's row in the list, as BindList writes them.
inline constexpr const char* kListColumns =
    "event, site, date, round, white, black, white_elo, black_elo, result, ending, eco, opening, family, "
    "human, level, rating, accuracy, marks, plies, session, saved";
inline constexpr int kListValues = 21;
/// The columns SummaryAt reads, from the game's id on.
inline constexpr const char* kSummaryColumns =
    "id, event, site, date, round, white, black, white_elo, black_elo, result, ending, eco, opening, family, "
    "human, level, rating, accuracy, marks, plies";
/// The game itself beside its row in the list, as BindMoves writes it: apart, so that reading
/// the list reads none of it.
inline constexpr const char* kWriteMoves =
    "INSERT OR REPLACE INTO game_moves (game, start, moves, tags, notes) VALUES (?, ?, ?, ?, ?)";

/// "INSERT INTO games (...) VALUES (...)" for BindList.
QString InsertGame();

/// A game made ready for its row: everything but its id, which its index entries get when the
/// row is written.
struct Record {
  GameSummary Summary;
  std::string Start;  // FEN, empty from the initial position
  std::string Moves;  // EncodeMoves
  std::string Tags;   // OtherTagsText
  QByteArray Notes;   // the written game, compressed, when it has notes; else empty
  std::vector<IndexEntry> Entries;
};

Record RecordOf(const pgn::Game& game, const GameFacts& facts, const openings::Book* book);

/// Binds a record's row in the list at positions 0 .. kListValues - 1.
void BindList(QSqlQuery& query, const Record& record, const QString& session, qint64 saved);
/// Binds the game itself for kWriteMoves.
void BindMoves(QSqlQuery& query, const Record& record, qint64 id);

/// The summary in a row of kSummaryColumns whose id is column `first`.
GameSummary SummaryAt(const QSqlQuery& query, int first = 0);

/// The game of a row: its written form when it has one, else rebuilt from its columns.
std::optional<pgn::Game> GameOf(const GameSummary& summary, const QByteArray& start, const QByteArray& moves,
                                const QByteArray& tags, const QByteArray& notes);

/// The key as SQLite's signed integers keep it, in the same order.
inline qint64 Stored(PositionKey key) { return static_cast<qint64>(key ^ (PositionKey{1} << 63)); }
inline PositionKey KeyFrom(qint64 stored) {
  return static_cast<PositionKey>(stored) ^ (PositionKey{1} << 63);
}

/// BEGIN IMMEDIATE: takes the write lock at once (waiting out another writer up to the busy
/// time-out), so that the transaction never fails halfway for want of it. Rolled back unless
/// committed.
class WriteTransaction {
 public:
  explicit WriteTransaction(QSqlDatabase& db);
  ~WriteTransaction();
  WriteTransaction(const WriteTransaction&) = delete;
  WriteTransaction& operator=(const WriteTransaction&) = delete;
  bool Begun() const { return begun_; }
  bool Commit();
  QString Error() const { return error_; }

 private:
  QSqlDatabase& db_;
  bool begun_ = false;
  bool done_ = false;
  QString error_;
};

/// Runs a statement without values; false with the error in `error`.
bool Exec(QSqlDatabase& db, const QString& statement, QString* error = nullptr);

}  // namespace library::sql
