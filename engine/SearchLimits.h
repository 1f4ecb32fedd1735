#pragma once
// What bounds a search besides the stop flag: the number of iterations, a node budget, a time
// budget, a mate to look for, the root moves allowed, and the positions the game has already
// been through (they count as draws when the search reaches them again); and how many best
// lines it looks for.
//
// A search given only a depth searches exactly as the playing levels always have: the other
// bounds are all off by default.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <limits>
#include <span>

#include "Types.h"

namespace engine {

/// A position reduced to 64 bits: pieces, side to move, castling rights, en passant square.
using PositionKey = std::uint64_t;

/// The most iterations any search runs: time, nodes or a stop end an open-ended search long
/// before, and the working arrays (kMaxPly plies) stay well clear of the check extensions.
inline constexpr int kMaxIterations = kMaxPly / 2;

/// The most best lines one search looks for (multi-PV).
inline constexpr int kMaxLines = 5;

/// When a search must end. Another thread may set it while the search runs (a pondering
/// search gets its time when the opponent's move arrives); the search reads it about every
/// thousand nodes and before each iteration.
class SearchDeadline {
 public:
  using Clock = std::chrono::steady_clock;

  /// No time limit.
  void Clear() {
    soft_.store(kNever, std::memory_order_relaxed);
    hard_.store(kNever, std::memory_order_relaxed);
  }
  /// From `start` on: no new iteration begins after `soft`, the search ends at `hard`.
  void Set(Clock::time_point start, std::chrono::milliseconds soft, std::chrono::milliseconds hard) {
    soft_.store(Ticks(start + soft), std::memory_order_relaxed);
    hard_.store(Ticks(start + hard), std::memory_order_relaxed);
  }
  bool SoftPassed(Clock::time_point now) const { return Ticks(now) >= soft_.load(std::memory_order_relaxed); }
  bool HardPassed(Clock::time_point now) const { return Ticks(now) >= hard_.load(std::memory_order_relaxed); }

 private:
  static constexpr Clock::rep kNever = std::numeric_limits<Clock::rep>::max();
  static Clock::rep Ticks(Clock::time_point t) { return t.time_since_epoch().count(); }

  std::atomic<Clock::rep> soft_{kNever};
  std::atomic<Clock::rep> hard_{kNever};
};

struct SearchLimits {
  /// Iterations to run, 1 to kMaxIterations.
  int depth = 1;
  /// Ends the search once it has visited this many nodes (0: no budget).
  std::uint64_t nodes = 0;
  /// Time budget (none: no time limit). Must outlive the search.
  const SearchDeadline* deadline = nullptr;
  /// Ends the deepening once a mate in this many moves or fewer is found (0: none).
  int mateInMoves = 0;
  /// Ends the deepening once the score is a mate (for either side) that the finished iteration
  /// saw to its end: deeper iterations cannot change it.
  bool stopAtProvenMate = false;
  /// Only these root moves are searched (empty: all). Each must be legal in the position.
  std::span<const Move> rootMoves;
  /// Positions that occurred earlier in the game, since its last capture or pawn move (the
  /// searched position itself not among them). Reaching one of them scores a draw.
  std::span<const PositionKey> earlierPositions;
  /// Plays like a player of this rating (kMinRating..kMaxRating, see PlayingStrength.h) with
  /// the timed search; 0: full strength.
  int rating = 0;
  /// Best lines to find (clamped to 1..kMaxLines; never more than there are root moves). More
  /// than one take the timed search: each iteration finds line 1 among all the root moves,
  /// then line 2 among those not first in line 1, and so on. The move to play is line 1's,
  /// and the deepening ends by a mate only once every line's score ends it.
  int lines = 1;
};

/// The limits of a search for a time per move: iterations go on until `deadline` (which the
/// caller sets to the time per move), and a mate seen to its end needs no more time.
inline SearchLimits UntilDeadline(const SearchDeadline& deadline) {
  SearchLimits limits;
  limits.depth = kMaxIterations;
  limits.deadline = &deadline;
  limits.stopAtProvenMate = true;
  return limits;
}

/// What the search reports now and then while an iteration runs (about every thousand nodes).
struct SearchProgress {
  int depth = 0;            // the iteration running
  int selectiveDepth = 0;   // the deepest ply reached so far in the search
  std::uint64_t nodes = 0;  // nodes since the search began
  Move rootMove;            // the root move being searched
};

}  // namespace engine
