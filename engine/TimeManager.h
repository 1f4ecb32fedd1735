#pragma once
// How long one move may take: from the clock ("wtime"/"btime", increments, moves to the next
// time control) or from a fixed time per move ("movetime"). The answer always leaves a reserve
// for the way back to the GUI, so the clock never runs out, even with a tenth of a second left.

#include <chrono>
#include <cstdint>
#include <optional>

namespace engine {

struct TimeBudget {
  std::chrono::milliseconds soft;  // no new iteration begins after this
  std::chrono::milliseconds hard;  // the search ends here
};

/// Times are milliseconds, up to a week (longer ones are the caller's to shorten).
/// The budget of one move with `timeLeft` on the clock, `increment` added after each move and,
/// when given, `movesToGo` moves to play before the clock is filled up again.
TimeBudget BudgetForClock(std::int64_t timeLeft, std::int64_t increment, std::optional<int> movesToGo);

/// The budget of one move that may take `moveTime` milliseconds.
TimeBudget BudgetForMoveTime(std::int64_t moveTime);

}  // namespace engine
