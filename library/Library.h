#pragma once
// "Minhas Partidas": the player's games kept in a database file of their own (SQLite through
// Qt's SQL module), with every position of every game indexed.
//
// The file lives in the user's data folder (DefaultPath). It carries its schema version and is
// migrated when it is older; every change is one transaction in a write-ahead log, so a crash,
// a full disk or a killed process loses at most the change being written. A damaged file, or a
// database of another program, is renamed aside and a new library started; a file of a newer
// schema is opened read-only. Two processes may have the file open at once: a writer waits for
// the other's transaction (the busy time-out) instead of failing at once. Every value reaches
// SQL as a bound parameter.
//
// A TGameLibrary holds one connection, which belongs to the thread that made the object: the
// window's thread has one, and a worker that imports or searches makes its own on its thread.

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "FlagSet.h"
#include "GameRecord.h"
#include "Message.h"
#include "Openings.h"
#include "Pgn.h"
#include "PositionIndex.h"

namespace library {

using GameId = qint64;

/// How the file was found on opening.
enum class OpenOutcome : std::uint8_t {
  Opened,       // an existing library, migrated if it was older
  Created,      // there was none: a new, empty library
  MovedAside,   // the file was damaged or another program's: renamed (MovedTo), a new library started
  NewerSchema,  // written by a newer version of the program: read-only, nothing is written to it
  Failed,       // the file cannot be opened or created (Error): nothing works
};

struct OpenReport {
  OpenOutcome Outcome = OpenOutcome::Failed;
  QString MovedTo;  // after MovedAside: the path the old file has now
  QString Error;    // after Failed: what the database said
};

/// A game as the list shows it.
struct GameRow {
  GameId Id = 0;
  GameSummary Summary;
};

/// The game still being played under a session (a window), rewritten after every move.
struct Unfinished {
  GameId Id = 0;
  QString Session;
  pgn::Game Game;
  GameSummary Summary;
};

/// The human's result in a game.
enum class Score : std::uint8_t { Won, Drawn, Lost };

/// Which games the list shows; what is left empty does not restrict.
struct Filter {
  std::string Text;                     // in either player's name or the event (any case of ASCII letters)
  std::optional<Colour> Human;          // the colour the human played (None: games without a human)
  FlagSet<Result, 4> Results;           // the games' results
  FlagSet<Score, 3> Scores;             // the human's results
  std::string Level;                    // the computer's level, as kept
  std::string EcoFrom, EcoTo;           // a range of ECO codes, both ends included ("B20".."B99")
  std::string Family;                   // the opening family ("Sicilian Defense")
  QDate From, To;                       // the games' dates, both ends included
  std::optional<PositionKey> Position;  // games that reached this position
};

/// The columns the list sorts by.
enum class Column : std::uint8_t {
  Added,
  Date,
  White,
  Black,
  Event,
  Result,
  Eco,
  Opening,
  Level,
  Rating,
  Human,
  Plies,
  Accuracy
};

struct Order {
  Column By = Column::Added;
  bool Descending = true;
};

/// A move played from a position, over the library's games.
struct NextMove {
  rules::Move Move;
  int Games = 0;
  int WhiteWins = 0, Draws = 0, BlackWins = 0;  // the games with a result among them
  int RatedGames = 0;                           // those whose mover's rating is known
  double AverageRating = 0;                     // of those movers
};

/// The human's results against one level or in one opening family.
struct ScoreLine {
  std::string Name;
  int Games = 0, Wins = 0, Draws = 0, Losses = 0;
  double Points() const { return Wins + Draws / 2.0; }
};

/// The human's performance against the computer's rated levels, by the linear formula
/// (the opponents' ratings + 400 x (wins - losses)) / games.
struct Performance {
  int Games = 0;
  double Points = 0;
  double AverageOpponent = 0;
  int Rating = 0;  // 0 without rated games
};

struct Statistics {
  std::vector<ScoreLine> ByLevel;    // most games first
  std::vector<ScoreLine> ByOpening;  // by family, most games first; "" for games not named
  library::Performance Performance;
};

struct RefusedGame {
  int Number = 0;    // in the file, 1 for the first game
  std::string Name;  // "White - Black, Event" as its tags give them
  Message Reason;
};

enum class ImportOutcome : std::uint8_t { Done, Cancelled, Failed };

struct ImportReport {
  ImportOutcome Outcome = ImportOutcome::Failed;
  int Imported = 0;  // none unless Done
  std::vector<RefusedGame> Refused;
  QString Error;  // after Failed
};

/// Told the games read so far and the games of the file; returns false to cancel.
using ImportProgress = std::function<bool(int done, int total)>;

class TGameLibrary {
 public:
  /// partidas.sqlite in the user's data folder.
  static QString DefaultPath();

