#include "TranspositionTable.h"

#include <sys/mman.h>

#include <algorithm>
#include <bit>
#include <new>

namespace engine {

TranspositionTable::TranspositionTable(int megabytes) { Resize(megabytes); }

void TranspositionTable::Resize(int megabytes) {
  const std::size_t bytes =
      static_cast<std::size_t>(std::clamp(megabytes, kMinHashMegabytes, kMaxHashMegabytes)) << 20;
  std::size_t entries = std::bit_floor(bytes / sizeof(TableEntry));
  // The old table goes first: the two never take memory together.
  entries_.reset();
  // Straight from the system, not from the heap: the pages come zero (empty entries) and are
  // only touched when the search first stores into them. A heap may reuse freed memory for a
  // block this size and write zeros over all of it.
  const auto map = [](std::size_t size) {
    return mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  };
  void* memory = nullptr;
  while ((memory = map(entries * sizeof(TableEntry))) == MAP_FAILED) {
    if (entries * sizeof(TableEntry) <= (std::size_t{kMinHashMegabytes} << 20)) throw std::bad_alloc();
    entries /= 2;
  }
  entries_ = std::unique_ptr<TableEntry[], Release>(static_cast<TableEntry*>(memory),
                                                    Release{entries * sizeof(TableEntry)});
  mask_ = entries - 1;
}

void TranspositionTable::Release::operator()(TableEntry* entries) const { munmap(entries, bytes); }

void TranspositionTable::Store(PositionKey key, Move move, int score, int depth, Bound bound) {
  TableEntry& entry = entries_[key & mask_];
  // Another position's entry from this search and deeper stays; the same position keeps its
  // move when the new result has none.
  const bool same = entry.check == Check(key) && Live(entry);
  if (!same && entry.generation == generation_ && entry.depth > depth) return;
  if (same && move == Move{}) move = entry.move;
  entry =
      TableEntry{Check(key), move,       static_cast<std::int16_t>(score), static_cast<std::int8_t>(depth),
                 bound,      generation_};
}

}  // namespace engine
