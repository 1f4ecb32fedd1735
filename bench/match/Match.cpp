// engine_match: two players over a set of varied openings, each opening played with both
// colours, and the first player's score with its Elo difference and 95 % interval. The engine's
// players search as the thinking thread does: one engine per side kept from move to move,
// knowing the game's positions since its last capture or pawn move; a promotion is to the piece
// the search chose, as the board plays it. Games end by mate, stalemate, threefold repetition,
// the fifty-move rule, bare kings (or a lone minor piece), or a draw after 300 moves each.
//
//   engine_match [--first P] [--second P] [--movetime MS] [--from F] [--openings N] [--book DIR]
//
// A player P is one of
//   timed          the timed search, MS per move
//   rated:R        the timed search playing at rating R (600..2000), MS per move
//   threads:N      the timed search on N threads (1..the machine's processors), MS per move
//   levels         the depth levels' search under the same deadline (the timed level as it was)
//   depth:D        the depth level D (1..8)
//   uci:PATH:ELO   a UCI program at UCI_Elo ELO (0: full strength), one thread, MS per move
//
// Defaults: timed against depth:5, 300 ms, all openings from the first (a long match can be
// played in parts: --from 5 --openings 2 plays openings 5 and 6). With --book the openings are
// the named lines of an opening table folder (the program's data/openings), each cut to its
// first eight plies and taken once, spread over the whole book; the weak strengths play the
// same moves in the same position, so only more openings make more games between them.

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Coordinates.h"
#include "Engine.h"
#include "MoveRules.h"
#include "Notation.h"
#include "PlayingStrength.h"
#include "San.h"
#include "TimedSearch.h"

namespace {

using engine::Move;
using engine::TEngine;

// Openings as moves from the initial position.
const std::vector<std::string> kOpenings = {
    "e2e4 e7e5 g1f3 b8c6 f1b5",      "e2e4 c7c5 g1f3 d7d6 d2d4 c5d4 f3d4",
    "d2d4 d7d5 c2c4 e7e6 b1c3 g8f6", "d2d4 g8f6 c2c4 g7g6 b1c3 f8g7 e2e4",
    "e2e4 e7e6 d2d4 d7d5",           "e2e4 c7c6 d2d4 d7d5",
    "c2c4 e7e5 b1c3 g8f6",           "g1f3 d7d5 g2g3 g8f6 f1g2",
    "e2e4 e7e5 g1f3 b8c6 f1c4 f8c5", "d2d4 g8f6 c2c4 e7e6 b1c3 f8b4",
    "e2e4 d7d5 e4d5 d8d5 b1c3 d5a5", "e2e4 e7e5 f2f4",
    "d2d4 d7d5 c2c4 c7c6 g1f3 g8f6", "e2e4 c7c5 b1c3 b8c6 g2g3",
    "d2d4 f7f5 g2g3 g8f6 f1g2",      "e2e4 g7g6 d2d4 f8g7 b1c3 d7d6",
    "c2c4 c7c5 g1f3 g8f6 b1c3 b8c6", "e2e4 e7e5 g1f3 g8f6 f3e5 d7d6",
    "d2d4 g8f6 g1f3 e7e6 c1g5",      "e2e4 c7c5 g1f3 e7e6 d2d4 c5d4 f3d4 a7a6",
};
constexpr int kMaxPlies = 600;
constexpr int kBookPlies = 8;
constexpr int kFiftyMovePlies = 100;

/// One side of a game: chooses a move for the position reached by the moves from the start.
class Player {
 public:
  virtual ~Player() = default;
  virtual std::string Name() const = 0;
  /// `moves`: the game from the initial position, as coordinate texts; `earlier`: the keys of
  /// the positions since the last capture or pawn move.
  virtual Move Choose(TEngine& rules, const rules::Setup& position, std::span<const std::string> moves,
                      std::span<const engine::PositionKey> earlier) = 0;
};

std::optional<Move> LegalMoveOf(TEngine& rules, const std::string& text) {
  Move legal[TEngine::kMaxMovesPerPosition];
  const int count = rules.LegalMoves(legal);
  for (int i = 0; i < count; ++i) {
    if (engine::MoveText(legal[i]) == text) return legal[i];
  }
  return std::nullopt;
}

Move FirstLegal(TEngine& rules) {
  Move legal[TEngine::kMaxMovesPerPosition];
  return rules.LegalMoves(legal) > 0 ? legal[0] : Move{};
}

/// The program's own engine, kept from move to move.
class EnginePlayer : public Player {
 public:
  enum class Kind { Timed, Levels, Depth, Threads };
  EnginePlayer(Kind kind, int value, int moveTime)
      : kind_(kind), value_(value), moveTime_(moveTime), engine_(std::make_unique<TEngine>()) {
    if (kind_ == Kind::Threads) engine_->SetThreads(value_);
  }

