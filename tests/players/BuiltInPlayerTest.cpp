// The built-in engine as a player: the move it plays when its clock leaves it no time to finish
// even one iteration.

#include <gtest/gtest.h>

#include <memory>

#include "BuiltInPlayer.h"
#include "Fen.h"

namespace {

// Queens and rooks facing each other across the board: the first iteration alone takes more
// nodes than the search runs before it first looks at the clock. The best of a one-ply look is
// Qf2-g2, not the first legal move (Qb2-a3).
TEST(BuiltInPlayer, WithNoTimeLeftPlaysTheBestOfAOnePlyLook) {
  const fen::ReadResult read = fen::Read("r1r1r1k1/1q1q1q2/8/8/8/8/1Q1Q1Q2/R1R1R1K1 w - - 0 1");
  ASSERT_TRUE(read.Ok);
  int iterations = 0;
  auto player = std::make_unique<TBuiltInPlayer>([&iterations](const ThinkingReport& report) {
    if (report.Type == ThinkingReport::Kind::Iteration) ++iterations;
  });
  const PositionSnapshot point{read.Setup, 0};
  const std::string command;
  const Question question{point, command, 1, 0, {}, ClockReading{}, 0};  // both clocks at zero
  const std::atomic<bool> stop{false};
  ASSERT_EQ(player->Think(question, stop), TPlayer::Outcome::Done);
  EXPECT_EQ(iterations, 0);  // the clock ended the search within its first iteration
  EXPECT_EQ(player->Chosen().From, Square::F2);
  EXPECT_EQ(player->Chosen().To, Square::G2);
}

}  // namespace
