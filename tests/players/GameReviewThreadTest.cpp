// The review's thread and the user-interface thread: results arrive in order and whole while
// the review is held and freed over and over, cancelled and started again; the thread checker
// sees every hand-over.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>

#include "GameReview.h"
#include "Pgn.h"

namespace {

constexpr int kWaitMs = 120000;  // a bound for a broken build, not a speed demand
constexpr int kMsPerPosition = 5;

/// Every position of a short game that ends in mate.
std::vector<rules::Setup> Positions() {
  const pgn::FileResult file = pgn::ReadAll("1. f3 e5 2. g4 Qh4# 0-1");
  EXPECT_EQ(file.Games.size(), 1u);
  std::vector<rules::Setup> positions;
  for (std::size_t i = 0; i <= file.Games.at(0).Moves.size(); ++i)
    positions.push_back(pgn::SetupAfter(file.Games.at(0), i));
  return positions;
}

TEST(GameReviewThread, ResultsArriveInOrderThroughHoldsCancelsAndRestarts) {
  TGameReview review;
  std::vector<std::size_t> heard;
  std::vector<TGameReview::Result> results;
  bool done = false;
  const auto start = [&] {
    heard.clear();
    results.clear();
    done = false;
    review.Start(
        Positions(), kMsPerPosition,
        [&](const TGameReview::Result& result) {
          heard.push_back(result.Index);
          results.push_back(result);
        },
        [&] { done = true; });
  };
  start();
  review.SetHeld(true);
  review.SetHeld(false);
  start();  // the first review is cancelled: nothing of it is heard
  for (int i = 0; i < 20 && !done; ++i) {
    review.SetHeld(i % 2 == 0);
    QTest::qWait(1);
  }
  review.SetHeld(false);
  ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, kWaitMs));
  EXPECT_FALSE(review.Running());
  EXPECT_EQ(heard, (std::vector<std::size_t>{0, 1, 2, 3, 4}));
  // The last position is black's mate: over, and no evaluation to write.
  ASSERT_EQ(results.size(), 5u);
  EXPECT_TRUE(results[4].Score.Over);
  EXPECT_EQ(results[4].Score.WhiteExpected, 0.0);
  EXPECT_FALSE(results[4].Eval.has_value());
  // Before it, black mates in one: the evaluation from white's side says so.
  ASSERT_TRUE(results[3].Eval.has_value());
  EXPECT_EQ(*results[3].Eval, (pgn::Evaluation{true, -1}));
  // 2. g4 let black mate, and its reason says so with the mate; the mate itself has none.
  ASSERT_TRUE(results[3].Reason.has_value());
  EXPECT_EQ(results[3].Reason->What, reasons::Kind::AllowsMate);
  EXPECT_EQ(results[3].Reason->Line, (std::vector<rules::Move>{{Square::D8, Square::H4, 0}}));
  EXPECT_FALSE(results[4].Reason.has_value());

  start();
  review.Cancel();                       // joins the thread: nothing more can be posted
  QCoreApplication::sendPostedEvents();  // and what it posted before is delivered now
  EXPECT_FALSE(done);
  EXPECT_TRUE(heard.empty());
  EXPECT_FALSE(review.Running());
}

}  // namespace
