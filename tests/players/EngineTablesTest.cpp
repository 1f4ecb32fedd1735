// The services' tables: one per service while any of its engines lives, lent to each, so that
// the engines of a service searching one after the other take one table's memory, not one each.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Engine.h"
#include "EngineTables.h"
#include "Fen.h"
#include "Support.h"

namespace {

TEST(ServiceTable, IsSharedWithinAServiceAndApartBetweenServices) {
  const auto analysis = ServiceTable(EngineService::Analysis);
  EXPECT_EQ(ServiceTable(EngineService::Analysis), analysis);
  const auto player = ServiceTable(EngineService::Player);
  const auto review = ServiceTable(EngineService::Review);
  EXPECT_NE(player, analysis);
  EXPECT_NE(review, analysis);
  EXPECT_NE(review, player);
  // Lent to an engine, it stays while the engine lives and goes with the last holder.
  const std::weak_ptr<engine::TranspositionTable> kept = review;
  {
    const engine::TEngine reviewer(ServiceTable(EngineService::Review));
    EXPECT_EQ(reviewer.Table(), review);
  }
  EXPECT_FALSE(kept.expired());
}

// Searches long enough to write into nearly every page of a table: three engines with tables
// of their own would take three tables' memory.
TEST(ServiceTable, EnginesOfOneServiceTakeOneTablesMemory) {
  constexpr std::size_t kTableBytes = std::size_t{engine::kDefaultHashMegabytes} << 20;
  const char* const fens[] = {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
                              "rnbqkb1r/pp1p1ppp/4pn2/2p5/2PP4/2N5/PP2PPPP/R1B1KBNR w KQkq - 0 4",
                              "r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N2N2/PP2BPPP/R2QKB1R w KQ - 0 8"};
  const std::size_t before = engine::testing::ResidentBytes();
  std::vector<std::unique_ptr<engine::TEngine>> engines;
  for (const char* fen : fens) {
    engines.push_back(std::make_unique<engine::TEngine>(ServiceTable(EngineService::Analysis)));
    engine::SearchLimits limits;
    limits.depth = engine::kMaxIterations;
    limits.nodes = 400000;
    const std::atomic<bool> stop{false};
    engines.back()->ChooseMove(fen::Read(fen).Setup, limits, stop);
    ASSERT_GT(engines.back()->CompletedDepth(), 0);
  }
  EXPECT_LT(engine::testing::ResidentBytes(), before + 2 * kTableBytes);
}

}  // namespace
