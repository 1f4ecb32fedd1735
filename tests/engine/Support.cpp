#include "Support.h"

#include <cstdlib>
#include <fstream>
#include <iostream>

namespace engine::testing {

PositionSetup SetupOf(const std::string& fen) {
  std::string error;
  const std::optional<PositionSetup> setup = ParseFen(fen, error);
  if (!setup) {
    std::cerr << "bad FEN in test data: " << fen << " (" << error << ")\n";
    std::abort();
  }
  return *setup;
}

std::unique_ptr<TEngine> NewEngine() { return std::make_unique<TEngine>(); }

std::unique_ptr<TEngine> EngineAt(const std::string& fen) {
  const PositionSetup setup = SetupOf(fen);
  auto engine = NewEngine();
  engine->CopyPosition(setup.board.data(), setup.whiteToMove, setup.castling, setup.enPassant);
  return engine;
}

std::vector<NamedPosition> ReadPositions(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    std::cerr << "cannot read " << path << "\n";
    std::abort();
  }
  std::vector<NamedPosition> rows;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    const std::size_t cut = line.find(';');
    rows.push_back({line.substr(0, cut), line.substr(cut + 1)});
  }
  return rows;
}

SearchOutcome SearchFresh(const std::string& fen, int depth) {
  const PositionSetup setup = SetupOf(fen);
  auto engine = NewEngine();
  const std::atomic<bool> stop{false};
  engine->ChooseMove(setup.board.data(), setup.whiteToMove, setup.castling, setup.enPassant, depth, stop);
  return {MoveText(engine->ChosenMove()), engine->RootScore(), engine->Nodes()};
}

std::string GoldenPath(const std::string& file) {
  return std::string(ZARQUEL_ENGINE_GOLDEN_DIR) + "/" + file;
}

}  // namespace engine::testing
