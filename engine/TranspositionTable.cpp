#include "TranspositionTable.h"

#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <new>

namespace engine {

namespace {

// Every bit of the first word counts in the fold: a torn pair almost never passes for whole.
std::uint32_t Fold(std::uint64_t data) { return static_cast<std::uint32_t>(data ^ (data >> 32)); }

std::uint64_t Load(std::uint64_t& word) {
  return std::atomic_ref<std::uint64_t>(word).load(std::memory_order_relaxed);
}

void Save(std::uint64_t& word, std::uint64_t value) {
  std::atomic_ref<std::uint64_t>(word).store(value, std::memory_order_relaxed);
}

}  // namespace

TranspositionTable::TranspositionTable(int megabytes) { Resize(megabytes); }

void TranspositionTable::Resize(int megabytes) {
  const std::size_t bytes =
      static_cast<std::size_t>(std::clamp(megabytes, kMinHashMegabytes, kMaxHashMegabytes)) << 20;
  std::size_t entries = std::bit_floor(bytes / sizeof(Slot));
  // The old table goes first: the two never take memory together.
  slots_.reset();
  // Straight from the system, not from the heap: the pages come zero (empty entries) and are
  // only touched when the search first stores into them. A heap may reuse freed memory for a
  // block this size and write zeros over all of it.
  const auto map = [](std::size_t size) {
    return mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  };
  void* memory = nullptr;
  while ((memory = map(entries * sizeof(Slot))) == MAP_FAILED) {
    if (entries * sizeof(Slot) <= (std::size_t{kMinHashMegabytes} << 20)) throw std::bad_alloc();
    entries /= 2;
  }
  slots_ = std::unique_ptr<Slot[], Release>(static_cast<Slot*>(memory), Release{entries * sizeof(Slot)});
  mask_ = entries - 1;
}

void TranspositionTable::Release::operator()(Slot* slots) const { munmap(slots, bytes); }

TableEntry TranspositionTable::Read(Slot& slot) {
  const std::uint64_t data = Load(slot.data);
  const std::uint64_t stamp = Load(slot.stamp);
  TableEntry entry;
  entry.check = static_cast<std::uint32_t>(stamp >> 32) ^ Fold(data);
  entry.move = Move{static_cast<std::uint32_t>(data)};
  entry.score = static_cast<std::int16_t>(data >> 32);
  entry.depth = static_cast<std::int8_t>(data >> 48);
  entry.bound = static_cast<Bound>(data >> 56);
  entry.generation = static_cast<std::uint32_t>(stamp);
  return entry;
}

void TranspositionTable::Write(Slot& slot, const TableEntry& entry) {
  const std::uint64_t data = entry.move.value | std::uint64_t{static_cast<std::uint16_t>(entry.score)} << 32 |
                             std::uint64_t{static_cast<std::uint8_t>(entry.depth)} << 48 |
                             std::uint64_t{static_cast<std::uint8_t>(entry.bound)} << 56;
  Save(slot.data, data);
  Save(slot.stamp, std::uint64_t{entry.check ^ Fold(data)} << 32 | entry.generation);
}

void TranspositionTable::Store(PositionKey key, Move move, int score, int depth, Bound bound) {
  Slot& slot = slots_[key & mask_];
  const TableEntry entry = Read(slot);
  const std::uint32_t generation = generation_.load(std::memory_order_relaxed);
  // Another position's entry from this search and deeper stays; the same position keeps its
  // move when the new result has none.
  const bool same = entry.check == Check(key) && Live(entry);
  if (!same && entry.generation == generation && entry.depth > depth) return;
  if (same && move == Move{}) move = entry.move;
  Write(slot, TableEntry{Check(key), move, static_cast<std::int16_t>(score), static_cast<std::int8_t>(depth),
                         bound, generation});
}

}  // namespace engine
