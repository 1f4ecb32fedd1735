// The engine allocates nothing while it searches: every working array is inside the object.
// This program replaces the global allocation functions to count calls made by the searching
// thread while a search runs.

#include <cstdlib>
#include <new>

#include "Support.h"

namespace {
thread_local bool counting = false;
thread_local long allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
  if (counting) ++allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace engine::testing {
namespace {

class CountingObserver : public SearchObserver {
 public:
  void IterationDone(const IterationInfo& info) override { lastDepth = info.depth; }
  int lastDepth = 0;
};

TEST(Allocation, AWholeSearchWithAnObserverAllocatesNothing) {
  const PositionSetup setup = SetupOf("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1");
  auto engine = NewEngine();
  CountingObserver observer;
  engine->SetObserver(&observer);
  const std::atomic<bool> stop{false};
  allocations = 0;
  counting = true;
  engine->ChooseMove(setup.board.data(), setup.whiteToMove, setup.castling, setup.enPassant, 4, stop);
  counting = false;
  EXPECT_EQ(allocations, 0);
  EXPECT_EQ(observer.lastDepth, 4);
}

TEST(Allocation, TheCounterSeesAnAllocation) {
  allocations = 0;
  counting = true;
  auto probe = std::make_unique<int>(1);
  counting = false;
  EXPECT_EQ(allocations, 1);
}

}  // namespace
}  // namespace engine::testing