  std::string Name() const override {
    switch (kind_) {
      case Kind::Timed:
        return value_ > 0 ? "rated " + std::to_string(value_) : "timed search";
      case Kind::Levels:
        return "depth search on time";
      case Kind::Threads:
        return "timed search on " + std::to_string(value_) + " threads";
      default:
        return "depth " + std::to_string(value_);
    }
  }

  Move Choose(TEngine& /*rules*/, const rules::Setup& position, std::span<const std::string> /*moves*/,
              std::span<const engine::PositionKey> earlier) override {
    const std::atomic<bool> stop{false};
    const std::chrono::milliseconds time(moveTime_);
    deadline_.Set(engine::SearchDeadline::Clock::now(), time, time);
    engine::SearchLimits limits = engine::UntilDeadline(deadline_);
    limits.earlierPositions = earlier;
    if (kind_ == Kind::Timed) limits.rating = value_;
    // The depth levels' search on time: as deep as the levels go, which a deadline ends first.
    if (kind_ == Kind::Levels) limits.depth = engine::kMaxSearchDepth;
    if (kind_ == Kind::Depth) {
      engine_->ChooseMove(position, value_, stop);
    } else {
      engine_->ChooseMove(position, limits, stop);
    }
    return engine_->CompletedDepth() > 0 ? engine_->CompletedMove()
                                         : engine::TimedSearch::MoveAtHand(*engine_, position, limits);
  }

