// The search: its signature on the golden positions (chosen move, root score and node count
// for depths 1 to 5 from a fresh engine), mate and stalemate scores, the stop flag, and the
// steering of the next search by the line the previous one left behind.

#include <map>
#include <thread>

#include "Support.h"

namespace engine::testing {
namespace {

using engine::testing::PrintTo;

struct SignatureRow {
  std::string name;
  std::string fen;
  std::map<int, SearchOutcome> byDepth;  // depth -> expected outcome
};

std::vector<SignatureRow> LoadSignature() {
  std::map<std::string, SignatureRow> rows;
  std::vector<std::string> order;
  for (const auto& [name, fen] : SignaturePositions()) {
    rows[name] = {name, fen, {}};
    order.push_back(name);
  }
  for (const auto& [name, depth, outcome] : ReadRecordedSignature()) rows.at(name).byDepth[depth] = outcome;
  std::vector<SignatureRow> result;
  for (const auto& name : order) result.push_back(rows.at(name));
  return result;
}

class Signature : public ::testing::TestWithParam<SignatureRow> {
 protected:
  void ExpectDepths(int first, int last) {
    const SignatureRow& row = GetParam();
    for (int depth = first; depth <= last; ++depth) {
      ASSERT_TRUE(row.byDepth.count(depth)) << "no golden figures for depth " << depth;
      const SearchOutcome& expected = row.byDepth.at(depth);
      const SearchOutcome actual = SearchFresh(row.fen, depth);
      EXPECT_EQ(actual.move, expected.move) << "depth " << depth;
      EXPECT_EQ(actual.score, expected.score) << "depth " << depth;
      EXPECT_EQ(actual.nodes, expected.nodes) << "depth " << depth;
    }
  }
};

TEST_P(Signature, DepthsOneToFourGiveTheRecordedMoveScoreAndNodes) { ExpectDepths(1, 4); }

class SignatureDeep : public Signature {};
TEST_P(SignatureDeep, DepthFiveGivesTheRecordedMoveScoreAndNodes) { ExpectDepths(5, 5); }

INSTANTIATE_TEST_SUITE_P(Golden, Signature, ::testing::ValuesIn(LoadSignature()), RowName());
INSTANTIATE_TEST_SUITE_P(Golden, SignatureDeep, ::testing::ValuesIn(LoadSignature()), RowName());

// ---- Scores of finished games ---------------------------------------------------------------

struct ScoreCase {
  const char* name;
  const char* fen;
  int depth;
  const char* move;
  int score;
};

class RootScore : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(RootScore, IsTheMateOrDrawScoreOfThePosition) {
  const ScoreCase& c = GetParam();
  const SearchOutcome outcome = SearchFresh(c.fen, c.depth);
  EXPECT_EQ(outcome.move, c.move);
  EXPECT_EQ(outcome.score, c.score);
}

const ScoreCase kScoreCases[] = {
    // The mated reply sees check and has no evasion: 1 - 10000, so the root scores 9999.
    {"MateInOneAtDepthOne", "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1", 1, "d1d8", 9999},
    {"MateInOneStaysPreferredDeeper", "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1", 3, "d1d8", 9999},
    // Mate in two with the rook ladder (Ra7, then Rb8): the mate falls at ply 3, 10000 - 3.
    {"MateInTwo", "7k/8/8/8/8/8/R7/1R4K1 w - - 0 1", 3, "a2a7", 9997},
    // No legal move at the root: mated scores -10000, stalemate 0, and no move is written.
    {"CheckmatedRoot", "7k/6Q1/6K1/8/8/8/8/8 b - - 0 1", 2, "a8a8", -10000},
    {"StalematedRoot", "7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", 2, "a8a8", 0},
};
INSTANTIATE_TEST_SUITE_P(Finished, RootScore, ::testing::ValuesIn(kScoreCases), RowName());

// ---- Stop flag ------------------------------------------------------------------------------

TEST(StopFlag, SetBeforeTheSearchLeavesEveryIterationEmpty) {
  const rules::Setup setup = SetupOf("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1");
  auto engine = NewEngine();
  const std::atomic<bool> stop{true};
  engine->ChooseMove(setup, 8, stop);
  EXPECT_EQ(engine->Nodes(), 0u);
  EXPECT_EQ(engine->CompletedDepth(), 0);
}

// An observer that raises the stop flag once the search has passed a node budget would need a
// hook inside the search; instead the flag is raised from the first iteration's report, and
// the deeper iterations that follow must end at once.
class StopAfterFirstIteration : public SearchObserver {
 public:
  explicit StopAfterFirstIteration(std::atomic<bool>& stop) : stop_(stop) {}
  void IterationDone(const IterationInfo& info) override {
    nodesAtStop = info.nodes;
    stop_.store(true);
  }
  std::uint64_t nodesAtStop = 0;

