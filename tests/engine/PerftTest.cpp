// Move generation against published perft counts: every pseudo-legal move generated, made
// and refused exactly as the rules say, in all the positions where generators usually err
// (castling through check, en passant pins, promotions with capture, discovered checks).

#include <gtest/gtest.h>

#include "Support.h"

namespace engine::testing {
namespace {

using engine::testing::PrintTo;

struct PerftCase {
  const char* name;
  const char* fen;
  int depth;
  std::uint64_t leaves;
};

void ExpectPerft(const PerftCase& c) {
  auto engine = EngineAt(c.fen);
  std::uint64_t leaves = 0;
  ASSERT_TRUE(engine->Perft(c.depth, leaves));
  EXPECT_EQ(leaves, c.leaves);
}

constexpr const char* kInitial = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
constexpr const char* kKiwipete = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";
constexpr const char* kRookPawns = "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1";
constexpr const char* kPromotions = "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1";
constexpr const char* kKnightFork = "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8";

class PerftTest : public ::testing::TestWithParam<PerftCase> {};
TEST_P(PerftTest, CountsLeavesAsPublished) { ExpectPerft(GetParam()); }

const PerftCase kFastCases[] = {
    {"InitialDepth5", kInitial, 5, 4865609},
    {"KiwipeteDepth4", kKiwipete, 4, 4085603},
    {"RookPawnsDepth5", kRookPawns, 5, 674624},
    {"PromotionsDepth4", kPromotions, 4, 422333},
    {"KnightForkDepth4", kKnightFork, 4, 2103487},
    // The same promotion position with colours exchanged must count the same.
    {"PromotionsMirroredDepth4", "r2q1rk1/pP1p2pp/Q4n2/bbp1p3/Np6/1B3NBn/pPPP1PPP/R3K2R b KQ - 0 1", 4,
     422333},
};
INSTANTIATE_TEST_SUITE_P(Published, PerftTest, ::testing::ValuesIn(kFastCases), RowName());

class SlowPerftTest : public PerftTest {};
TEST_P(SlowPerftTest, CountsLeavesAsPublished) { ExpectPerft(GetParam()); }

const PerftCase kSlowCases[] = {
    {"InitialDepth6", kInitial, 6, 119060324},      {"KiwipeteDepth5", kKiwipete, 5, 193690690},
    {"RookPawnsDepth7", kRookPawns, 7, 178633661},  {"PromotionsDepth5", kPromotions, 5, 15833292},
    {"KnightForkDepth5", kKnightFork, 5, 89941194},
};
INSTANTIATE_TEST_SUITE_P(PublishedDeep, SlowPerftTest, ::testing::ValuesIn(kSlowCases), RowName());

TEST(PerftLimits, RefusesAWalkDeeperThanTheWorkingArrays) {
  auto engine = EngineAt(kInitial);
  std::uint64_t leaves = 0;
  EXPECT_FALSE(engine->Perft(kMaxPly, leaves));
}

}  // namespace
}  // namespace engine::testing
