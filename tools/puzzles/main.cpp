// zarquel_puzzles: the tactics puzzles of data/puzzles.txt, made reproducibly from a seed.
//
//   zarquel_puzzles generate --seed S [--first-game A] [--games N] --out FILE
//   zarquel_puzzles join --out FILE PART...
//   zarquel_puzzles solve FEN
//
// `generate` plays games A .. A+N-1 between the engine's rated levels and its full-strength
// timed search (game k's players and first moves drawn from the seed and k alone), and takes
// the positions after a move the game review would mark at all (review::Judge on a short
// search of every position). Such a position is a puzzle only when a long two-line search finds
// each move of the side to solve clearly the only good one; the line goes on while that holds.
// Every search is bounded by nodes, not time, so the same seed makes the same puzzles on any
// machine. The rated levels then try the puzzle, and its rating is 500 + 200 for each of the
// eight levels (600 .. 2000) that failed it. `join` merges parts into one file, one puzzle a
// position, and prints the counts per theme and per rating band. `solve` shows the puzzle of
// one position, or the check it fails.

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Coordinates.h"
#include "Engine.h"
#include "Fen.h"
#include "Motifs.h"
#include "Notation.h"
#include "PlayingStrength.h"
#include "ReviewMarks.h"
#include "TimedSearch.h"
#include "TrainingPuzzles.h"

namespace {

using engine::Move;
using engine::TEngine;

// Node budgets of the searches.
constexpr std::uint64_t kPlayerNodes = 10000;  // a move of a game
constexpr std::uint64_t kJudgeNodes = 5000;    // the evaluation of each position of a game
constexpr std::uint64_t kLongNodes = 300000;   // each step of a puzzle, two lines
constexpr std::uint64_t kRatedNodes = 20000;   // a rated level trying a puzzle
// Games: the first plies drawn at random among the legal moves, then the players.
constexpr int kRandomPlies = 4;
constexpr int kMaxGamePlies = 200;
// The players: the rated levels and the full strength (0).
constexpr int kPlayers[] = {600, 800, 1000, 1200, 1400, 1600, 1800, 2000, 0};
constexpr int kRatedLevels[] = {600, 800, 1000, 1200, 1400, 1600, 1800, 2000};
// A game decided this clearly for so many plies is over for the generator.
constexpr double kDecided = 0.01;
constexpr int kDecidedPlies = 12;
// The only good move: every other one drops the solver's expected score by more than a
// blunder's margin plus an inaccuracy's.
constexpr double kOnlyMoveGap = review::kBlunderDrop + review::kInaccuracyDrop;
// The best move must at least keep the solver near even; up to this it only holds the balance.
constexpr double kLeastBest = 0.45;
constexpr double kHoldingBest = 0.6;
constexpr int kMaxMateMoves = 4;
constexpr int kMaxSolverMoves = 3;

/// A 64-bit generator (splitmix64): the same numbers on every platform.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }

 private:
  std::uint64_t state_;
};

/// The latest report of each line of a search.
class LineCatcher : public engine::SearchObserver {
 public:
  struct Line {
    int depth = 0;
    int score = 0;
    std::vector<Move> pv;
  };
  void IterationDone(const engine::IterationInfo& info) override {
    if (info.line < 1 || info.line > 2) return;
    Line& line = lines_[static_cast<std::size_t>(info.line - 1)];
    line.depth = info.depth;
    line.score = info.score;
    line.pv.assign(info.pv.begin(), info.pv.end());
  }
  const Line& Of(int line) const { return lines_[static_cast<std::size_t>(line - 1)]; }

 private:
  Line lines_[2];
};

/// The side to move's expected score for a search score.
double Expected(int score) {
  if (const std::optional<int> mate = engine::MateMoves(score)) return *mate > 0 ? 1.0 : 0.0;
  return review::ExpectedScore(score);
}

struct Searched {
  LineCatcher::Line best;
  std::optional<LineCatcher::Line> second;  // none when only one move is legal
};

Searched Search(TEngine& engine, const rules::Setup& position, std::uint64_t nodes, int lines, int rating) {
  LineCatcher catcher;
  engine.SetObserver(&catcher);
  engine::SearchLimits limits;
  limits.depth = engine::kMaxIterations;
  limits.nodes = nodes;
  limits.lines = lines;
  limits.rating = rating;
  limits.stopAtProvenMate = lines == 1;
  const std::atomic<bool> stop{false};
  engine.ChooseMove(position, limits, stop);
  engine.SetObserver(nullptr);
  Searched result{catcher.Of(1), std::nullopt};
  if (result.best.pv.empty()) {
    // Stopped before the first iteration ended: the move at hand, scored as even.
    result.best.pv.push_back(engine::TimedSearch::MoveAtHand(engine, position, limits));
  }
  if (lines > 1 && !catcher.Of(2).pv.empty()) result.second = catcher.Of(2);
  return result;
}

