/*
 * Turns the search's callbacks into reports for the sink. Both callbacks fill the counters through
 * Counted and share lastReport_, so a finished iteration also puts off the next progress report.
 * Begin must come before each search, since elapsed time and speed are measured from start_.
 */
#include "EngineWatch.h"

#include <algorithm>

#include "Notation.h"

namespace {
// Often enough for a view to show the search alive, seldom enough to cost nothing.
constexpr auto kProgressEvery = std::chrono::milliseconds(500);
}  // namespace

void TEngineWatch::Begin() { start_ = lastReport_ = Clock::now(); }

ThinkingReport TEngineWatch::Counted(ThinkingReport::Kind kind, int depth, int selectiveDepth,
                                     std::uint64_t nodes, Clock::time_point now) const {
  ThinkingReport report;
  report.Type = kind;
  report.Depth = depth;
  report.SelectiveDepth = selectiveDepth;
  report.Nodes = nodes;
  // At least one microsecond, so that the division below is never by zero. For example, 50000
  // nodes in 20000 microseconds give 20 milliseconds and 2500000 nodes per second.
  const auto micros =
      std::max<std::int64_t>(1, std::chrono::duration_cast<std::chrono::microseconds>(now - start_).count());
  report.Milliseconds = micros / 1000;
  report.NodesPerSecond = nodes * 1000000 / static_cast<std::uint64_t>(micros);
  return report;
}

void TEngineWatch::IterationDone(const engine::IterationInfo& info) {
  lastReport_ = Clock::now();
  ThinkingReport report =
      Counted(ThinkingReport::Kind::Iteration, info.depth, info.selectiveDepth, info.nodes, lastReport_);
  report.Line = info.line;
  // With a mate in sight, Score holds the number of moves to it instead of centipawns; Mate tells
  // the reader which.
  const std::optional<int> mate = engine::MateMoves(info.score);
  report.Mate = mate.has_value();
  report.Score = mate.value_or(info.score);
  report.Pv.reserve(info.pv.size());
  for (const engine::Move move : info.pv) report.Pv.push_back(engine::CoreMove(move));
  sink_(std::move(report));
}

void TEngineWatch::Progress(const engine::SearchProgress& progress) {
  const Clock::time_point now = Clock::now();
  if (now - lastReport_ < kProgressEvery) return;
  lastReport_ = now;
  sink_(
      Counted(ThinkingReport::Kind::Progress, progress.depth, progress.selectiveDepth, progress.nodes, now));
}
