// The time per move: never the whole clock, so that a game under any time control ends with
// time left, and a fixed time per move never exceeded.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "RowName.h"
#include "TimeManager.h"

namespace engine {
namespace {

struct ClockCase {
  const char* name;
  std::int64_t timeLeft;
  std::int64_t increment;
  std::optional<int> movesToGo;
};

class ClockBudget : public ::testing::TestWithParam<ClockCase> {};

// The least any move leaves on the clock: the time the answer needs to reach the GUI.
std::int64_t ReserveFor(std::int64_t timeLeft) { return std::min<std::int64_t>(timeLeft / 2, 30); }

TEST_P(ClockBudget, LeavesAReserveOnTheClock) {
  const ClockCase& c = GetParam();
  const TimeBudget budget = BudgetForClock(c.timeLeft, c.increment, c.movesToGo);
  EXPECT_GE(budget.soft.count(), 0);
  EXPECT_LE(budget.soft, budget.hard);
  EXPECT_LE(budget.hard.count(), c.timeLeft - ReserveFor(c.timeLeft));
}

// A whole game where every move takes its full hard budget: the clock never runs out.
TEST_P(ClockBudget, AGameOfLongMovesNeverRunsOutOfTime) {
  const ClockCase& c = GetParam();
  std::int64_t clock = c.timeLeft;
  for (int move = 0; move < 300; ++move) {
    const int toGo = c.movesToGo ? *c.movesToGo - move % *c.movesToGo : 0;
    const TimeBudget budget =
        BudgetForClock(clock, c.increment, c.movesToGo ? std::optional<int>(toGo) : std::nullopt);
    clock -= budget.hard.count();
    ASSERT_GT(clock, 0) << "move " << move;
    clock += c.increment;
    if (c.movesToGo && toGo == 1) clock += c.timeLeft;  // the next time control
  }
}

const ClockCase kClockCases[] = {
    {"TenthOfASecond", 100, 0, std::nullopt},
    {"TenthOfASecondWithIncrement", 100, 2000, std::nullopt},
    {"OneMillisecond", 1, 0, std::nullopt},
    {"FiveMinutes", 300000, 0, std::nullopt},
    {"Blitz", 180000, 2000, std::nullopt},
    {"LastMoveBeforeTheControl", 10000, 0, 1},
    {"FortyMovesInTwoHours", 7200000, 0, 40},
    {"LargeIncrement", 1000, 30000, std::nullopt},
    {"AWeek", 7LL * 24 * 3600 * 1000, 7LL * 24 * 3600 * 1000, 1},
};
INSTANTIATE_TEST_SUITE_P(Clocks, ClockBudget, ::testing::ValuesIn(kClockCases), RowName());

TEST(ClockBudget, NoTimeLeftGivesNoTime) {
  const TimeBudget budget = BudgetForClock(0, 0, std::nullopt);
  EXPECT_EQ(budget.hard.count(), 0);
}

TEST(MoveTimeBudget, UsesTheTimeButNeverMore) {
  for (const std::int64_t moveTime : {0LL, 1LL, 50LL, 1000LL, 5000LL, 7LL * 24 * 3600 * 1000}) {
    const TimeBudget budget = BudgetForMoveTime(moveTime);
    EXPECT_LE(budget.hard.count(), moveTime);
    EXPECT_GE(budget.hard.count(), moveTime * 9 / 10);
    EXPECT_EQ(budget.soft, budget.hard);  // an iteration may begin until the end
  }
}

}  // namespace
}  // namespace engine
