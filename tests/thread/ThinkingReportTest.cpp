// Watching the computer think, on a real board: a listener hears every finished iteration of the
// search for the computer's move, with rising depth and a line whose moves are legal one after
// another, from the built-in engine and from zarquel-engine run as an installed program.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "ChessBrd.h"
#include "InfoLine.h"
#include "RowName.h"
#include "ThinkingListeners.h"

namespace {

constexpr int kPatienceMs = 60000;  // bound of every wait; reaching it fails

struct PlayerCase {
  const char* name;
  const char* program;  // empty: the built-in engine
  int depth;            // the built-in engine's level
};

const PlayerCase kPlayerCases[] = {
    {"BuiltInEngine", "", 5},
    {"ZarquelEngineAsAProgram", ZARQUEL_ENGINE_PROGRAM, 1},
};

class ThinkingReports : public testing::TestWithParam<PlayerCase> {
 protected:
  ThinkingReports() {
    board->SetAnimateMoves(false);
    board->OnLegalMove = [this](TObject*, Square, Square) { ++moves; };
    subscription = board->ThinkingListeners().Subscribe([this](const ThinkingReport& report) {
      if (report.Type == ThinkingReport::Kind::Iteration) iterations.push_back(report);
    });
  }
  ~ThinkingReports() override { board->ThinkingListeners().Unsubscribe(subscription); }

  QWidget window;
  std::unique_ptr<TChessBrd> board = std::make_unique<TChessBrd>(&window);
  int subscription = 0;
  int moves = 0;
  std::vector<ThinkingReport> iterations;
};

TEST_P(ThinkingReports, ComeForEveryIterationWithRisingDepthAndALegalLine) {
  const PlayerCase& c = GetParam();
  if (*c.program != '\0') board->SetChosenEngine({c.program, "", -1, 700});
  board->SetSearchDepth(c.depth);
  const rules::Setup start;
  board->SetComputerPlaysWhite(true);
  ASSERT_TRUE(QTest::qWaitFor([&] { return moves == 1; }, kPatienceMs));
  board->StopThinking();
  QCoreApplication::processEvents();  // reports posted before the move are delivered by now

  ASSERT_GE(iterations.size(), 3u);
  for (std::size_t i = 0; i < iterations.size(); ++i) {
    const ThinkingReport& report = iterations[i];
    SCOPED_TRACE("iteration " + std::to_string(i));
    if (i > 0) {
      EXPECT_GT(report.Depth, iterations[i - 1].Depth);
    }
    EXPECT_FALSE(report.Pv.empty());
    EXPECT_EQ(LegalPrefix(start.Position, report.Pv), report.Pv);
    EXPECT_GT(report.Nodes, 0u);
    EXPECT_FALSE(report.Mate);
  }
}

INSTANTIATE_TEST_SUITE_P(Players, ThinkingReports, testing::ValuesIn(kPlayerCases), RowName());

}  // namespace