int LegalCount(const rules::Setup& position) {
  const std::unique_ptr<TEngine> engine = engine::EngineAt(position);
  Move moves[TEngine::kMaxMovesPerPosition];
  return engine->LegalMoves(moves);
}

rules::Setup After(const rules::Setup& position, rules::Move move) {
  rules::Setup next = position;
  rules::Play(next.Position, move);
  return next;
}

/// The candidates, and why they were turned down, by check.
int candidates = 0;
std::map<std::string, int> rejections;

void Reject(const char* why) { ++rejections[why]; }

/// The solution line from `start`, or nothing when the position is no puzzle.
std::optional<training::Puzzle> Solve(const rules::Setup& start) {
  training::Puzzle puzzle;
  puzzle.Start = start;
  const std::unique_ptr<TEngine> engine = std::make_unique<TEngine>();
  rules::Setup position = start;
  bool holding = false;
  for (int step = 0;; ++step) {
    const Searched searched = Search(*engine, position, kLongNodes, 2, 0);
    const bool first = step == 0;
    const std::optional<int> mate = engine::MateMoves(searched.best.score);
    const bool mating = mate && *mate > 0;
    const bool lastMate = mating && *mate == 1;
    // A mate in one ends the line whichever mate the solver finds; the attempt takes any.
    bool onlyMove = lastMate;
    bool unsure = false;
    if (!onlyMove && searched.second) {
      // Two lines of different iterations, or the same move twice, cannot be compared.
      unsure = searched.second->pv.front() == searched.best.pv.front() ||
               searched.second->depth + 1 < searched.best.depth;
      onlyMove = !unsure && Expected(searched.best.score) - Expected(searched.second->score) >= kOnlyMoveGap;
    }
    if (first) {
      const char* why = nullptr;
      if (!searched.second && !lastMate) {
        why = "a single legal move";
      } else if (Expected(searched.best.score) < kLeastBest) {
        why = "still lost for the solver";
      } else if (mating && *mate > kMaxMateMoves) {
        why = "mate too long";
      } else if (unsure) {
        why = "lines not comparable";
      } else if (!onlyMove) {
        why = "not the only good move";
      }
      if (why != nullptr) {
        Reject(why);
        return std::nullopt;
      }
      holding = Expected(searched.best.score) <= kHoldingBest;
    } else if (!onlyMove) {
      // A mating line must stay forced to its end; another line simply ends before the move.
      if (mating) {
        Reject("a second mate on the way");
        return std::nullopt;
      }
      puzzle.Line.pop_back();
      break;
    }
    const rules::Move move = engine::CoreMove(searched.best.pv.front());
    puzzle.Line.push_back(move);
    position = After(position, move);
    if (training::IsMate(position.Position)) break;
    if (!mating && puzzle.SolverMoves() >= kMaxSolverMoves) break;
    if (LegalCount(position) == 0) break;  // stalemate
    // The opponent's best reply: the search's own, or its own search when the line was cut.
    Move reply = searched.best.pv.size() > 1 ? searched.best.pv[1] : Move{};
    if (reply == Move{}) reply = Search(*engine, position, kLongNodes, 1, 0).best.pv.front();
    const rules::Move coreReply = engine::CoreMove(reply);
    puzzle.Line.push_back(coreReply);
    position = After(position, coreReply);
  }
  if (puzzle.Line.empty()) return std::nullopt;
  puzzle.Themes = puzzles::ThemesOfLine(puzzle, holding);
  // A mating line cut short is no mate puzzle, and a line without a mate must not pretend one.
  if (engine::MateMoves(Search(*engine, start, kLongNodes, 1, 0).best.score).value_or(0) > 0 &&
      !puzzle.Has(training::Theme::Mate)) {
    Reject("mate not reached");
    return std::nullopt;
  }
  return puzzle;
}

/// 500 + 200 for each rated level that does not play the whole line.
int RatingOf(const training::Puzzle& puzzle) {
  int failed = 0;
  for (const int level : kRatedLevels) {
    const std::unique_ptr<TEngine> engine = std::make_unique<TEngine>();
    rules::Setup position = puzzle.Start;
    for (std::size_t i = 0; i < puzzle.Line.size(); i += 2) {
      const rules::Move chosen =
          engine::CoreMove(Search(*engine, position, kRatedNodes, 1, level).best.pv.front());
      const bool last = i + 1 == puzzle.Line.size();
      if (!(chosen == puzzle.Line[i] || (last && training::IsMate(After(position, chosen).Position)))) {
        ++failed;
        break;
      }
      position = After(position, puzzle.Line[i]);
      if (!last) position = After(position, puzzle.Line[i + 1]);
    }
  }
  return 500 + 200 * failed;
}

