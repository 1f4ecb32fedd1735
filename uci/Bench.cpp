/*
 * Runs a fixed list of positions through the engine one after another and adds up the nodes
 * searched. Results go out through the caller's write function as they come, and the totals are
 * both written and returned. The stop flag is looked at before each position and also handed to
 * the search itself.
 */
#include "Bench.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <memory>

#include "Engine.h"
#include "Fen.h"
#include "Notation.h"
#include "SignaturePositions.h"

namespace uci {

BenchResult RunBench(const std::function<void(const std::string&)>& write, const std::atomic<bool>& stop) {
  BenchResult result;
  const auto start = std::chrono::steady_clock::now();
  const std::clock_t cpuStart = std::clock();
  int number = 0;
  for (const auto& [name, fen] : engine::SignaturePositions()) {
    if (stop.load()) {
      write("info string bench stopped");
      break;
    }
    const fen::ReadResult setup = fen::Read(fen);         // the table's texts are valid
    auto searcher = std::make_unique<engine::TEngine>();  // fresh, so the figures never drift
    searcher->ChooseMove(setup.Setup, engine::kSignatureDepth, stop);
    result.nodes += searcher->Nodes();
    write("info string bench position " + std::to_string(++number) + " " + name + " bestmove " +
          engine::MoveText(searcher->ChosenMove()) + " score " + std::to_string(searcher->RootScore()) +
          " nodes " + std::to_string(searcher->Nodes()));
  }
  result.milliseconds =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
  // std::clock counts the processor time of the whole process, so several busy threads can push it
  // above the wall-clock figure.
  result.cpuMilliseconds = static_cast<std::int64_t>(std::clock() - cpuStart) * 1000 / CLOCKS_PER_SEC;
  // A run shorter than a millisecond counts as one, which avoids dividing by zero: 5000 nodes in 0
  // ms are reported as 5000000 per second.
  const auto perSecond = [&](std::int64_t millis) {
    return std::to_string(result.nodes * 1000 /
                          static_cast<std::uint64_t>(std::max<std::int64_t>(1, millis)));
  };
  write("Total nodes: " + std::to_string(result.nodes));
  write("Time (ms): " + std::to_string(result.milliseconds));
  write("Nodes/second: " + perSecond(result.milliseconds));
  // On a shared machine the processor time tells the engine's own speed.
  write("CPU time (ms): " + std::to_string(result.cpuMilliseconds));
  write("Nodes/CPU second: " + perSecond(result.cpuMilliseconds));
  return result;
}

}  // namespace uci
