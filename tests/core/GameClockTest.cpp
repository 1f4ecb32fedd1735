// The chess clock driven by a hand-moved time source, its text forms, and who can still mate
// when the other side's time runs out.
#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "GameClock.h"
#include "GameClockText.h"
#include "MatingChances.h"
#include "RowName.h"

namespace {

using namespace std::chrono_literals;
using chessclock::GameClock;
using chessclock::Milliseconds;

// The clock reads the time through a lambda returning now_, so time passes solely in Wait and
// expected values can be exact. now_ is declared before clock_, so it exists before the clock is
// built and outlives it.
class ClockTest : public ::testing::Test {
 protected:
  chessclock::TimePoint now_{};
  GameClock clock_{[this] { return now_; }};
  void Wait(Milliseconds time) { now_ += time; }
};

TEST_F(ClockTest, RunsOnlyTheSideToMoveAndAddsTheIncrementAfterItsMove) {
  clock_.Reset(chessclock::SuddenDeath(300s, 5s));
  EXPECT_EQ(clock_.Left(true), 300s);
  Wait(10s);  // nothing runs before the first Run
  clock_.Run(true);
  Wait(4s);
  EXPECT_EQ(clock_.Left(true), 296s);
  EXPECT_EQ(clock_.Left(false), 300s);
  // The move costs 4 s and earns the 5 s increment, 300 - 4 + 5 = 301, and the other side's clock
  // starts at the same instant. Running holds the side whose clock runs and is empty when neither
  // does.
  clock_.Switch();
  EXPECT_EQ(clock_.Left(true), 301s);
  EXPECT_EQ(clock_.Running(), std::optional<bool>(false));
  Wait(2500ms);
  clock_.Pause();
  Wait(1h);  // a paused clock keeps its time
  EXPECT_EQ(clock_.Left(false), 297500ms);
  clock_.Switch();  // a move while paused counts nothing
  EXPECT_EQ(clock_.Left(false), 297500ms);
  clock_.Run(false);
  Wait(500ms);
  clock_.Switch();
  EXPECT_EQ(clock_.Left(false), 302s);
  EXPECT_EQ(clock_.Running(), std::optional<bool>(true));
}

TEST_F(ClockTest, FlagsTheSideOutOfTimeAndGivesItNoIncrement) {
  clock_.Reset(chessclock::SuddenDeath(10s, 2s));
  clock_.Run(true);
  // One millisecond of the 10 s is left after this, so the flag is still up. The next 2 ms overrun
  // the limit by 1 ms, and Left then gives zero rather than a negative time.
  Wait(9999ms);
  EXPECT_FALSE(clock_.Flagged(true));
  Wait(2ms);
  EXPECT_TRUE(clock_.Flagged(true));
  EXPECT_EQ(clock_.Left(true), 0ms);
  // Switching after the flag fell neither pays the 2 s increment nor starts the opponent's clock,
  // so both stand still.
  clock_.Switch();
  EXPECT_EQ(clock_.Left(true), 0ms);
  EXPECT_FALSE(clock_.Running().has_value());
}

TEST_F(ClockTest, FillsTheClockUpAfterEachPeriodsMoves) {
  clock_.Reset(chessclock::Classical());
  EXPECT_EQ(clock_.MovesToGo(true), std::optional<int>(40));
  // Run(true) hands the move straight back, with no wait on the other side's clock. One side makes
  // 40 moves of a minute each while the other completes none and still has 40 to go at the end.
  for (int move = 0; move < 40; ++move) {
    clock_.Run(true);
    Wait(60s);
    clock_.Switch();
  }
  // 90 min - 40 min used + 40 increments of 30 s + 30 min of the second period.
  EXPECT_EQ(clock_.Left(true), 90min - 40min + 20min + 30min);
  EXPECT_EQ(clock_.MovesToGo(true), std::nullopt);
  EXPECT_EQ(clock_.Increment(true), 30s);
  EXPECT_EQ(clock_.MovesToGo(false), std::optional<int>(40));

  // A control of moves alone starts over after each lot.
  clock_.Reset(chessclock::SuddenDeath(60s, 0s, 2));
  // No time passes here. The second move completes a lot of two and adds 60 s to the untouched 60
  // s; the third opens the next lot, which leaves one move to go.
  for (int move = 0; move < 3; ++move) {
    clock_.Run(true);
    clock_.Switch();
  }
  EXPECT_EQ(clock_.Left(true), 120s);
  EXPECT_EQ(clock_.MovesToGo(true), std::optional<int>(1));
}

TEST_F(ClockTest, PutsBackTheClocksKeptBeforeAMove) {
  clock_.Reset(chessclock::Classical());
  clock_.Run(true);
  const chessclock::ClockState before = clock_.State();
  Wait(30s);
  clock_.Switch();
  EXPECT_NE(clock_.State(), before);
  // The state was taken while a clock ran, yet after Restore none runs and the states compare
  // equal. The running side is therefore not part of the comparison, and a caller has to call Run
  // again.
  clock_.Restore(before);
  EXPECT_EQ(clock_.State(), before);
  EXPECT_FALSE(clock_.Running().has_value());
  EXPECT_EQ(clock_.MovesToGo(true), std::optional<int>(40));
}

TEST_F(ClockTest, NoControlNeverRunsNorFlags) {
  clock_.Reset({});
  clock_.Run(true);
  Wait(1h);
  EXPECT_FALSE(clock_.Running().has_value());
  EXPECT_EQ(clock_.MovesToGo(true), std::nullopt);
}

// The time left as game files write it after a move; what is written reads back to the
// millisecond.
TEST(ClockText, WritesAndReadsHoursMinutesSecondsAndFractions) {
  // The reader gets text, and the writer gives back the full form in written: "4:51" reads as 4 *
  // 60 + 51 = 291 s and is written "0:04:51". A fraction loses its trailing zeros.
  struct Row {
    const char* text;
    Milliseconds time;
    const char* written;
  };
  const Row rows[] = {
      {"0:04:51", 291s, "0:04:51"},
      {"1:02:03", 3723s, "1:02:03"},
      {"0:00:09.5", 9500ms, "0:00:09.5"},
      {"0:00:01.25", 1250ms, "0:00:01.25"},
      {"0:04:51.999", 291999ms, "0:04:51.999"},
      {"0:00:00.001", 1ms, "0:00:00.001"},
      {"125:00:00", 125h, "125:00:00"},
      {"4:51", 291s, "0:04:51"},
      {"0:5:00", 5min, "0:05:00"},
      {"9", 9s, "0:00:09"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(chessclock::ReadClockText(row.text), std::optional(row.time)) << row.text;
    EXPECT_EQ(chessclock::ClockText(row.time), row.written) << row.text;
    EXPECT_EQ(chessclock::ReadClockText(row.written), std::optional(row.time)) << row.text;
  }
  EXPECT_EQ(chessclock::ClockText(-5ms), "0:00:00");
  // A sign or a field out of range is no clock.
  for (const char* bad : {"", "1:2:3:4", "0:60:00", "0:00:60", "0:123:00", "a:00:00", "0:00:00.", "0:00:00x",
                          "0:00:01.x", "0:00:01.1234", " 0:00:00", "-1", "-1:00:00", "-0:05:00", "0:-5:00",
                          "1:-1:00", "+1:00:00", "0:+5:00", "0:00:01.-5"})
    EXPECT_EQ(chessclock::ReadClockText(bad), std::nullopt) << bad;
}

TEST(ClockText, WritesTheTimeControlAsGameFilesDo) {
  EXPECT_EQ(chessclock::TimeControlText(chessclock::SuddenDeath(300s, 5s)), "300+5");
  EXPECT_EQ(chessclock::TimeControlText(chessclock::SuddenDeath(1800s, 0s)), "1800");
  // Times are in seconds: 40 moves in 5400 s (90 min) with 30 s a move, then 1800 s (30 min) for
  // the rest. A zero increment is left out of the text.
  EXPECT_EQ(chessclock::TimeControlText(chessclock::Classical()), "40/5400+30:1800+30");
  EXPECT_EQ(chessclock::TimeControlText(chessclock::SuddenDeath(7200s, 0s, 40)), "40/7200");
}

TEST(ClockText, ReadsBackTheTimeControlsItWritesAndRefusesOthers) {
  for (const chessclock::TimeControl& control :
       {chessclock::SuddenDeath(300s, 5s), chessclock::SuddenDeath(10s, 0s), chessclock::Classical(),
        chessclock::SuddenDeath(7200s, 0s, 40)})
    EXPECT_EQ(chessclock::ReadTimeControlText(chessclock::TimeControlText(control), 10s), control);
  for (const char* bad : {"", "9", "300+", "0/300", "300:40/60", "40/5400+30:", "abc", "99999999", "300 "})
    EXPECT_EQ(chessclock::ReadTimeControlText(bad, 10s), std::nullopt) << bad;
}

struct MateCase {
  const char* name;
  const char* placement;  // FEN piece placement
  bool whiteCanMate;
  bool blackCanMate;
};

// The question is whether mate can arise, not whether it can be forced, so two knights count here
// although the move events in MoveTest.cpp call that material a draw. A lone knight or bishop
// needs an enemy man that can hem in its own king. Bishops on c1 and d8 share the dark squares,
// while c1 and c8 differ.
const MateCase kMateCases[] = {
    {"BareKings", "4k3/8/8/8/8/8/8/4K3", false, false},
    {"PawnAgainstBareKing", "4k3/8/8/8/8/8/4P3/4K3", true, false},
    {"LoneKnightAgainstBareKing", "4k3/8/8/8/8/8/8/3NK3", false, false},
    {"LoneKnightAgainstAPawn", "4k3/4p3/8/8/8/8/8/3NK3", true, true},
    {"LoneBishopAgainstAKnight", "4k3/4n3/8/8/8/8/8/3BK3", true, true},
    {"BishopsOfTheSameColour", "3bk3/8/8/8/8/8/8/2B1K3", false, false},
    {"BishopsOfOppositeColours", "2b1k3/8/8/8/8/8/8/2B1K3", true, true},
    {"TwoBishopsOfOneColourAgainstBareKing", "4k3/8/8/8/8/4B3/8/2B1K3", false, false},
    {"TwoKnightsAgainstBareKing", "4k3/8/8/8/8/8/8/1N1NK3", true, false},
    {"RookAgainstBareKing", "4k3/8/8/8/8/8/8/R3K3", true, false},
    {"BishopAndKnight", "4k3/8/8/8/8/8/8/1NB1K3", true, false},
};

class MatingChances : public ::testing::TestWithParam<MateCase> {};

TEST_P(MatingChances, SaysWhetherEachSideCouldStillMate) {
  const std::string text = PlacementToText(GetParam().placement);
  const rules::BoardArray board =
      rules::PositionFromText(text.data(), text.size(), true, CastleSet(), Square::None).Board;
  EXPECT_EQ(rules::CanStillMate(board, true), GetParam().whiteCanMate);
  EXPECT_EQ(rules::CanStillMate(board, false), GetParam().blackCanMate);
}

INSTANTIATE_TEST_SUITE_P(Material, MatingChances, ::testing::ValuesIn(kMateCases), RowName{});

}  // namespace