/// The position's placement, side, castling and en passant: one puzzle a position.
std::string PositionOf(const rules::Setup& setup) {
  const std::string text = fen::Write(setup);
  std::size_t cut = text.size();
  for (int fields = 0; fields < 4 && cut != std::string::npos;) {
    cut = text.find(' ', fields == 0 ? 0 : cut + 1);
    ++fields;
  }
  return text.substr(0, cut);
}

bool Drawn(const rules::Setup& position) {
  int pieces = 0;
  for (int n = 1; n <= kSquareCount; ++n) {
    const char letter = position.Position.Board[static_cast<std::size_t>(n)];
    if (letter != ' ' && rules::LowerLetter(letter) != 'k') ++pieces;
  }
  return pieces == 0;
}

/// A search score of the side to move as the review scores the position.
review::PositionScore ReviewScore(int score, bool whiteToMove) {
  const int sign = whiteToMove ? 1 : -1;
  const std::optional<int> mate = engine::MateMoves(score);
  return review::FromEvaluation({mate.has_value(), sign * mate.value_or(score)});
}

/// Plays game `game` and writes the puzzles found in it.
int PlayGame(std::uint64_t seed, int game, std::set<std::string>& seen, std::FILE* out) {
  Random random(seed * 1000003ULL + static_cast<std::uint64_t>(game));
  const int playerCount = static_cast<int>(std::size(kPlayers));
  // Not both at full strength: black is drawn among the rated levels only.
  const int ratings[2] = {kPlayers[random.Below(playerCount)], kPlayers[random.Below(playerCount - 1)]};
  std::unique_ptr<TEngine> players[2] = {std::make_unique<TEngine>(), std::make_unique<TEngine>()};
  const std::unique_ptr<TEngine> judge = std::make_unique<TEngine>();
  rules::Setup position;
  std::map<engine::PositionKey, int> repeated;
  std::optional<review::PositionScore> before;
  int decidedPlies = 0;
  int found = 0;
  for (int ply = 0; ply < kMaxGamePlies && decidedPlies < kDecidedPlies; ++ply) {
    const std::unique_ptr<TEngine> rulesEngine = engine::EngineAt(position);
    Move legal[TEngine::kMaxMovesPerPosition];
    const int count = rulesEngine->LegalMoves(legal);
    if (count == 0 || ++repeated[rulesEngine->Key()] >= 3 || position.HalfMoveClock >= 100 || Drawn(position))
      break;
    Move move;
    if (ply < kRandomPlies) {
      move = legal[random.Below(count)];
    } else {
      const bool white = position.Position.WhiteToMove;
      const review::PositionScore now =
          ReviewScore(Search(*judge, position, kJudgeNodes, 1, 0).best.score, white);
      // The move that led here, marked by the review on the short search: a candidate.
      if (before && review::Judge(*before, now, !white).Marked >= review::Mark::Inaccuracy) {
        ++candidates;
        if (seen.insert(PositionOf(position)).second) {
          if (std::optional<training::Puzzle> puzzle = Solve(position)) {
            char id[64];
            std::snprintf(id, sizeof id, "s%llug%dp%d", static_cast<unsigned long long>(seed), game, ply);
            puzzle->Id = id;
            puzzle->Rating = RatingOf(*puzzle);
            std::fprintf(out, "%s\n", training::WritePuzzle(*puzzle).c_str());
            std::fflush(out);
            ++found;
          }
        } else {
          Reject("a position already taken");
        }
      }
      before = now;
      decidedPlies =
          (now.WhiteExpected <= kDecided || now.WhiteExpected >= 1.0 - kDecided) ? decidedPlies + 1 : 0;
      const int side = white ? 0 : 1;
      move = Search(*players[side], position, kPlayerNodes, 1, ratings[side]).best.pv.front();
    }
    const bool resets = move.Has(engine::Capture) || move.Has(engine::PawnMove);
    if (!position.Position.WhiteToMove) ++position.FullMoveNumber;
    position.HalfMoveClock = resets ? 0 : position.HalfMoveClock + 1;
    rules::Play(position.Position, engine::CoreMove(move));
  }
  return found;
}

