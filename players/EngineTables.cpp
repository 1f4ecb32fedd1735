/*
 * Keeps one weak reference per service, so engines share a table without this code keeping it
 * alive, and works out how many threads a search may take.
 */
#include "EngineTables.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <thread>

std::shared_ptr<engine::TranspositionTable> ServiceTable(EngineService service) {
  static std::mutex lock;
  static std::array<std::weak_ptr<engine::TranspositionTable>, 3> tables;
  const std::lock_guard<std::mutex> guard(lock);
  std::weak_ptr<engine::TranspositionTable>& kept = tables.at(static_cast<std::size_t>(service));
  std::shared_ptr<engine::TranspositionTable> table = kept.lock();
  if (!table) {
    table = std::make_shared<engine::TranspositionTable>(engine::kDefaultHashMegabytes);
    kept = table;
  }
  return table;
}

int HelperThreads(bool computerPlays) {
  if (computerPlays) return 1;
  // hardware_concurrency may return 0 when the count is unknown; the floor turns that -1 into 1.
  // Eight cores give 7.
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()) - 1);
}