 private:
  std::atomic<bool>& stop_;
};

TEST(StopFlag, RaisedAfterAnIterationEndsTheSearchWithoutAnotherNode) {
  const rules::Setup setup = SetupOf("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1");
  auto engine = NewEngine();
  std::atomic<bool> stop{false};
  StopAfterFirstIteration observer(stop);
  engine->SetObserver(&observer);
  engine->ChooseMove(setup, 8, stop);
  EXPECT_EQ(engine->Nodes(), observer.nodesAtStop);
  EXPECT_EQ(engine->CompletedDepth(), 1);
}

TEST(StopFlag, RaisedDuringADeepSearchEndsItWithinAFewNodes) {
  const rules::Setup setup = SetupOf("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1");
  auto engine = NewEngine();
  std::atomic<bool> stop{false};
  std::atomic<std::uint64_t> nodesWhenRaised{0};
  std::thread searcher([&] { engine->ChooseMove(setup, 8, stop); });
  // Raise the flag once the search is well under way (depth 8 here takes far longer).
  while (engine->Nodes() < 200000) std::this_thread::yield();
  nodesWhenRaised = engine->Nodes();
  stop.store(true);
  searcher.join();
  // After the flag every node returns at once; what remains is whatever the searcher did
  // while the flag was being raised: thousands of nodes at most, where this iteration needs
  // millions.
  EXPECT_LT(engine->Nodes() - nodesWhenRaised, 100000u);
  EXPECT_LT(engine->CompletedDepth(), 8);
}

// ---- Line kept between searches --------------------------------------------------------------

TEST(PrincipalLine, SteersTheFirstIterationOfTheNextSearch) {
  const std::string fen = "r1bqkbnr/pppp1ppp/2n5/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R b KQkq - 3 3";
  const rules::Setup setup = SetupOf(fen);
  const std::atomic<bool> stop{false};
  auto engine = NewEngine();
  engine->ChooseMove(setup, 4, stop);
  const Move chosen = engine->ChosenMove();
  const std::uint64_t freshNodes = engine->Nodes();
  // The same search again starts along the line just found: same move, different node count.
  engine->ChooseMove(setup, 4, stop);
  EXPECT_EQ(engine->ChosenMove(), chosen);
  EXPECT_NE(engine->Nodes(), freshNodes);
  EXPECT_EQ(SearchFresh(fen, 4).nodes, freshNodes);
}

TEST(PrincipalLine, RootWithoutLegalMoveKeepsThePreviousChosenMove) {
  const std::atomic<bool> stop{false};
  auto engine = NewEngine();
  const rules::Setup start = SetupOf("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
  engine->ChooseMove(start, 2, stop);
  const Move chosen = engine->ChosenMove();
  const rules::Setup mated = SetupOf("7k/6Q1/6K1/8/8/8/8/8 b - - 0 1");
  engine->ChooseMove(mated, 2, stop);
  EXPECT_EQ(engine->ChosenMove(), chosen);
  EXPECT_EQ(engine->CompletedMove(), Move{});
}

// ---- Working arrays --------------------------------------------------------------------------

TEST(SearchLimits, LongForcedLinesStayInsideTheArrays) {
  // Many checks and captures available: the capture search can run long; under the sanitizers
  // any access past the 64 plies or the move stack would abort here.
  const SearchOutcome outcome = SearchFresh("QQQQQQQk/QQQQQQQ1/8/8/8/8/qqqqqqq1/qqqqqqqK w - - 0 1", 2);
  EXPECT_GT(outcome.nodes, 0u);
}

}  // namespace
}  // namespace engine::testing
