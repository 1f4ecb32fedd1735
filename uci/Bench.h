#pragma once
// The benchmark: the search signature's positions searched to its deepest recorded depth by
// fresh engines, reporting the total nodes (it changes only when the engine's play changes,
// and a test holds it to the recorded signature), the time and the nodes per second.

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

namespace uci {

struct BenchResult {
  std::uint64_t nodes = 0;
  std::int64_t milliseconds = 0;     // wall-clock time
  std::int64_t cpuMilliseconds = 0;  // processor time of the program
};

/// Runs the suite, writing one line per position and a closing summary through `write`. A
/// raised `stop` cuts it short (the figures then cover less than the suite).
BenchResult RunBench(const std::function<void(const std::string&)>& write, const std::atomic<bool>& stop);

}  // namespace uci