void PrintCounts(const std::vector<training::Puzzle>& puzzles) {
  std::printf("%zu puzzles\nby theme:\n", puzzles.size());
  for (int t = 0; t < training::kThemeCount; ++t) {
    const auto theme = static_cast<training::Theme>(t);
    const auto n =
        std::count_if(puzzles.begin(), puzzles.end(), [theme](const auto& p) { return p.Has(theme); });
    std::printf("  %-18s %ld\n", std::string(training::ThemeName(theme)).c_str(), static_cast<long>(n));
  }
  std::map<int, int> bands;
  for (const training::Puzzle& p : puzzles) ++bands[p.Rating];
  std::printf("by rating:\n");
  for (const auto& [rating, n] : bands) std::printf("  %4d  %d\n", rating, n);
}

int Generate(std::uint64_t seed, int firstGame, int games, const std::string& path) {
  std::FILE* out = std::fopen(path.c_str(), "w");
  if (out == nullptr) {
    std::fprintf(stderr, "zarquel_puzzles: cannot write %s\n", path.c_str());
    return 1;
  }
  std::fprintf(out, "%s\n", std::string(training::kPuzzleHeader).c_str());
  std::set<std::string> seen;
  int found = 0;
  for (int game = firstGame; game < firstGame + games; ++game) {
    found += PlayGame(seed, game, seen, out);
    std::fprintf(stderr, "game %d: %d puzzles of %d candidates so far; rejected:", game, found, candidates);
    for (const auto& [why, n] : rejections) std::fprintf(stderr, " %s %d;", why.c_str(), n);
    std::fprintf(stderr, "\n");
  }
  std::fclose(out);
  const training::PuzzleFile file = training::LoadPuzzles(path);
  PrintCounts(file.Puzzles);
  return 0;
}

int Join(const std::string& path, const std::vector<std::string>& parts) {
  std::vector<training::Puzzle> puzzles;
  std::set<std::string> seen;
  for (const std::string& part : parts) {
    const training::PuzzleFile file = training::LoadPuzzles(part);
    if (!file.Ok()) {
      std::fprintf(stderr, "zarquel_puzzles: %s: %s\n", part.c_str(), file.Error.Text().c_str());
      return 1;
    }
    for (const training::Puzzle& p : file.Puzzles) {
      if (seen.insert(PositionOf(p.Start)).second) puzzles.push_back(p);
    }
  }
  std::ofstream out(path, std::ios::binary);
  out << training::kPuzzleHeader << '\n';
  for (const training::Puzzle& p : puzzles) out << training::WritePuzzle(p) << '\n';
  PrintCounts(puzzles);
  return out ? 0 : 1;
}

/// The puzzle of one position, or why it is none.
int SolveOne(const std::string& text) {
  const fen::ReadResult read = fen::Read(text);
  if (!read.Ok) {
    std::fprintf(stderr, "zarquel_puzzles: %s\n", read.Error.Text().c_str());
    return 1;
  }
  std::optional<training::Puzzle> puzzle = Solve(read.Setup);
  if (!puzzle) {
    for (const auto& [why, n] : rejections) std::printf("no puzzle: %s\n", why.c_str());
    return 1;
  }
  puzzle->Id = "position";
  puzzle->Rating = RatingOf(*puzzle);
  std::printf("%s\n", training::WritePuzzle(*puzzle).c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  std::string out;
  std::uint64_t seed = 1;
  int firstGame = 0;
  int games = 100;
  std::vector<std::string> parts;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const bool valued = i + 1 < args.size();
    if (args[i] == "--out" && valued) {
      out = args[++i];
    } else if (args[i] == "--seed" && valued) {
      seed = std::strtoull(args[++i].c_str(), nullptr, 10);
    } else if (args[i] == "--first-game" && valued) {
      firstGame = std::max(0, std::atoi(args[++i].c_str()));
    } else if (args[i] == "--games" && valued) {
      games = std::max(0, std::atoi(args[++i].c_str()));
    } else {
      parts.push_back(args[i]);
    }
  }
  if (!args.empty() && !out.empty() && args[0] == "generate") return Generate(seed, firstGame, games, out);
  if (!args.empty() && !out.empty() && args[0] == "join") return Join(out, parts);
  if (args.size() == 2 && args[0] == "solve") return SolveOne(args[1]);
  std::fprintf(stderr,
               "usage: zarquel_puzzles generate --seed S [--first-game A] [--games N] --out FILE\n"
               "       zarquel_puzzles join --out FILE PART...\n"
               "       zarquel_puzzles solve FEN\n");
  return 2;
}
