#include "TimeManager.h"

#include <algorithm>

namespace engine {

namespace {

// Kept back from every budget: the time to write the move and for the GUI to read it and stop
// the clock (a few milliseconds in practice), plus a share of the time left for a slow moment.
constexpr std::int64_t kTransferReserve = 30;
constexpr std::int64_t kShareKeptBack = 20;  // one twentieth of the time left
// Without moves to go, the moves still to play are taken as this many: each move gets a share
// of what is left, so the time lasts however long the game goes.
constexpr int kMovesAssumed = 30;

}  // namespace

TimeBudget BudgetForClock(std::int64_t timeLeft, std::int64_t increment, std::optional<int> movesToGo) {
  timeLeft = std::max<std::int64_t>(0, timeLeft);
  increment = std::max<std::int64_t>(0, increment);
  // Never more than half the clock goes to the reserve, so a nearly empty clock still leaves
  // a little time to search.
  const std::int64_t reserve = std::min(timeLeft / 2, kTransferReserve + timeLeft / kShareKeptBack);
  const std::int64_t usable = timeLeft - reserve;
  const int moves = std::min(movesToGo.value_or(kMovesAssumed), kMovesAssumed);
  // The increment comes back after the move, so most of it may be spent on this one.
  const std::int64_t share = std::min(usable, usable / std::max(1, moves) + increment * 3 / 4);
  // Half the share for starting iterations; an iteration under way may run to three shares.
  const std::int64_t hard = std::min(usable, share * 3);
  return {std::chrono::milliseconds(share / 2), std::chrono::milliseconds(hard)};
}

TimeBudget BudgetForMoveTime(std::int64_t moveTime) {
  moveTime = std::max<std::int64_t>(0, moveTime);
  const std::int64_t hard = moveTime - std::min(moveTime / 10, kTransferReserve);
  // The whole time is for searching: an iteration may start until the end.
  return {std::chrono::milliseconds(hard), std::chrono::milliseconds(hard)};
}

}  // namespace engine
