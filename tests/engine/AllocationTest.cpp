// The engine allocates nothing while it searches: every working array is inside the object,
// and a parallel search's helper threads and their arrays are made before it. This program
// replaces the global allocation functions to count calls made on any thread while a search
// runs.

#include <atomic>
#include <cstdlib>
#include <new>
#include <thread>

#include "Support.h"

namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
  if (counting.load()) ++allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace engine::testing {
namespace {

/// The allocations the searching thread makes during one search.
long AllocationsOf(TEngine& engine, const rules::Setup& setup, const SearchLimits& limits) {
  const std::atomic<bool> stop{false};
  allocations = 0;
  counting = true;
  engine.ChooseMove(setup, limits, stop);
  counting = false;
  return allocations;
}

class CountingObserver : public SearchObserver {
 public:
  void IterationDone(const IterationInfo& info) override { lastDepth = info.depth; }
  void Progress(const SearchProgress& /*progress*/) override { ++reports; }
  int lastDepth = 0;
  int reports = 0;
};

TEST(Allocation, AWholeSearchWithAnObserverAllocatesNothing) {
  const rules::Setup setup = SetupOf("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1");
  auto engine = NewEngine();
  CountingObserver observer;
  engine->SetObserver(&observer);
  const std::atomic<bool> stop{false};
  allocations = 0;
  counting = true;
  engine->ChooseMove(setup, 4, stop);
  counting = false;
  EXPECT_EQ(allocations, 0);
  EXPECT_EQ(observer.lastDepth, 4);
}

// On one thread and on several: the helpers and their arrays are made before the search.
class EveryLimit : public ::testing::TestWithParam<int> {};

TEST_P(EveryLimit, ASearchWithEveryLimitAllocatesNothingOnAnyThread) {
  const rules::Setup setup = SetupOf("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1");
  auto engine = NewEngine();
  engine->SetThreads(GetParam());
  CountingObserver observer;
  engine->SetObserver(&observer);
  // Root moves and earlier positions of that position (any keys serve: they are only compared).
  Move legal[TEngine::kMaxMovesPerPosition];
  auto rules = EngineAt("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1");
  const int count = rules->LegalMoves(legal);
  const PositionKey earlier[] = {1, 2, rules->Key()};
  SearchDeadline deadline;
  deadline.Set(SearchDeadline::Clock::now(), std::chrono::hours(1), std::chrono::hours(1));
  SearchLimits limits;
  limits.depth = kMaxIterations;
  limits.nodes = 400000;
  limits.deadline = &deadline;
  limits.stopAtProvenMate = true;
  limits.rootMoves = std::span<const Move>(legal, static_cast<std::size_t>(count / 2));
  limits.earlierPositions = earlier;
  limits.lines = 3;
  EXPECT_EQ(AllocationsOf(*engine, setup, limits), 0);
  EXPECT_GE(observer.lastDepth, 3);
  EXPECT_GT(observer.reports, 0);
}
INSTANTIATE_TEST_SUITE_P(Allocation, EveryLimit, ::testing::Values(1, 3));

// The open-ended search above is the timed search; at a limited strength it allocates nothing
// either, and a table resized between searches is allocated then, not while searching.
TEST(Allocation, ARatedSearchAfterAResizedTableAllocatesNothing) {
  const rules::Setup setup = SetupOf("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1");
  auto engine = NewEngine();
  engine->SetHashSize(2);
  SearchLimits limits;
  limits.depth = kMaxIterations;
  limits.rating = 1000;
  EXPECT_EQ(AllocationsOf(*engine, setup, limits), 0);
  EXPECT_GT(engine->CompletedDepth(), 0);
}

TEST(Allocation, TheCounterSeesAnAllocationOnAnyThread) {
  allocations = 0;
  counting = true;
  auto probe = std::make_unique<int>(1);
  counting = false;
  EXPECT_EQ(allocations, 1);

  std::atomic<bool> go{false};
  std::unique_ptr<int> elsewhere;
  std::thread other([&] {
    while (!go.load()) std::this_thread::yield();
    elsewhere = std::make_unique<int>(2);
  });
  allocations = 0;
  counting = true;
  go.store(true);
  other.join();
  counting = false;
  EXPECT_EQ(allocations, 1);
}

}  // namespace
}  // namespace engine::testing