 private:
  Kind kind_;
  int value_;
  int moveTime_;
  std::unique_ptr<TEngine> engine_;
  engine::SearchDeadline deadline_;
};

/// Another program, spoken to over its standard input and output.
class UciPlayer : public Player {
 public:
  UciPlayer(const std::string& path, int elo, int moveTime) : elo_(elo), moveTime_(moveTime) {
    int toChild[2];
    int fromChild[2];
    if (pipe(toChild) != 0 || pipe(fromChild) != 0) Fail("no pipe");
    pid_ = fork();
    if (pid_ < 0) Fail("no process");
    if (pid_ == 0) {
      dup2(toChild[0], 0);
      dup2(fromChild[1], 1);
      close(toChild[1]);
      close(fromChild[0]);
      execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    close(toChild[0]);
    close(fromChild[1]);
    in_ = fdopen(toChild[1], "w");
    out_ = fdopen(fromChild[0], "r");
    Send("uci");
    WaitFor("uciok");
    Send("setoption name Threads value 1");
    Send("setoption name Hash value 16");
    if (elo_ > 0) {
      Send("setoption name UCI_LimitStrength value true");
      Send("setoption name UCI_Elo value " + std::to_string(elo_));
    }
    Send("ucinewgame");
    Send("isready");
    WaitFor("readyok");
  }
  ~UciPlayer() override {
    Send("quit");
    std::fclose(in_);
    std::fclose(out_);
    waitpid(pid_, nullptr, 0);
  }

  std::string Name() const override { return elo_ > 0 ? "uci at " + std::to_string(elo_) : "uci"; }

  Move Choose(TEngine& rules, const rules::Setup& /*position*/, std::span<const std::string> moves,
              std::span<const engine::PositionKey> /*earlier*/) override {
    std::string command = "position startpos moves";
    for (const std::string& move : moves) command += " " + move;
    Send(command);
    Send("go movetime " + std::to_string(moveTime_));
    const std::string line = WaitFor("bestmove");
    std::istringstream words(line);
    std::string word;
    std::string text;
    words >> word >> text;
    const std::optional<Move> move = LegalMoveOf(rules, text);
    if (!move) Fail("illegal move from the program: " + line);
    return *move;
  }

 private:
  [[noreturn]] static void Fail(const std::string& why) {
    std::fprintf(stderr, "engine_match: %s\n", why.c_str());
    std::exit(1);
  }
  void Send(const std::string& line) {
    std::fprintf(in_, "%s\n", line.c_str());
    std::fflush(in_);
  }
  /// The first line that starts with `word`.
  std::string WaitFor(const std::string& word) {
    char buffer[8192];
    while (std::fgets(buffer, sizeof buffer, out_) != nullptr) {
      std::string line(buffer);
      if (line.rfind(word, 0) == 0) return line;
    }
    Fail("the program ended");
  }

  int elo_;
  int moveTime_;
  pid_t pid_ = -1;
  std::FILE* in_ = nullptr;
  std::FILE* out_ = nullptr;
};

std::unique_ptr<Player> MakePlayer(const std::string& name, int moveTime) {
  const auto number = [&name](std::size_t from) { return std::atoi(name.c_str() + from); };
  if (name == "timed") return std::make_unique<EnginePlayer>(EnginePlayer::Kind::Timed, 0, moveTime);
  if (name == "levels") return std::make_unique<EnginePlayer>(EnginePlayer::Kind::Levels, 0, moveTime);
  if (name.rfind("rated:", 0) == 0) {
    const int rating = std::clamp(number(6), engine::kMinRating, engine::kMaxRating);
    return std::make_unique<EnginePlayer>(EnginePlayer::Kind::Timed, rating, moveTime);
  }
  if (name.rfind("threads:", 0) == 0) {
    const int threads =
        std::clamp(number(8), 1, static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
    return std::make_unique<EnginePlayer>(EnginePlayer::Kind::Threads, threads, moveTime);
  }
  if (name.rfind("depth:", 0) == 0)
    return std::make_unique<EnginePlayer>(EnginePlayer::Kind::Depth, std::clamp(number(6), 1, 8), moveTime);
  if (name.rfind("uci:", 0) == 0) {
    const std::size_t colon = name.rfind(':');
    if (colon > 4) return std::make_unique<UciPlayer>(name.substr(4, colon - 4), number(colon + 1), moveTime);
  }
  std::fprintf(stderr, "engine_match: unknown player '%s'\n", name.c_str());
  std::exit(2);
}

/// Nothing but kings, or kings and one knight or bishop: no mate can come.
bool BareMaterial(const rules::Setup& position) {
  int minors = 0;
  for (int i = 1; i <= engine::kBoardSize; ++i) {
    const char letter = position.Position.Board[static_cast<std::size_t>(i)];
    if (letter == 'n' || letter == 'N' || letter == 'b' || letter == 'B') {
      ++minors;
    } else if (letter != ' ' && letter != 'k' && letter != 'K') {
      return false;
    }
  }
  return minors <= 1;
}

/// The book's lines of at least kBookPlies plies as coordinate moves, cut to that length, each
/// once, in an order that spreads any run of them over the whole book (a prime stride).
std::vector<std::string> BookOpenings(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> tables;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.path().extension() == ".tsv") tables.push_back(entry.path());
  }
  std::sort(tables.begin(), tables.end());
  std::set<std::string> seen;
  std::vector<std::string> lines;
  for (const auto& table : tables) {
    std::ifstream in(table);
    for (std::string row; std::getline(in, row);) {
      std::istringstream words(row.substr(row.find('\t', row.find('\t') + 1) + 1));
      rules::Position position = rules::InitialPosition();
      std::string line;
      int plies = 0;
      for (std::string word; plies < kBookPlies && words >> word;) {
        if (word.back() == '.') continue;  // a move number
        rules::Move move;
        if (san::Read(position, word, move) != san::Reading::Legal) break;
        if (!line.empty()) line.push_back(' ');
        line.append(coord::MoveName(move));
        rules::Play(position, move);
        ++plies;
      }
      if (plies == kBookPlies && seen.insert(line).second) lines.push_back(line);
    }
  }
  // The prime stride visits every line once, unless it divides their number.
  constexpr std::size_t kStride = 7919;
  if (lines.size() % kStride == 0) return lines;
  std::vector<std::string> spread;
  spread.reserve(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) spread.push_back(lines[i * kStride % lines.size()]);
  return spread;
}

struct GameResult {
  double firstScore = 0;  // 1 win, 0.5 draw, 0 loss of the first player
  std::string reason;
  int plies = 0;
};

GameResult PlayGame(const std::string& opening, bool firstPlaysWhite, Player& first, Player& second) {
  auto rules = std::make_unique<TEngine>();
  rules::Setup position;
  rules->CopyPosition(position);
  std::vector<std::string> played;
  std::istringstream openingMoves(opening);
  for (std::string text; openingMoves >> text;) {
    rules->PlayMove(*LegalMoveOf(*rules, text));
    played.push_back(text);
  }

  std::map<engine::PositionKey, int> seen;
  std::vector<engine::PositionKey> earlier;  // since the last capture or pawn move
  int fifty = 0;
  for (int ply = 0;; ++ply) {
    position.Position = rules->ExportPosition();
    const bool firstToMove = position.Position.WhiteToMove == firstPlaysWhite;
    if (FirstLegal(*rules) == Move{}) {
      if (!rules->SideInCheck(rules->SideToMove())) return {0.5, "stalemate", ply};
      return {firstToMove ? 0.0 : 1.0, "mate", ply};
    }
    if (++seen[rules->Key()] >= 3) return {0.5, "repetition", ply};
    if (fifty >= kFiftyMovePlies) return {0.5, "fifty moves", ply};
    if (BareMaterial(position)) return {0.5, "material", ply};
    if (ply >= kMaxPlies) return {0.5, "length", ply};

    const Move move = (firstToMove ? first : second).Choose(*rules, position, played, earlier);
    fifty = (move.Has(engine::Capture) || move.Has(engine::PawnMove)) ? 0 : fifty + 1;
    if (fifty == 0) {
      earlier.clear();
    } else {
      earlier.push_back(rules->Key());
    }
    played.push_back(engine::MoveText(move));
    if (!rules->PlayMove(move)) {
      std::fprintf(stderr, "illegal move %s\n", engine::MoveText(move).c_str());
      std::exit(1);
    }
  }
}

struct Settings {
  std::string first = "timed";
  std::string second = "depth:5";
  int moveTime = 300;
  int from = 1;
  std::vector<std::string> lines = kOpenings;
  int openings = 0;  // 0: all from `from`
};

Settings ReadSettings(int argc, char** argv) {
  Settings settings;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i];
    const std::string value = argv[i + 1];
    if (name == "--first") settings.first = value;
    if (name == "--second") settings.second = value;
    if (name == "--movetime") settings.moveTime = std::max(1, std::atoi(value.c_str()));
    if (name == "--from") settings.from = std::max(1, std::atoi(value.c_str()));
    if (name == "--openings") settings.openings = std::max(1, std::atoi(value.c_str()));
    if (name == "--book") settings.lines = BookOpenings(value);
  }
  if (settings.lines.empty()) {
    std::fprintf(stderr, "engine_match: no opening lines in the book\n");
    std::exit(2);
  }
  const int count = static_cast<int>(settings.lines.size());
  settings.from = std::min(settings.from, count);
  const int left = count - settings.from + 1;
  settings.openings = settings.openings == 0 ? left : std::min(settings.openings, left);
  return settings;
}

