// The search's limits besides the depth: node and time budgets, a mate to find, the root
// moves allowed, positions the game went through before, the progress reports, the stop flag
// inside the capture search, and a legal move from positions scored beyond the mate bounds.

#include <algorithm>
#include <vector>

#include "Support.h"

namespace engine::testing {
namespace {

using engine::testing::PrintTo;

constexpr const char* kKiwipete = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";

/// A fresh engine's search of a position within limits, and the position's legal moves.
struct LimitedSearch {
  explicit LimitedSearch(std::string fenText)
      : fen(std::move(fenText)), setup(SetupOf(fen)), engine(NewEngine()) {}
  void Run(const SearchLimits& limits) { engine->ChooseMove(setup, limits, stop); }
  std::vector<Move> LegalMoves() const {
    Move legal[TEngine::kMaxMovesPerPosition];
    const int count = EngineAt(fen)->LegalMoves(legal);
    return {legal, legal + count};
  }
  bool IsLegal(Move move) const {
    const std::vector<Move> legal = LegalMoves();
    return std::find(legal.begin(), legal.end(), move) != legal.end();
  }
  /// The legal move written `text`.
  Move MoveOf(const std::string& text) const {
    for (const Move move : LegalMoves()) {
      if (MoveText(move) == text) return move;
    }
    ADD_FAILURE() << text << " is not legal in " << fen;
    return {};
  }

