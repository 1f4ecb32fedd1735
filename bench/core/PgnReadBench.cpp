// Reading a file of 10,000 games, made here from random legal games of 20 to 140 half-moves
// with ten tags each. Reports games and half-moves read per second, for the whole reading
// (splitting and every move checked) and for the split alone, which is what the list of a
// file's games waits for.

#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "Pgn.h"
#include "RandomGames.h"

namespace {

constexpr int kGames = 10000;

struct GameFile {
  std::string Text;
  std::size_t HalfMoves = 0;
};

const GameFile& TenThousandGames() {
  static const GameFile file = [] {
    GameFile made;
    std::mt19937 random(20240501);
    for (int g = 1; g <= kGames; ++g) {
      pgn::Game game = RandomGame(random, 20 + static_cast<int>(random() % 121));
      game.Tags = {{"Event", "Torneio de Teste"}, {"Site", "Rio de Janeiro"},   {"Date", "2024.05.01"},
                   {"Round", std::to_string(g)},  {"White", "Branco, Jogador"}, {"Black", "Preto, Jogador"},
                   {"WhiteElo", "2100"},          {"BlackElo", "2050"},         {"ECO", "C20"}};
      game.Result = pgn::kResults[random() % 4];
      made.HalfMoves += game.Moves.size();
      made.Text += pgn::Write(game);
    }
    return made;
  }();
  return file;
}

void ReadTenThousandGames(benchmark::State& state) {
  const GameFile& file = TenThousandGames();
  for (auto _ : state) {
    const pgn::FileResult read = pgn::ReadAll(file.Text);
    if (read.Games.size() != kGames) state.SkipWithError(read.Error.Text().c_str());
    benchmark::DoNotOptimize(read.Games.data());
  }
  state.counters["games_per_s"] = benchmark::Counter(kGames, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["half_moves_per_s"] =
      benchmark::Counter(static_cast<double>(file.HalfMoves), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["file_MB"] = static_cast<double>(file.Text.size()) / 1e6;
}

void SplitTenThousandGames(benchmark::State& state) {
  const GameFile& file = TenThousandGames();
  for (auto _ : state) {
    const std::vector<pgn::GameText> games = pgn::Split(file.Text);
    if (games.size() != kGames) state.SkipWithError("a game was lost in splitting");
    benchmark::DoNotOptimize(games.data());
  }
  state.counters["games_per_s"] = benchmark::Counter(kGames, benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(ReadTenThousandGames)->Unit(benchmark::kMillisecond);
BENCHMARK(SplitTenThousandGames)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
