// Micro-benchmarks of the engine's parts. Each reports nodes (or positions) per second as a
// counter; the UCI program's "bench" gives the headline figure for the whole search.

#include <benchmark/benchmark.h>

#include <atomic>
#include <memory>

#include "Engine.h"
#include "Fen.h"
#include "Notation.h"

namespace {

constexpr const char* kMiddlegame = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";

rules::Setup Middlegame() { return fen::Read(kMiddlegame).Setup; }  // a fixed, valid text

std::unique_ptr<engine::TEngine> MiddlegameEngine() { return engine::EngineAt(Middlegame()); }

// Generation, making and taking back moves: leaves per second.
void Perft(benchmark::State& state) {
  auto engine = MiddlegameEngine();
  std::uint64_t leaves = 0;
  for (auto _ : state) {
    std::uint64_t count = 0;
    engine->Perft(static_cast<int>(state.range(0)), count);
    leaves += count;
  }
  state.counters["leaves/s"] = benchmark::Counter(static_cast<double>(leaves), benchmark::Counter::kIsRate);
}
BENCHMARK(Perft)->Arg(3)->Unit(benchmark::kMillisecond);

void Evaluate(benchmark::State& state) {
  auto engine = MiddlegameEngine();
  engine->BuildPieceSquareValues();
  for (auto _ : state) benchmark::DoNotOptimize(engine->Evaluate());
  state.counters["evaluations/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(Evaluate);

// The whole search from a fresh engine: nodes per second.
void Search(benchmark::State& state) {
  const rules::Setup setup = Middlegame();
  const std::atomic<bool> stop{false};
  std::uint64_t nodes = 0;
  for (auto _ : state) {
    auto engine = std::make_unique<engine::TEngine>();
    engine->ChooseMove(setup, static_cast<int>(state.range(0)), stop);
    nodes += engine->Nodes();
  }
  state.counters["nodes/s"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
}
BENCHMARK(Search)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