/// The Elo difference a score fraction stands for (clamped short of 0 and 1).
double EloOf(double score) {
  const double s = std::clamp(score, 0.001, 0.999);
  return -400.0 * std::log10(1.0 / s - 1.0);
}

}  // namespace

int main(int argc, char** argv) {
  const Settings settings = ReadSettings(argc, argv);
  std::unique_ptr<Player> first = MakePlayer(settings.first, settings.moveTime);
  std::unique_ptr<Player> second = MakePlayer(settings.second, settings.moveTime);
  std::printf("%s against %s, %d ms per move, openings %d to %d, both colours\n", first->Name().c_str(),
              second->Name().c_str(), settings.moveTime, settings.from,
              settings.from + settings.openings - 1);
  std::vector<double> scores;
  int wins = 0;
  int draws = 0;
  for (int o = settings.from - 1; o < settings.from - 1 + settings.openings; ++o) {
    for (const bool firstWhite : {true, false}) {
      // Fresh players each game, as a new game in the window starts them.
      first = MakePlayer(settings.first, settings.moveTime);
      second = MakePlayer(settings.second, settings.moveTime);
      const GameResult result =
          PlayGame(settings.lines[static_cast<std::size_t>(o)], firstWhite, *first, *second);
      scores.push_back(result.firstScore);
      wins += result.firstScore == 1.0 ? 1 : 0;
      draws += result.firstScore == 0.5 ? 1 : 0;
      std::printf("opening %2d, first player %s: %s by %s after %d plies\n", o + 1,
                  firstWhite ? "white" : "black",
                  result.firstScore == 1.0   ? "won"
                  : result.firstScore == 0.5 ? "drawn"
                                             : "lost",
                  result.reason.c_str(), result.plies);
      std::fflush(stdout);
    }
  }
  // The score's 95 % interval from the spread of the game results, turned into Elo.
  const double games = static_cast<double>(scores.size());
  double mean = 0;
  for (const double x : scores) mean += x / games;
  double variance = 0;
  for (const double x : scores) variance += (x - mean) * (x - mean) / games;
  const double margin = 1.96 * std::sqrt(variance / games);
  std::printf(
      "first player: +%d =%d -%d, %.1f of %.0f (%.1f %%), Elo difference %+.0f (95 %%: %+.0f to %+.0f)\n",
      wins, draws, static_cast<int>(games) - wins - draws, mean * games, games, 100.0 * mean, EloOf(mean),
      EloOf(mean - margin), EloOf(mean + margin));
  return 0;
}
