#pragma once
// What the timed search remembers of positions it has searched: the best move and a score with
// the depth it was searched to and whether it is exact or a bound. One entry per slot, the slot
// chosen by the position key; a newer or deeper result replaces an older one.
//
// The table is allocated when it is made or resized, never while searching.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "SearchLimits.h"
#include "Types.h"

namespace engine {

inline constexpr int kDefaultHashMegabytes = 16;
inline constexpr int kMinHashMegabytes = 1;
inline constexpr int kMaxHashMegabytes = 1024;

enum class Bound : std::uint8_t { None, Upper, Lower, Exact };

/// The slot is chosen by the key's low bits, the entry tells positions apart by its high half.
struct TableEntry {
  std::uint32_t check = 0;
  Move move;
  std::int16_t score = 0;
  std::int8_t depth = 0;
  Bound bound = Bound::None;
  std::uint8_t generation = 0;
};
static_assert(sizeof(TableEntry) == 16);

class TranspositionTable {
 public:
  /// Megabytes are clamped to kMinHashMegabytes..kMaxHashMegabytes.
  explicit TranspositionTable(int megabytes);

  /// Allocates the table anew, empty.
  void Resize(int megabytes);
  void Clear();
  /// Called once per search: older entries give way to the new search's first.
  void NewSearch() { ++generation_; }

  /// The entry of the position, or nullptr.
  const TableEntry* Find(PositionKey key) const {
    const TableEntry& entry = entries_[key & mask_];
    return entry.check == Check(key) && entry.bound != Bound::None ? &entry : nullptr;
  }
  void Store(PositionKey key, Move move, int score, int depth, Bound bound);

  std::size_t Size() const { return mask_ + 1; }

 private:
  static std::uint32_t Check(PositionKey key) { return static_cast<std::uint32_t>(key >> 32); }

  std::unique_ptr<TableEntry[]> entries_;
  std::size_t mask_ = 0;
  std::uint8_t generation_ = 0;
};

}  // namespace engine
