// Time of one MakeMove, with its legality, repetition and end-of-game tests, while replaying
// a short and a long game: the cost per move must not grow with the length of the game.
// Reports, in microseconds: the median over all moves made, the worst move (the largest of the
// per-move medians over the iterations, so that a pre-empted sample does not hide the figure),
// and the largest single sample, which includes whatever the machine did meanwhile.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "CoreTestSupport.h"

namespace {

using Moves = std::vector<std::pair<Square, Square>>;

const Moves& LongGame() {
  static const Moves moves = [] {
    TChessGame game;
    return PlayRandomGame(game, 400, 11);
  }();
  return moves;
}

void ReplayGame(benchmark::State& state) {
  const Moves& game = LongGame();
  const Moves moves(game.begin(), game.begin() + std::min<std::ptrdiff_t>(state.range(0), std::ssize(game)));
  std::vector<std::vector<double>> micros(moves.size());  // per move, one sample per iteration
  TChessGame board;
  for (auto _ : state) {
    state.PauseTiming();
    board.NewGame();
    state.ResumeTiming();
    for (std::size_t i = 0; i < moves.size(); ++i) {
      const auto start = std::chrono::steady_clock::now();
      const bool made = board.MakeMove(moves[i].first, moves[i].second);
      const auto end = std::chrono::steady_clock::now();
      if (!made) state.SkipWithError("a move of the recorded game was refused");
      micros[i].push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
  }
  std::vector<double> all;
  double worstMove = 0, largest = 0;
  for (std::vector<double>& samples : micros) {
    std::sort(samples.begin(), samples.end());
    worstMove = std::max(worstMove, samples[samples.size() / 2]);
    largest = std::max(largest, samples.back());
    all.insert(all.end(), samples.begin(), samples.end());
  }
  std::nth_element(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(all.size() / 2), all.end());
  state.counters["half_moves"] = static_cast<double>(moves.size());
  state.counters["median_us"] = all[all.size() / 2];
  state.counters["worst_move_us"] = worstMove;
  state.counters["largest_sample_us"] = largest;
}

BENCHMARK(ReplayGame)->Arg(20)->Arg(400)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
