#include "Bench.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <memory>

#include "engine/Engine.h"
#include "engine/Notation.h"

namespace uci {

namespace {

constexpr int kBenchDepth = 6;

// Openings, middlegames with both castlings, tactical positions and endgames.
constexpr const char* kSuite[] = {
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
    "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
    "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
    "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8",
    "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10",
    "r1bqkbnr/pppp1ppp/2n5/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R b KQkq - 3 3",
    "r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP3PPP/R2QKB1R w KQ - 0 8",
    "2kr3r/pp1q1ppp/2n1bn2/2bp4/3P4/2NBBN2/PPQ2PPP/R3K2R w KQ - 0 11",
    "8/5k2/3p4/1p1Pp2p/pP2Pp1P/P4P1K/8/8 b - - 0 1",
    "8/8/4k3/8/2pR4/2P5/4K3/8 w - - 0 1",
    "1K1k4/1P6/8/8/8/8/r7/2R5 w - - 0 1",
};

}  // namespace

BenchResult RunBench(const std::function<void(const std::string&)>& write, const std::atomic<bool>& stop) {
  BenchResult result;
  const auto start = std::chrono::steady_clock::now();
  const std::clock_t cpuStart = std::clock();
  int number = 0;
  for (const char* fen : kSuite) {
    if (stop.load()) {
      write("info string bench stopped");
      break;
    }
    std::string error;
    const auto setup = engine::ParseFen(fen, error);
    auto searcher = std::make_unique<engine::TEngine>();  // fresh, so the figures never drift
    searcher->ChooseMove(setup->board.data(), setup->whiteToMove, setup->castling, setup->enPassant,
                         kBenchDepth, stop);
    result.nodes += searcher->Nodes();
    write("info string bench position " + std::to_string(++number) + " bestmove " +
          engine::MoveText(searcher->ChosenMove()) + " score " + std::to_string(searcher->RootScore()) +
          " nodes " + std::to_string(searcher->Nodes()));
  }
  result.milliseconds =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
  result.cpuMilliseconds = static_cast<std::int64_t>(std::clock() - cpuStart) * 1000 / CLOCKS_PER_SEC;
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
