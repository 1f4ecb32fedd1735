// Moves as players read them: reading the opening tables at start, naming the position after
// each move of a file of 10,000 random games (the cost the window pays after every move), and
// writing a whole move list in algebraic notation.

#include <benchmark/benchmark.h>

#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "MoveListText.h"
#include "Openings.h"
#include "RandomGames.h"

namespace {

// The five files are read from disk on the first call and kept for the life of the process, so
// later calls hand back text already in memory. A file that cannot be opened adds an empty string
// rather than an error here.
const std::vector<std::string>& Tables() {
  static const std::vector<std::string> tables = [] {
    std::vector<std::string> read;
    for (const char* name : {"a.tsv", "b.tsv", "c.tsv", "d.tsv", "e.tsv"}) {
      std::ifstream file(std::string(ZARQUEL_OPENINGS_DIR) + "/" + name, std::ios::binary);
      std::ostringstream text;
      text << file.rdbuf();
      read.push_back(text.str());
    }
    return read;
  }();
  return tables;
}

// Tables are added in order until one is refused. The book is returned either way, so a caller
// learns of the failure from the error text alone.
openings::Book LoadBook(std::string& error) {
  openings::Book book;
  for (const std::string& table : Tables())
    if (!book.AddTable(table, error)) break;
  return book;
}

void LoadOpeningTables(benchmark::State& state) {
  for (auto _ : state) {
    std::string error;
    const openings::Book book = LoadBook(error);
    if (!error.empty()) state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(book.Size());
  }
  state.SetLabel("all five tables");
}
BENCHMARK(LoadOpeningTables)->Unit(benchmark::kMillisecond);

/// Every position of 10,000 random games of 20 to 140 half-moves.
const std::vector<rules::Position>& GamePositions() {
  // Built once from a fixed seed, so repeated runs look up the same positions. Each position is
  // stored after its move is played, which leaves the starting position out.
  static const std::vector<rules::Position> positions = [] {
    std::vector<rules::Position> all;
    std::mt19937 random(20261215);
    for (int g = 0; g < 10000; ++g) {
      const pgn::Game game = RandomGame(random, 20 + static_cast<int>(random() % 121));
      rules::Position position = game.Start.Position;
      for (const rules::Move& move : game.Moves) {
        rules::Play(position, move);
        all.push_back(position);
      }
    }
    return all;
  }();
  return positions;
}

void NameAfterEachMove(benchmark::State& state) {
  std::string error;
  const openings::Book book = LoadBook(error);
  const std::vector<rules::Position>& positions = GamePositions();
  std::size_t named = 0;
  for (auto _ : state) {
    // Summing the hits uses the result of every lookup, so the compiler cannot drop the calls.
    for (const rules::Position& position : positions) named += book.Find(position) != nullptr;
  }
  benchmark::DoNotOptimize(named);
  // The rate is positions per second and kInvert turns it into seconds per position: 800,000
  // positions in 0.4 s give 0.5 microseconds.
  state.counters["per_move"] =
      benchmark::Counter(static_cast<double>(positions.size()),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(NameAfterEachMove)->Unit(benchmark::kMillisecond);

void MoveListInAlgebraicNotation(benchmark::State& state) {
  TChessGame board;
  PlayRandomGame(board, static_cast<int>(state.range(0)), 7);
  // The divisor is the number of lines the list really has, since a random game may end before the
  // length asked for.
  const std::size_t halfMoves = movetext::Lines(board, std::nullopt, 1).size();
  for (auto _ : state) benchmark::DoNotOptimize(movetext::Lines(board, san::Letters::Portuguese, 1));
  state.counters["half_moves"] = static_cast<double>(halfMoves);
  state.counters["per_move"] =
      benchmark::Counter(static_cast<double>(halfMoves),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(MoveListInAlgebraicNotation)->Arg(40)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
