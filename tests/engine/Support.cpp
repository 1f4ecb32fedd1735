#include "Support.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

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
  std::string error;
  std::unique_ptr<TEngine> made = engine::EngineAt(fen, error);
  if (!made) {
    std::cerr << "bad FEN in test data: " << fen << " (" << error << ")\n";
    std::abort();
  }
  return made;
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

std::vector<RecordedSearch> ReadRecordedSignature() {
  std::ifstream in(GoldenPath("search_signature.txt"));
  if (!in) {
    std::cerr << "cannot read the recorded signature\n";
    std::abort();
  }
  std::vector<RecordedSearch> rows;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    RecordedSearch row;
    fields >> row.name >> row.depth >> row.outcome.move >> row.outcome.score >> row.outcome.nodes;
    rows.push_back(row);
  }
  return rows;
}

}  // namespace engine::testing
