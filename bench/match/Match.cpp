// engine_match: the timed level against a depth level, game after game from a set of varied
// openings, each opening played with both colours. Each side searches as the thinking thread
// does: one engine per side kept from move to move, the depth level to its depth, the timed
// level until its time per move is up, playing the deepest finished iteration and knowing the
// game's positions since its last capture or pawn move; a promotion is to the piece the
// search chose, as the board plays it. Games end by mate, stalemate, threefold repetition,
// the fifty-move rule, bare kings (or a lone minor piece), or a draw after 300 moves each.
//
//   engine_match [--movetime MS] [--depth D] [--from F] [--openings N]
//
// Defaults: 5000 ms against depth 5 ("Mestre"), all openings from the first (a long match
// can be played in parts: --from 5 --openings 2 plays openings 5 and 6).

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "Engine.h"
#include "Notation.h"

namespace {

using engine::Move;
using engine::TEngine;

// Openings as moves from the initial position.
const char* const kOpenings[] = {
    "e2e4 e7e5 g1f3 b8c6 f1b5",      "e2e4 c7c5 g1f3 d7d6 d2d4 c5d4 f3d4",
    "d2d4 d7d5 c2c4 e7e6 b1c3 g8f6", "d2d4 g8f6 c2c4 g7g6 b1c3 f8g7 e2e4",
    "e2e4 e7e6 d2d4 d7d5",           "e2e4 c7c6 d2d4 d7d5",
    "c2c4 e7e5 b1c3 g8f6",           "g1f3 d7d5 g2g3 g8f6 f1g2",
    "e2e4 e7e5 g1f3 b8c6 f1c4 f8c5", "d2d4 g8f6 c2c4 e7e6 b1c3 f8b4",
    "e2e4 d7d5 e4d5 d8d5 b1c3 d5a5", "e2e4 e7e5 f2f4",
};
constexpr int kMaxPlies = 600;
constexpr int kFiftyMovePlies = 100;

struct Settings {
  int moveTime = 5000;
  int depth = 5;
  int from = 1;
  int openings = static_cast<int>(std::size(kOpenings));
};

/// One side: its own engine, kept from move to move, searching as its level does.
class Player {
 public:
  /// A depth level (moveTime 0) or the timed level.
  Player(int depth, int moveTime)
      : depth_(depth), moveTime_(moveTime), engine_(std::make_unique<TEngine>()) {}

  Move Choose(const rules::Setup& position, Move firstLegal, std::span<const engine::PositionKey> earlier) {
    const std::atomic<bool> stop{false};
    if (moveTime_ > 0) {
      const std::chrono::milliseconds time(moveTime_);
      deadline_.Set(engine::SearchDeadline::Clock::now(), time, time);
      engine::SearchLimits limits = engine::UntilDeadline(deadline_);
      limits.earlierPositions = earlier;
      engine_->ChooseMove(position, limits, stop);
    } else {
      engine_->ChooseMove(position, depth_, stop);
    }
    depthSum_ += engine_->CompletedDepth();
    ++searches_;
    return engine_->CompletedDepth() > 0 ? engine_->CompletedMove() : firstLegal;
  }
  double AverageDepth() const { return searches_ == 0 ? 0 : static_cast<double>(depthSum_) / searches_; }