  /// Opens the library at `path`, creating it and its folder if needed. `book` names the
  /// openings of games that do not name their own.
  explicit TGameLibrary(const QString& path, std::shared_ptr<const openings::Book> book = nullptr);
  /// Deletions not undone are made final.
  ~TGameLibrary();
  TGameLibrary(const TGameLibrary&) = delete;
  TGameLibrary& operator=(const TGameLibrary&) = delete;

  const OpenReport& Report() const { return report_; }
  bool Writable() const;
  /// What the database said when the last operation failed.
  QString LastError() const { return lastError_; }

  // ---- Games

  /// Keeps the game being played under `session` (rewrites it after each move); it is not in
  /// the list until finished.
  std::optional<GameId> KeepInProgress(const QString& session, const pgn::Game& game,
                                       const GameFacts& facts = {});
  /// The game kept last of those still in progress, to offer it back; a window that takes it
  /// up goes on keeping it under its session.
  std::optional<Unfinished> UnfinishedGame() const;
  /// The game, finished: the session's game in progress becomes it (a session without one,
  /// or none, adds it), in the list and the index.
  std::optional<GameId> Finish(const QString& session, const pgn::Game& game, const GameFacts& facts = {});

  /// The game as it was kept: it writes (pgn::Write) as the game given did.
  std::optional<pgn::Game> Game(GameId id) const;
  std::optional<GameRow> Row(GameId id) const;

  /// Takes games out of the list, the index and the statistics; Undelete brings back those
  /// this object deleted.
  bool Delete(const std::vector<GameId>& ids);
  bool Undelete(const std::vector<GameId>& ids);

  // ---- The list

  int Count(const Filter& filter) const;
  /// Rows [offset, offset + count) of the filtered games in that order.
  std::vector<GameRow> Rows(const Filter& filter, const Order& order, int offset, int count) const;

  /// The games in that order as one PGN text.
  std::string Export(const std::vector<GameId>& ids) const;
  /// Adds every game of a PGN text that can be read, in one transaction: cancelled or failed,
  /// nothing is added. The games that cannot be read are named with the reason.
  ImportReport Import(std::string_view text, const ImportProgress& progress = {});

  // ---- Positions

  /// The games that reached the position, by any move order and at any move.
  std::vector<GameId> GamesReaching(PositionKey key) const;
  /// The moves played from the position, most played first.
  std::vector<NextMove> Explore(PositionKey key) const;

  /// The human's results in the finished games.
  library::Statistics Statistics() const;

 private:
  OpenReport Open(const QString& path);
  bool Connect(const QString& path, bool readOnly);
  void Disconnect();
  QString MoveAside(const QString& path);
  bool Migrate();
  void PurgeStaleDeletions();

  bool Fail(const QString& error) const;
  bool Exec(const QString& sql) const;
  std::optional<GameId> Store(const QString& session, const pgn::Game& game, const GameFacts& facts,
                              bool inProgress);
  bool ChangeIndex(std::vector<IndexEntry> changes, bool adding);
  bool IndexOfGames(const std::vector<GameId>& ids, std::vector<IndexEntry>& entries) const;
  std::vector<IndexEntry> EntriesAt(PositionKey key) const;
  QString Where(const Filter& filter, std::vector<QVariant>& values) const;
  bool FillPositionFilter(PositionKey key) const;

  QString connection_;
  QSqlDatabase db_;
  std::shared_ptr<const openings::Book> book_;
  OpenReport report_;
  bool readOnly_ = false;
  std::set<GameId> deleted_;  // by this object, not yet made final
  mutable QString lastError_;
  // The games of the last position filter, kept while the library has not changed.
  mutable std::optional<PositionKey> filledPosition_;
  mutable qint64 filledVersion_ = -1;
};

}  // namespace library
