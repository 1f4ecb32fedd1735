#pragma once
// The built-in engine's search, watched: every finished iteration and, while a long one runs,
// progress at least once a second, as thinking reports handed to a sink on the searching
// thread (which passes them on to the user-interface thread).

#include <chrono>
#include <functional>

#include "Engine.h"
#include "ThinkingReport.h"

class TEngineWatch final : public engine::SearchObserver {
 public:
  using Sink = std::function<void(ThinkingReport)>;
  explicit TEngineWatch(Sink sink) : sink_(std::move(sink)) {}

  /// Before each search: its clock starts.
  void Begin();
  void IterationDone(const engine::IterationInfo& info) override;
  void Progress(const engine::SearchProgress& progress) override;

 private:
  using Clock = std::chrono::steady_clock;
  /// A report of the counters at `now`.
  ThinkingReport Counted(ThinkingReport::Kind kind, int depth, int selectiveDepth, std::uint64_t nodes,
                         Clock::time_point now) const;

  Sink sink_;
  Clock::time_point start_;
  Clock::time_point lastReport_;
};