  std::string fen;
  rules::Setup setup;
  std::unique_ptr<TEngine> engine;
  std::atomic<bool> stop{false};
};

SearchLimits Depth(int depth) {
  SearchLimits limits;
  limits.depth = depth;
  return limits;
}

// ---- Depth alone -------------------------------------------------------------------------------

TEST(DepthLimit, GivenAloneSearchesExactlyAsTheLevels) {
  for (int depth = 1; depth <= 4; ++depth) {
    LimitedSearch search(kKiwipete);
    search.Run(Depth(depth));
    const SearchOutcome expected = SearchFresh(kKiwipete, depth);
    EXPECT_EQ(MoveText(search.engine->ChosenMove()), expected.move);
    EXPECT_EQ(search.engine->RootScore(), expected.score);
    EXPECT_EQ(search.engine->Nodes(), expected.nodes);
  }
}

// ---- Budgets -----------------------------------------------------------------------------------

TEST(NodeBudget, EndsTheSearchAtExactlyThatManyNodesKeepingTheLastFinishedIteration) {
  LimitedSearch search(kKiwipete);
  SearchLimits limits = Depth(kMaxSearchDepth);
  limits.nodes = 50000;  // iteration 2 ends at 26752 nodes, iteration 3 at 82680
  search.Run(limits);
  EXPECT_EQ(search.engine->Nodes(), 50000u);
  EXPECT_EQ(search.engine->CompletedDepth(), 2);
  EXPECT_EQ(MoveText(search.engine->CompletedMove()), SearchFresh(kKiwipete, 2).move);
}

struct DeadlineCase {
  const char* name;
  std::chrono::milliseconds soft;
  std::chrono::milliseconds hard;
  bool clearedAfterwards;
  int depth;
  int completedDepth;
  std::uint64_t nodes;
};

class TimeBudget : public ::testing::TestWithParam<DeadlineCase> {};

// Deadlines already passed when the search begins: the outcome does not depend on the clock.
TEST_P(TimeBudget, EndsTheSearchWhereTheDeadlineSays) {
  const DeadlineCase& c = GetParam();
  LimitedSearch search(kKiwipete);
  SearchDeadline deadline;
  deadline.Set(SearchDeadline::Clock::now(), c.soft, c.hard);
  if (c.clearedAfterwards) deadline.Clear();
  SearchLimits limits = Depth(c.depth);
  limits.deadline = &deadline;
  search.Run(limits);
  EXPECT_EQ(search.engine->CompletedDepth(), c.completedDepth);
  EXPECT_EQ(search.engine->Nodes(), c.nodes);
}

using std::chrono::milliseconds;
const DeadlineCase kDeadlineCases[] = {
    // The clock is read every 1024 nodes; iteration 1 needs 12762.
    {"HardLimitEndsAtTheFirstLookAtTheClock", milliseconds(0), milliseconds(0), false, kMaxSearchDepth, 0,
     1024},
    {"SoftLimitLetsOnlyTheFirstIterationRun", milliseconds(0), std::chrono::hours(1), false, kMaxSearchDepth,
     1, 12762},
    {"ClearedMeansNoLimit", milliseconds(0), milliseconds(0), true, 3, 3, 82680},
};
INSTANTIATE_TEST_SUITE_P(Search, TimeBudget, ::testing::ValuesIn(kDeadlineCases), RowName());

// ---- Mates -------------------------------------------------------------------------------------

struct MateCase {
  const char* name;
  const char* fen;
  int mateInMoves;
  bool stopAtProvenMate;
  int completedDepth;  // where the deepening ends (of at most 8 iterations)
  int score;
};

class MateLimit : public ::testing::TestWithParam<MateCase> {};

TEST_P(MateLimit, EndsTheDeepeningOnceTheMateIsFound) {
  const MateCase& c = GetParam();
  LimitedSearch search(c.fen);
  SearchLimits limits = Depth(8);
  limits.mateInMoves = c.mateInMoves;
  limits.stopAtProvenMate = c.stopAtProvenMate;
  search.Run(limits);
  EXPECT_EQ(search.engine->CompletedDepth(), c.completedDepth);
  EXPECT_EQ(search.engine->RootScore(), c.score);
}

const MateCase kMateCases[] = {
    {"MateInTwoSought", "7k/8/8/8/8/8/R7/1R4K1 w - - 0 1", 2, false, 3, 9997},
    {"MateInOneSoughtGoesOnForTheLongerOne", "7k/8/8/8/8/8/R7/1R4K1 w - - 0 1", 1, false, 8, 9997},
    {"ProvenMateForTheSideToMove", "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1", 0, true, 1, 9999},
    {"ProvenMateAgainstTheSideToMove", "7k/R7/8/8/8/8/8/1R4K1 b - - 0 1", 0, true, 2, -9998},
    {"MateIgnoredWithoutEitherLimit", "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1", 0, false, 8, 9999},
};
INSTANTIATE_TEST_SUITE_P(Search, MateLimit, ::testing::ValuesIn(kMateCases), RowName());

// ---- Root moves and earlier positions ----------------------------------------------------------

TEST(RootMoves, OnlyTheGivenMovesAreSearched) {
  LimitedSearch search("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
  const Move allowed[] = {search.MoveOf("a2a3"), search.MoveOf("h2h3")};
  SearchLimits limits = Depth(4);
  limits.rootMoves = allowed;
  search.Run(limits);
  EXPECT_TRUE(search.engine->CompletedMove() == allowed[0] || search.engine->CompletedMove() == allowed[1])
      << MoveText(search.engine->CompletedMove());
}

// White is a knight up; the search without history plays Nc3-d5. When the position after
// Nd5 already occurred in the game, that move walks into a repetition and scores a draw.
constexpr const char* kKnightUp = "6k1/5ppp/8/8/8/2N5/P4PPP/6K1 w - - 0 1";
constexpr const char* kAfterKnightMove = "6k1/5ppp/8/3N4/8/8/P4PPP/6K1 b - - 1 1";

TEST(EarlierPositions, AMoveBackIntoOneScoresADraw) {
  const PositionKey earlier[] = {EngineAt(kAfterKnightMove)->Key()};
  LimitedSearch search(kKnightUp);
  const Move knightMove[] = {search.MoveOf("c3d5")};
  SearchLimits limits = Depth(4);
  limits.rootMoves = knightMove;
  search.Run(limits);
  EXPECT_GT(search.engine->RootScore(), 200);

  LimitedSearch repeating(kKnightUp);
  limits.earlierPositions = earlier;
  repeating.Run(limits);
  EXPECT_EQ(repeating.engine->RootScore(), 0);
}

TEST(EarlierPositions, TheSideAheadPlaysAnotherMove) {
  ASSERT_EQ(SearchFresh(kKnightUp, 4).move, "c3d5");
  const PositionKey earlier[] = {EngineAt(kAfterKnightMove)->Key()};
  LimitedSearch search(kKnightUp);
  SearchLimits limits = Depth(4);
  limits.earlierPositions = earlier;
  search.Run(limits);
  EXPECT_NE(MoveText(search.engine->CompletedMove()), "c3d5");
  EXPECT_GT(search.engine->RootScore(), 200);
}

TEST(EarlierPositions, KeysAreEqualExactlyForEqualPositions) {
  // The same position reached by different move orders, and positions that differ only in the
  // side to move, the castling rights or the en passant square.
  auto reached = EngineAt("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1");
  for (const char* text : {"a1b1", "a8b8", "b1a1", "b8a8"}) {
    Move legal[TEngine::kMaxMovesPerPosition];
    const int count = reached->LegalMoves(legal);
    const Move* move = std::find_if(legal, legal + count, [&](Move m) { return MoveText(m) == text; });
    ASSERT_NE(move, legal + count);
    reached->PlayMove(*move);
  }
  EXPECT_EQ(reached->Key(), EngineAt("r3k2r/8/8/8/8/8/8/R3K2R w Kk - 4 3")->Key());
  const PositionKey base = EngineAt("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1")->Key();
  EXPECT_NE(reached->Key(), base);  // the rooks' moves took two castling rights
  EXPECT_NE(EngineAt("r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1")->Key(), base);
  EXPECT_NE(EngineAt("4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1")->Key(),
            EngineAt("4k3/8/8/3pP3/8/8/8/4K3 w - - 0 1")->Key());
}

// ---- Progress and the stop flag ------------------------------------------------------------------

class ProgressRecorder : public SearchObserver {
 public:
  void IterationDone(const IterationInfo& /*info*/) override {}
  void Progress(const SearchProgress& progress) override { reports.push_back(progress); }
  std::vector<SearchProgress> reports;
};

TEST(Progress, IsReportedEveryThousandOrSoNodesWithTheRootMoveUnderWay) {
  LimitedSearch search(kKiwipete);
  ProgressRecorder recorder;
  search.engine->SetObserver(&recorder);
  search.Run(Depth(3));
  EXPECT_EQ(recorder.reports.size(), search.engine->Nodes() / 1024);
  int lastDepth = 1;
  for (const SearchProgress& report : recorder.reports) {
    EXPECT_EQ(report.nodes % 1024, 0u);
    EXPECT_GE(report.depth, lastDepth);
    EXPECT_LE(report.depth, 3);
    EXPECT_GE(report.selectiveDepth, report.depth);
    EXPECT_TRUE(search.IsLegal(report.rootMove)) << MoveText(report.rootMove);
    lastDepth = report.depth;
  }
}

// Raises the stop flag from inside the search at its first progress report, wherever the
// search then is: it must end without visiting another node.
class StopAtFirstReport : public SearchObserver {
 public:
  explicit StopAtFirstReport(std::atomic<bool>& stop) : stop_(stop) {}
  void IterationDone(const IterationInfo& /*info*/) override {}
  void Progress(const SearchProgress& progress) override {
    if (nodesAtStop == 0) nodesAtStop = progress.nodes;
    stop_.store(true);
  }
  std::uint64_t nodesAtStop = 0;

 private:
  std::atomic<bool>& stop_;
};

class StopInside : public ::testing::TestWithParam<NamedPosition> {};

// Both searches: the depth levels' and the open-ended one.
TEST_P(StopInside, TheSearchEndsAtTheNodeThatSawTheFlag) {
  for (const int depth : {kMaxSearchDepth, kMaxIterations}) {
    LimitedSearch search(GetParam().fen);
    StopAtFirstReport observer(search.stop);
    search.engine->SetObserver(&observer);
    search.Run(Depth(depth));
    ASSERT_GT(observer.nodesAtStop, 0u);
    EXPECT_EQ(search.engine->Nodes(), observer.nodesAtStop) << "depth " << depth;
  }
}

const NamedPosition kStopCases[] = {
    {"Middlegame", kKiwipete},
    // Nearly every node here lies in long capture sequences.
    {"CaptureStorm", "1q1qkq1q/q1q1q1q1/8/8/8/8/Q1Q1Q1Q1/1Q1QKQ1Q w - - 0 1"},
};
INSTANTIATE_TEST_SUITE_P(Search, StopInside, ::testing::ValuesIn(kStopCases), RowName());

// ---- Beyond the mate bounds ----------------------------------------------------------------------

class Overwhelming : public ::testing::TestWithParam<NamedPosition> {};

// Nine queens, a rook and six passed pawns against a bare king: the material alone scores past
// the window's bounds. Either side to move still gets a legal move chosen.
TEST_P(Overwhelming, MaterialStillGivesALegalMove) {
  LimitedSearch search(GetParam().fen);
  search.Run(Depth(3));
  EXPECT_TRUE(search.IsLegal(search.engine->CompletedMove())) << MoveText(search.engine->CompletedMove());
  EXPECT_EQ(search.engine->ChosenMove(), search.engine->CompletedMove());
}

const NamedPosition kOverwhelmingCases[] = {
    {"StrongSideToMove", "7k/8/8/8/PPPP4/QQQP4/QQQP4/QQQRK3 w - - 0 1"},
    {"BareKingToMove", "7k/8/8/8/PPPP4/QQQP4/QQQP4/QQQRK3 b - - 0 1"},
};
INSTANTIATE_TEST_SUITE_P(Search, Overwhelming, ::testing::ValuesIn(kOverwhelmingCases), RowName());

}  // namespace
}  // namespace engine::testing
