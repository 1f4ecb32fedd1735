#include "TranspositionTable.h"

#include <algorithm>
#include <bit>

namespace engine {

TranspositionTable::TranspositionTable(int megabytes) { Resize(megabytes); }

void TranspositionTable::Resize(int megabytes) {
  const std::size_t bytes =
      static_cast<std::size_t>(std::clamp(megabytes, kMinHashMegabytes, kMaxHashMegabytes)) << 20;
  const std::size_t entries = std::bit_floor(bytes / sizeof(TableEntry));
  entries_ = std::make_unique<TableEntry[]>(entries);
  mask_ = entries - 1;
}

void TranspositionTable::Clear() { std::fill(entries_.get(), entries_.get() + Size(), TableEntry{}); }

void TranspositionTable::Store(PositionKey key, Move move, int score, int depth, Bound bound) {
  TableEntry& entry = entries_[key & mask_];
  // Another position's entry from this search and deeper stays; the same position keeps its
  // move when the new result has none.
  const bool same = entry.check == Check(key);
  if (!same && entry.generation == generation_ && entry.depth > depth) return;
  if (same && move == Move{}) move = entry.move;
  entry =
      TableEntry{Check(key), move,       static_cast<std::int16_t>(score), static_cast<std::int8_t>(depth),
                 bound,      generation_};
}

}  // namespace engine
