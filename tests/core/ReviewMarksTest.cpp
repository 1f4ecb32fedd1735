// Judging reviewed moves: the logistic curve from centipawns, the marks by drop in expected
// score, missed and allowed mates, and a side's accuracy.

#include <gtest/gtest.h>

#include <cmath>

#include "ReviewMarks.h"

namespace {

using review::Mark;

// Scores are from white's side, whoever moves; the flag tells a mate distance from centipawns, and
// a negative distance means white is being mated.
review::PositionScore Cp(int centipawns) { return review::FromEvaluation({false, centipawns}); }
review::PositionScore MateIn(int moves) { return review::FromEvaluation({true, moves}); }

TEST(ReviewCurve, ExpectedScoreFromCentipawns) {
  // The values fit 1 / (1 + 10^(-cp/400)): at 100 centipawns 10^-0.25 is 0.5623, and 1 / 1.5623
  // gives 0.640065.
  const std::pair<int, double> cases[] = {{0, 0.5}, {400, 10.0 / 11}, {-400, 1.0 / 11}, {100, 0.640065}};
  for (const auto& [cp, expected] : cases) EXPECT_NEAR(Cp(cp).WhiteExpected, expected, 1e-6) << cp;
  EXPECT_EQ(MateIn(3).WhiteExpected, 1.0);
  EXPECT_EQ(MateIn(-2).WhiteExpected, 0.0);
  // The first argument says whether the game ended in mate, the second whether white is to move,
  // so a mate scores against the side to move.
  EXPECT_EQ(review::Ended(true, true).WhiteExpected, 0.0);   // white to move, mated
  EXPECT_EQ(review::Ended(true, false).WhiteExpected, 1.0);  // black mated
  EXPECT_EQ(review::Ended(false, true).WhiteExpected, 0.5);  // stalemate or draw
}

struct JudgeCase {
  const char* name;
  review::PositionScore before;
  review::PositionScore after;
  bool whiteMoved;
  Mark mark;
  bool missed;
  bool allowed;
};

TEST(ReviewJudge, MarksByDropForTheMover) {
  // On the curve, going from 0 to -10 costs white 0.014, to -40 costs 0.057, to -100 costs 0.140
  // and to -300 costs 0.349, which gives the four marks in order. Mates break this scale:
  // MateIn(2) to Cp(800) costs only 0.01 but is a mistake, and Cp(-900) to MateIn(-3) costs under
  // 0.006 but is a blunder.
  const JudgeCase cases[] = {
      {"BestMoveKeepsTheScore", Cp(30), Cp(35), true, Mark::None, false, false},
      {"SmallDropIsNothing", Cp(0), Cp(-10), true, Mark::None, false, false},
      {"InaccuracyForWhite", Cp(0), Cp(-40), true, Mark::Inaccuracy, false, false},
      {"MistakeForWhite", Cp(0), Cp(-100), true, Mark::Mistake, false, false},
      {"BlunderForWhite", Cp(0), Cp(-300), true, Mark::Blunder, false, false},
      {"BlackIsJudgedFromBlacksSide", Cp(0), Cp(300), false, Mark::Blunder, false, false},
      {"BlackGainingIsNoMistake", Cp(0), Cp(-300), false, Mark::None, false, false},
      {"AlreadyLostLosesLittle", Cp(-900), Cp(-1500), true, Mark::None, false, false},
      {"MissedMateStillWinning", MateIn(2), Cp(800), true, Mark::Mistake, true, false},
      {"SlowerMateIsFine", MateIn(2), MateIn(4), true, Mark::None, false, false},
      {"MatingMoveIsFine", MateIn(1), review::Ended(true, false), true, Mark::None, false, false},
      {"AllowedMateFromALostPosition", Cp(-900), MateIn(-3), true, Mark::Blunder, false, true},
      {"AllowedMateByBlack", Cp(0), MateIn(2), false, Mark::Blunder, false, true},
      {"BeingMatedAnywayIsNoNewMistake", MateIn(-3), MateIn(-2), true, Mark::None, false, false},
  };
  for (const JudgeCase& c : cases) {
    const review::Judgement judged = review::Judge(c.before, c.after, c.whiteMoved);
    EXPECT_EQ(judged.Marked, c.mark) << c.name;
    EXPECT_EQ(judged.MissedMate, c.missed) << c.name;
    EXPECT_EQ(judged.AllowedMate, c.allowed) << c.name;
    // A move that improves the score, such as 30 to 35, must still not report a negative drop.
    EXPECT_GE(judged.Drop, 0.0) << c.name;
  }
}

TEST(ReviewAccuracy, FromTheDrops) {
  EXPECT_DOUBLE_EQ(review::Accuracy({}), 100);
  EXPECT_DOUBLE_EQ(review::MoveAccuracy(0), 100);
  const review::Judgement perfect{Mark::None, 0, false, false};
  const review::Judgement blunder{Mark::Blunder, 0.5, false, false};
  // A drop of 0.5 is worth 100 * e^-2, about 13.5, so the mean with a perfect move is about 56.8.
  EXPECT_NEAR(review::Accuracy({perfect, blunder}), (100 + 100 * std::exp(-2.0)) / 2, 1e-9);
  EXPECT_GT(review::MoveAccuracy(0.05), review::MoveAccuracy(0.2));
  EXPECT_EQ(review::GlyphOf(Mark::Inaccuracy), 6);
  EXPECT_EQ(review::GlyphOf(Mark::Mistake), 2);
  EXPECT_EQ(review::GlyphOf(Mark::Blunder), 4);
  EXPECT_EQ(review::GlyphOf(Mark::None), 0);
}

}  // namespace
