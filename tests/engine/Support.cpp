#include "Support.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <thread>

#include "Fen.h"

namespace engine::testing {

rules::Setup SetupOf(const std::string& fen) {
  // The engine's tests also set up positions that cannot arise in play (a pawn on the last
  // rank, a king that can be taken): only a text that is not FEN at all is a fault here.
  const fen::ReadResult read = fen::Read(fen);
  if (read.Kind != fen::Fault::None && read.Kind != fen::Fault::Impossible) {
    std::cerr << "bad FEN in test data: " << fen << "\n";
    std::abort();
  }
  return read.Setup;
}

std::size_t ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  std::size_t size = 0;
  std::size_t resident = 0;
  statm >> size >> resident;
  return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

int ProcessThreads() {
  // A thread checker starts a thread of its own with the program's first other thread: one
  // made and ended here has it counted in every answer, the first one included.
  std::thread([] {}).join();
  const auto tasks = std::filesystem::directory_iterator("/proc/self/task");
  return static_cast<int>(std::distance(begin(tasks), end(tasks)));
}

std::unique_ptr<TEngine> NewEngine() { return std::make_unique<TEngine>(); }

std::unique_ptr<TEngine> EngineAt(const std::string& fen) { return engine::EngineAt(SetupOf(fen)); }

SearchOutcome SearchFresh(const std::string& fen, int depth) {
  const rules::Setup setup = SetupOf(fen);
  auto engine = NewEngine();
  const std::atomic<bool> stop{false};
  engine->ChooseMove(setup, depth, stop);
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
