// How long a slide lasts: the rook's Ra1xa8 on the default board, 281 one-pixel steps, with
// AnimationDelay 0 (as fast as the steps can be shown) and 5 (every step held until the
// millisecond tick counter has advanced by more than 5, so at least 281 x 6 ms in all).
// Reported per slide: "slide_ms", "ms_per_step", and with a delay "floor_ms" (steps x
// (delay + 1)), the least the slide may last.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QWidget>
#include <chrono>

#include "ChessBrd.h"

namespace {

constexpr const char* kRooks = "r   k                                                   R   K   ";
constexpr int kSteps = 7 * 40 + 1;

void RookSlide(benchmark::State& state) {
  const int delay = static_cast<int>(state.range(0));
  QWidget window;
  window.resize(400, 400);
  TChessBrd board(&window, true);
  board.SetBounds(12, 13, 368, 368);
  board.SetAnimationDelay(delay);
  window.show();
  QCoreApplication::processEvents();
  double totalMs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    board.SetPosition(kRooks);
    board.SetWhiteToMove(true);
    state.ResumeTiming();
    const auto t0 = std::chrono::steady_clock::now();
    if (!board.MakeMove(Square::A1, Square::A8)) state.SkipWithError("Ra1xa8 refused");
    totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  }
  const double slideMs = totalMs / static_cast<double>(state.iterations());
  state.counters["slide_ms"] = slideMs;
  state.counters["ms_per_step"] = slideMs / kSteps;
  if (delay > 0) state.counters["floor_ms"] = kSteps * (delay + 1);
}
BENCHMARK(RookSlide)->Arg(0)->ArgName("delay")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(RookSlide)->Arg(5)->ArgName("delay")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
