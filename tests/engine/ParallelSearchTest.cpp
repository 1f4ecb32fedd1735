// The timed search on several threads: the helper threads are made and ended when the number
// of threads is set (the process's own thread list shows them), a stopped parallel search
// answers with a legal move its main thread finished, the threads keep to one node budget
// together, and the depth levels are searched exactly as on one thread.
// These tests also run under ThreadSanitizer.

#include <algorithm>
#include <thread>

#include "Support.h"

namespace engine::testing {
namespace {

constexpr const char* kKiwipete = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";

bool IsLegal(const std::string& fen, Move move) {
  auto rules = EngineAt(fen);
  Move legal[TEngine::kMaxMovesPerPosition];
  const int count = rules->LegalMoves(legal);
  return std::find(legal, legal + count, move) != legal + count;
}

TEST(ParallelSearch, SettingTheThreadsMakesAndEndsTheHelperThreads) {
  auto engine = NewEngine();
  const int before = ProcessThreads();
  ASSERT_EQ(engine->Threads(), 1);
  struct Row {
    int asked;
    int threads;
  };
  for (const Row row : {Row{4, 4}, Row{2, 2}, Row{0, 1}, Row{3, 3}, Row{-5, 1}}) {
    engine->SetThreads(row.asked);
    EXPECT_EQ(engine->Threads(), row.threads) << row.asked;
    EXPECT_EQ(ProcessThreads(), before + row.threads - 1) << row.asked;
  }
  engine->SetThreads(3);
  engine.reset();
  EXPECT_EQ(ProcessThreads(), before);
}

/// Raises the stop flag once the main thread has finished the given iteration.
class StopAtDepth : public SearchObserver {
 public:
  StopAtDepth(std::atomic<bool>& stop, int depth) : stop_(stop), depth_(depth) {}
  void IterationDone(const IterationInfo& info) override {
    EXPECT_GE(info.nodes, lastNodes);  // every thread's nodes, only growing
    lastNodes = info.nodes;
    if (info.depth >= depth_) stop_.store(true);
  }
  std::uint64_t lastNodes = 0;

 private:
  std::atomic<bool>& stop_;
  int depth_;
};

// A stop ends every thread; the move is the main thread's last finished iteration's, and the
// helpers are idle again: the same engine then searches a depth level on its own, node for
// node as a fresh engine does.
TEST(ParallelSearch, AStoppedSearchAnswersWithALegalMoveAndLeavesTheDepthLevelsAsTheyWere) {
  const std::string fen = kKiwipete;
  auto engine = NewEngine();
  engine->SetThreads(3);
  std::atomic<bool> stop{false};
  StopAtDepth observer(stop, 6);
  engine->SetObserver(&observer);
  SearchLimits limits;
  limits.depth = kMaxIterations;
  engine->ChooseMove(SetupOf(fen), limits, stop);
  engine->SetObserver(nullptr);
  EXPECT_EQ(engine->CompletedDepth(), 6);
  EXPECT_TRUE(IsLegal(fen, engine->CompletedMove())) << MoveText(engine->CompletedMove());
  EXPECT_GE(engine->Nodes(), observer.lastNodes);

  const std::atomic<bool> go{false};
  engine->ChooseMove(SetupOf(fen), 4, go);
  EXPECT_EQ(SearchOutcome({MoveText(engine->ChosenMove()), engine->RootScore(), engine->Nodes()}),
            SearchFresh(fen, 4));
}

// The node budget is the threads' together: without it each thread would spend it alone.
TEST(ParallelSearch, TheThreadsKeepToOneNodeBudget) {
  constexpr std::uint64_t kBudget = 300000;
  auto engine = NewEngine();
  engine->SetThreads(3);
  SearchLimits limits;
  limits.depth = kMaxIterations;
  limits.nodes = kBudget;
  const std::atomic<bool> stop{false};
  engine->ChooseMove(SetupOf(kKiwipete), limits, stop);
  EXPECT_GE(engine->Nodes(), kBudget);
  EXPECT_LT(engine->Nodes(), 2 * kBudget);
  EXPECT_TRUE(IsLegal(kKiwipete, engine->CompletedMove()));
}

}  // namespace
}  // namespace engine::testing
