// Loading the shipped puzzle file as the training starts: the file read, every position read
// and every line checked move by move. The Training menu waits for it, so it must stay well
// under 50 ms. Also ten copies of the file in one, for the headroom of a larger set.

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "TrainingPuzzles.h"

namespace {

void LoadShippedFile(benchmark::State& state) {
  std::size_t puzzles = 0;
  for (auto _ : state) {
    const training::PuzzleFile file = training::LoadPuzzles(ZARQUEL_PUZZLES_FILE);
    if (!file.Ok()) state.SkipWithError("the puzzle file is damaged");
    puzzles = file.Puzzles.size();
    benchmark::DoNotOptimize(file.Puzzles.data());
  }
  state.counters["puzzles"] = static_cast<double>(puzzles);
}
BENCHMARK(LoadShippedFile)->Unit(benchmark::kMillisecond);

void ReadTenCopies(benchmark::State& state) {
  std::ifstream in(ZARQUEL_PUZZLES_FILE, std::ios::binary);
  std::ostringstream whole;
  whole << in.rdbuf();
  const std::string text = whole.str();
  const std::string body = text.substr(text.find('\n') + 1);
  std::string copies = std::string(training::kPuzzleHeader) + "\n";
  for (int i = 0; i < 10; ++i) copies += body;
  std::size_t puzzles = 0;
  for (auto _ : state) {
    const training::PuzzleFile file = training::ReadPuzzles(copies);
    puzzles = file.Puzzles.size();
    benchmark::DoNotOptimize(file.Puzzles.data());
  }
  state.counters["puzzles"] = static_cast<double>(puzzles);
}
BENCHMARK(ReadTenCopies)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
