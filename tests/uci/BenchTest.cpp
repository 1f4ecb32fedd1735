// `zarquel-engine bench` searches the signature positions at the deepest recorded depth: its
// node total must be the sum of the recorded nodes at that depth, so the one command tells a
// contributor whether a speed change altered the search.

#include <gtest/gtest.h>

#include <atomic>

#include "Bench.h"
#include "Support.h"

namespace engine::testing {
namespace {

std::uint64_t RecordedNodesAtSignatureDepth() {
  std::uint64_t total = 0;
  for (const RecordedSearch& row : ReadRecordedSignature()) {
    if (row.depth == kSignatureDepth) total += row.outcome.nodes;
  }
  return total;
}

TEST(Bench, NodeTotalIsTheRecordedSignatureAtItsDeepestDepth) {
  std::string summary;
  const std::atomic<bool> stop{false};
  const uci::BenchResult result =
      uci::RunBench([&](const std::string& line) { summary += line + "\n"; }, stop);
  const std::uint64_t recorded = RecordedNodesAtSignatureDepth();
  ASSERT_GT(recorded, 0u) << "no recorded nodes at depth " << kSignatureDepth;
  EXPECT_EQ(result.nodes, recorded);
  EXPECT_NE(summary.find("Total nodes: " + std::to_string(recorded)), std::string::npos) << summary;
}

}  // namespace
}  // namespace engine::testing
