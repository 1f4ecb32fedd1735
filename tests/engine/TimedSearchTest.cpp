// The search for open-ended limits (a clock, a node budget, analysis): it finds what a strong
// player finds within a modest node budget, scores mates by their distance, knows draws by
// repetition, keeps to its node budget exactly, finds several best lines in one search, and
// leaves the depth levels' search untouched.

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "PlayingStrength.h"
#include "Support.h"
#include "TimedSearch.h"

namespace engine::testing {
namespace {

using engine::testing::PrintTo;

/// An open-ended search of the position within a node budget (the timed search).
SearchLimits Budget(std::uint64_t nodes) {
  SearchLimits limits;
  limits.depth = kMaxIterations;
  limits.nodes = nodes;
  limits.stopAtProvenMate = true;
  return limits;
}

struct FindCase {
  const char* name;
  const char* fen;
  std::uint64_t nodes;
  const char* move;
  int score;  // 0: any; otherwise the exact root score (a mate's distance)
};

class Finds : public ::testing::TestWithParam<FindCase> {};

TEST_P(Finds, TheBestMoveWithinItsBudget) {
  const FindCase& c = GetParam();
  auto engine = NewEngine();
  const std::atomic<bool> stop{false};
  engine->ChooseMove(SetupOf(c.fen), Budget(c.nodes), stop);
  EXPECT_EQ(MoveText(engine->CompletedMove()), c.move);
  if (c.score != 0) {
    EXPECT_EQ(engine->RootScore(), c.score);
  }
}

const FindCase kFindCases[] = {
    {"MateInOneByTheRook", "6k1/5ppp/8/8/8/8/5PPP/R5K1 w - - 0 1", 20000, "a1a8", kMateScore - 1},
    {"MateInTwoThroughTheBackRank", "r5k1/5ppp/8/8/8/8/4RPPP/4R1K1 w - - 0 1", 100000, "e2e8",
     kMateScore - 3},
    {"MatedSideDelaysTheMate", "7k/8/5K2/6Q1/8/8/8/8 b - - 0 1", 50000, "h8h7", 0},
    {"ForkWinsTheQueen", "r3k3/ppp2ppp/8/3q4/8/2N5/PPP2PPP/4K3 w - - 0 1", 200000, "c3d5", 0},
};
INSTANTIATE_TEST_SUITE_P(TimedSearch, Finds, ::testing::ValuesIn(kFindCases), RowName());

TEST(TimedSearch, KeepsToItsNodeBudgetAndPlaysAFinishedIterationsMove) {
  const char* const fen = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";
  auto engine = NewEngine();
  const std::atomic<bool> stop{false};
  engine->ChooseMove(SetupOf(fen), Budget(30000), stop);
  EXPECT_EQ(engine->Nodes(), 30000u);
  EXPECT_GE(engine->CompletedDepth(), 3);
  Move legal[TEngine::kMaxMovesPerPosition];
  const int count = EngineAt(fen)->LegalMoves(legal);
  EXPECT_NE(std::find(legal, legal + count, engine->CompletedMove()), legal + count);
}

// The side behind takes a repetition the game offers; the side ahead avoids it.
TEST(TimedSearch, ScoresARepetitionOfTheGameAsADraw) {
  constexpr const char* kKnightUp = "6k1/5ppp/8/8/8/2N5/P4PPP/6K1 w - - 0 1";
  constexpr const char* kAfterKnightMove = "6k1/5ppp/8/3N4/8/8/P4PPP/6K1 b - - 1 1";
  const PositionKey earlier[] = {EngineAt(kAfterKnightMove)->Key()};
  Move legal[TEngine::kMaxMovesPerPosition];
  const int count = EngineAt(kKnightUp)->LegalMoves(legal);
  const Move* knightMove = std::find_if(legal, legal + count, [](Move m) { return MoveText(m) == "c3d5"; });
  ASSERT_NE(knightMove, legal + count);

  SearchLimits limits = Budget(50000);
  limits.rootMoves = std::span<const Move>(knightMove, 1);
  limits.earlierPositions = earlier;
  auto engine = NewEngine();
  const std::atomic<bool> stop{false};
  engine->ChooseMove(SetupOf(kKnightUp), limits, stop);
  EXPECT_EQ(engine->RootScore(), 0);

  limits.rootMoves = {};
  engine->ChooseMove(SetupOf(kKnightUp), limits, stop);
  EXPECT_NE(MoveText(engine->CompletedMove()), "c3d5");
  EXPECT_GT(engine->RootScore(), 200);
}

// An open-ended search on the same engine leaves the depth search's results as a fresh engine's.
TEST(TimedSearch, LeavesTheDepthLevelsAsTheyWere) {
  const char* const fen = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";
  auto engine = NewEngine();
  const std::atomic<bool> stop{false};
  engine->ChooseMove(SetupOf(fen), Budget(20000), stop);
  engine->ChooseMove(SetupOf(fen), 4, stop);
  const SearchOutcome fresh = SearchFresh(fen, 4);
  EXPECT_EQ(SearchOutcome({MoveText(engine->ChosenMove()), engine->RootScore(), engine->Nodes()}), fresh);
}

// ---- Several lines -------------------------------------------------------------------------------

/// Every line the search reports, in the order reported.
class LineRecorder : public SearchObserver {
 public:
  struct Told {
    int depth;
    int line;
    int score;
    std::uint64_t nodes;
    std::string first;
  };
  void IterationDone(const IterationInfo& info) override {
    told.push_back(
        {info.depth, info.line, info.score, info.nodes, info.pv.empty() ? "" : MoveText(info.pv[0])});
  }
  std::vector<Told> told;
};

struct LinesCase {
  const char* name;
  const char* fen;
  int lines;
  std::uint64_t nodes;
  int found;         // lines each iteration finds
  const char* best;  // line 1's first move ("": any)
  int matesInOne;    // the first lines that mate at once
  int lastDepth;     // the iteration a proven mate ends the search at (0: the budget ends it)
};

class SeveralLines : public ::testing::TestWithParam<LinesCase> {};

// Each iteration finds the lines one after the other in the same search (its node count only
// grows): distinct first moves, the best first, each no better than the one before it.
TEST_P(SeveralLines, EachIterationFindsDistinctLinesBestFirstInOneSearch) {
  const LinesCase& c = GetParam();
  auto engine = NewEngine();
  LineRecorder recorder;
  engine->SetObserver(&recorder);
  SearchLimits limits = Budget(c.nodes);
  limits.lines = c.lines;
  const std::atomic<bool> stop{false};
  engine->ChooseMove(SetupOf(c.fen), limits, stop);
  ASSERT_GT(engine->CompletedDepth(), 0);

  // Each depth's lines as last told (a line that outscores one found before it takes its
  // place, and the lines from there on are told again).
  std::map<int, std::map<int, LineRecorder::Told>> depths;
  std::uint64_t nodes = 0;
  for (const LineRecorder::Told& told : recorder.told) {
    EXPECT_GE(told.nodes, nodes) << "depth " << told.depth << " line " << told.line;
    nodes = told.nodes;
    ASSERT_GE(told.line, 1);
    ASSERT_LE(told.line, c.found);
    depths[told.depth][told.line] = told;
  }
  for (const auto& [depth, lines] : depths) {
    // The last iteration may have been cut short after its first lines.
    if (depth < engine->CompletedDepth()) {
      ASSERT_EQ(lines.size(), static_cast<std::size_t>(c.found)) << "depth " << depth;
    }
    std::set<std::string> firsts;
    for (const auto& [number, line] : lines) {
      firsts.insert(line.first);
      if (number > 1) {
        EXPECT_LE(line.score, lines.at(number - 1).score) << "depth " << depth << " line " << number;
      }
      EXPECT_EQ(line.score == kMateScore - 1, number <= c.matesInOne)
          << "depth " << depth << " line " << number;
    }
    EXPECT_EQ(firsts.size(), lines.size()) << "depth " << depth;
  }
  const LineRecorder::Told& best = depths.at(engine->CompletedDepth()).at(1);
  EXPECT_EQ(MoveText(engine->CompletedMove()), best.first);
  EXPECT_EQ(engine->RootScore(), best.score);
  if (*c.best != '\0') {
    EXPECT_EQ(best.first, c.best);
  }
  if (c.lastDepth > 0) {
    EXPECT_EQ(engine->CompletedDepth(), c.lastDepth);
  } else {
    EXPECT_EQ(engine->Nodes(), c.nodes);
  }
}

constexpr const char* kTwoMatesInOne = "6k1/5ppp/8/8/8/8/5PPP/RR4K1 w - - 0 1";  // a1a8 and b1b8

const LinesCase kLinesCases[] = {
    {"QueenEnPriseTakenFirst", "rnb1kbnr/pppp1ppp/8/4p3/3qP3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 0 1", 3, 100000,
     3, "f3d4", 0, 0},
    {"Middlegame", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 3, 200000, 3, "",
     0, 0},
    // At depth 5 the third line found (Qd1) outscores the second (Qd2), and moves up.
    {"ALaterLineScoringHigherMovesUp",
     "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10", 3, 100000, 3, "c3d5", 0, 0},
    {"BothMatesEndTheSearchAtOnce", kTwoMatesInOne, 2, 50000, 2, "", 2, 1},
    // The third line mates nowhere: deeper iterations may still change it.
    {"AThirdLineKeepsSearching", kTwoMatesInOne, 3, 50000, 3, "", 2, 0},
    {"NoMoreLinesThanMoves", "k7/8/8/8/8/8/1r6/K7 w - - 0 1", 3, 20000, 1, "a1b2", 0, 0},
    {"AtMostTheLargestNumber", kTwoMatesInOne, 99, 50000, kMaxLines, "", 2, 0},
};
INSTANTIATE_TEST_SUITE_P(TimedSearch, SeveralLines, ::testing::ValuesIn(kLinesCases), RowName());

// The table keeps line 1's move for the position, not the last line's: a search stopped at
// once afterwards plays it (a mate in two, where the third line mates nowhere).
TEST(SeveralLines, LeaveLineOnesMoveInTheTable) {
  const rules::Setup ladder = SetupOf("7k/8/8/8/8/8/R7/1R4K1 w - - 0 1");
  auto engine = NewEngine();
  SearchLimits limits = Budget(100000);
  limits.lines = 3;
  const std::atomic<bool> stop{false};
  engine->ChooseMove(ladder, limits, stop);
  ASSERT_EQ(engine->RootScore(), kMateScore - 3);
  EXPECT_EQ(TimedSearch::MoveAtHand(*engine, ladder, SearchLimits{}), engine->CompletedMove());
}

// ---- Limited strengths -----------------------------------------------------------------------------

// Lower ratings look less far ahead, or as far with more mistakes (a shorter horizon may come
// with fewer of them, which cost less there); the top of the scale is the timed search itself,
// and the scale's ends hold outside it.
TEST(PlayingStrength, WeakerRatingsHaveShorterHorizonsAndMoreFaults) {
  const StrengthTraits full = TraitsOfRating(kMaxRating);
  EXPECT_EQ(full.horizon, 0);  // none but the clock's
  EXPECT_EQ(full.missedCaptures, 0);
  EXPECT_EQ(full.misjudgement, 0);
  StrengthTraits stronger = TraitsOfRating(kMaxRating - 100);
  for (int rating = kMaxRating - 200; rating >= kMinRating; rating -= 100) {
    const StrengthTraits traits = TraitsOfRating(rating);
    EXPECT_GE(traits.horizon, 1) << rating;
    EXPECT_TRUE(stronger.horizon == 0 || traits.horizon <= stronger.horizon) << rating;
    if (traits.horizon == stronger.horizon) {
      EXPECT_GE(traits.missedCaptures, stronger.missedCaptures) << rating;
      EXPECT_GE(traits.misjudgement, stronger.misjudgement) << rating;
    }
    stronger = traits;
  }
  EXPECT_GT(TraitsOfRating(kMinRating).missedCaptures, TraitsOfRating(kMinRating + 400).missedCaptures);
  EXPECT_EQ(TraitsOfRating(0).horizon, TraitsOfRating(kMinRating).horizon);
  EXPECT_EQ(TraitsOfRating(9999).horizon, 0);
}

struct RatedCase {
  const char* name;
  const char* fen;
};

class Rated : public ::testing::TestWithParam<RatedCase> {};

// Every rating below the top plays a legal move within its horizon, and no dice decide it: a
// fresh engine plays the same.
TEST_P(Rated, PlaysALegalMoveWithinItsHorizon) {
  const RatedCase& c = GetParam();
  Move legal[TEngine::kMaxMovesPerPosition];
  const int count = EngineAt(c.fen)->LegalMoves(legal);
  for (int rating = kMinRating; rating < kMaxRating; rating += 200) {
    SearchLimits limits = Budget(0);
    limits.rating = rating;
    auto engine = NewEngine();
    const std::atomic<bool> stop{false};
    engine->ChooseMove(SetupOf(c.fen), limits, stop);
    EXPECT_EQ(engine->CompletedDepth(), TraitsOfRating(rating).horizon) << rating;
    const Move chosen = engine->CompletedMove();
    EXPECT_NE(std::find(legal, legal + count, chosen), legal + count) << rating;
    auto again = NewEngine();
    again->ChooseMove(SetupOf(c.fen), limits, stop);
    EXPECT_EQ(again->CompletedMove(), chosen) << rating;
  }
}

const RatedCase kRatedCases[] = {
    {"Opening", "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1"},
    {"Middlegame", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1"},
    // Only captures are legal: an overlooked one must not leave the player without a move.
    {"OnlyCapturesLegal", "7k/8/8/8/8/8/r7/Kr6 w - - 0 1"},
};
INSTANTIATE_TEST_SUITE_P(TimedSearch, Rated, ::testing::ValuesIn(kRatedCases), RowName());

}  // namespace
}  // namespace engine::testing