 private:
  int depth_;
  int moveTime_;
  std::unique_ptr<TEngine> engine_;
  engine::SearchDeadline deadline_;
  long depthSum_ = 0;
  long searches_ = 0;
};

std::optional<Move> LegalMoveOf(TEngine& rules, const std::string& text) {
  Move legal[TEngine::kMaxMovesPerPosition];
  const int count = rules.LegalMoves(legal);
  for (int i = 0; i < count; ++i) {
    if (engine::MoveText(legal[i]) == text) return legal[i];
  }
  return std::nullopt;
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

struct GameResult {
  double timedScore = 0;  // 1 win, 0.5 draw, 0 loss of the timed level
  std::string reason;
  int plies = 0;
};

GameResult PlayGame(const char* opening, bool timedPlaysWhite, Player& timed, Player& fixed) {
  auto rules = std::make_unique<TEngine>();
  rules::Setup position;
  rules->CopyPosition(position);
  std::istringstream moves(opening);
  for (std::string text; moves >> text;) rules->PlayMove(*LegalMoveOf(*rules, text));

  std::map<engine::PositionKey, int> seen;
  std::vector<engine::PositionKey> earlier;  // since the last capture or pawn move
  int fifty = 0;
  for (int ply = 0;; ++ply) {
    position.Position = rules->ExportPosition();
    const bool timedToMove = position.Position.WhiteToMove == timedPlaysWhite;
    Move legal[TEngine::kMaxMovesPerPosition];
    const int count = rules->LegalMoves(legal);
    if (count == 0) {
      if (!rules->SideInCheck(rules->SideToMove())) return {0.5, "stalemate", ply};
      return {timedToMove ? 0.0 : 1.0, "mate", ply};
    }
    if (++seen[rules->Key()] >= 3) return {0.5, "repetition", ply};
    if (fifty >= kFiftyMovePlies) return {0.5, "fifty moves", ply};
    if (BareMaterial(position)) return {0.5, "material", ply};
    if (ply >= kMaxPlies) return {0.5, "length", ply};

    const Move move = (timedToMove ? timed : fixed).Choose(position, legal[0], earlier);
    fifty = (move.Has(engine::Capture) || move.Has(engine::PawnMove)) ? 0 : fifty + 1;
    if (fifty == 0) {
      earlier.clear();
    } else {
      earlier.push_back(rules->Key());
    }
    if (!rules->PlayMove(move)) {
      std::fprintf(stderr, "illegal move %s\n", engine::MoveText(move).c_str());
      std::exit(1);
    }
  }
}

Settings ReadSettings(int argc, char** argv) {
  Settings settings;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i];
    const int value = std::atoi(argv[i + 1]);
    if (name == "--movetime") settings.moveTime = std::max(1, value);
    if (name == "--depth") settings.depth = std::clamp(value, 1, 8);
    if (name == "--from") settings.from = std::clamp(value, 1, static_cast<int>(std::size(kOpenings)));
    if (name == "--openings") settings.openings = std::max(1, value);
  }
  settings.openings = std::min(settings.openings, static_cast<int>(std::size(kOpenings)) - settings.from + 1);
  return settings;
}

}  // namespace

int main(int argc, char** argv) {
  const Settings settings = ReadSettings(argc, argv);
  std::printf("timed level (%d ms per move) against depth %d, openings %d to %d, both colours\n",
              settings.moveTime, settings.depth, settings.from, settings.from + settings.openings - 1);
  double score = 0;
  int games = 0;
  int wins = 0;
  int draws = 0;
  double depthSum = 0;
  for (int o = settings.from - 1; o < settings.from - 1 + settings.openings; ++o) {
    for (const bool timedWhite : {true, false}) {
      Player timed(0, settings.moveTime);
      Player fixed(settings.depth, 0);
      const GameResult result = PlayGame(kOpenings[o], timedWhite, timed, fixed);
      score += result.timedScore;
      ++games;
      wins += result.timedScore == 1.0 ? 1 : 0;
      draws += result.timedScore == 0.5 ? 1 : 0;
      depthSum += timed.AverageDepth();
      std::printf("opening %2d, timed level %s: %s by %s after %d plies (timed level's mean depth %.1f)\n",
                  o + 1, timedWhite ? "white" : "black",
                  result.timedScore == 1.0   ? "won"
                  : result.timedScore == 0.5 ? "drawn"
                                             : "lost",
                  result.reason.c_str(), result.plies, timed.AverageDepth());
      std::fflush(stdout);
    }
  }
  std::printf("timed level: +%d =%d -%d, %.1f of %d (%.0f %%), mean depth %.1f\n", wins, draws,
              games - wins - draws, score, games, 100.0 * score / games, depthSum / games);
  return 0;
}
