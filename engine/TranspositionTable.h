#pragma once
// What the timed search remembers of positions it has searched: the best move and a score with
// the depth it was searched to and whether it is exact or a bound. One entry per slot, the slot
// chosen by the position key; a newer or deeper result replaces an older one.
//
// The table is allocated when it is made or resized, never while searching. Its memory comes
// zero-filled and untouched from the system, and a page is only touched when the search first
// stores into it: a large table costs neither time nor memory until it is used, and several
// engines with tables they never search cost almost nothing. Emptying the table moves a
// generation mark instead of writing every entry, so a new game or rating empties even the
// largest table at once.
//
// Several threads may search with one table at once (the helpers of a parallel search, or two
// engines of one service that lends them its table). Each entry is two 64-bit words read and
// written one at a time without a lock; the second word's check is folded with the first, so
// an entry half written by one thread while another reads it reads as another position's and
// is not used. Resize and Clear belong between searches, when no engine uses the table.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "SearchLimits.h"
#include "Types.h"

namespace engine {

inline constexpr int kDefaultHashMegabytes = 16;
inline constexpr int kMinHashMegabytes = 1;
inline constexpr int kMaxHashMegabytes = 1024;

enum class Bound : std::uint8_t { None, Upper, Lower, Exact };

/// What the table keeps of a position. The slot is chosen by the key's low bits, the entry
/// tells positions apart by its high half. All zeros is an empty entry.
struct TableEntry {
  std::uint32_t check = 0;
  Move move;
  std::int16_t score = 0;
  std::int8_t depth = 0;
  Bound bound = Bound::None;
  std::uint32_t generation = 0;  // the search that stored it
};
static_assert(sizeof(TableEntry) == 16);

class TranspositionTable {
 public:
  /// Megabytes are clamped to kMinHashMegabytes..kMaxHashMegabytes.
  explicit TranspositionTable(int megabytes);

  /// Allocates the table anew, empty. When the system cannot give that much memory, the
  /// table is halved until it can.
  void Resize(int megabytes);
  /// Empties the table: no entry stored before is found again.
  void Clear() {
    const std::uint32_t next = generation_.load(std::memory_order_relaxed) + 1;
    generation_.store(next, std::memory_order_relaxed);
    firstLive_.store(next, std::memory_order_relaxed);
  }
  /// Called once per search: older entries give way to the new search's first.
  void NewSearch() { generation_.fetch_add(1, std::memory_order_relaxed); }

  /// The entry of the position, if the table keeps one.
  std::optional<TableEntry> Find(PositionKey key) const {
    const TableEntry entry = Read(slots_[key & mask_]);
    if (entry.check != Check(key) || !Live(entry)) return std::nullopt;
    return entry;
  }
  void Store(PositionKey key, Move move, int score, int depth, Bound bound);

  /// Entries (a power of two).
  std::size_t Size() const { return mask_ + 1; }

 private:
  /// An entry as two words: the move, score, depth and bound; then the check, folded with the
  /// first word, above the generation.
  struct Slot {
    std::uint64_t data;
    std::uint64_t stamp;
  };
  static_assert(sizeof(Slot) == sizeof(TableEntry));

  static std::uint32_t Check(PositionKey key) { return static_cast<std::uint32_t>(key >> 32); }
  static TableEntry Read(Slot& slot);
  static void Write(Slot& slot, const TableEntry& entry);
  /// Stored, and since the table was last emptied.
  bool Live(const TableEntry& entry) const {
    return entry.bound != Bound::None && entry.generation >= firstLive_.load(std::memory_order_relaxed);
  }

  /// Gives the table's memory back to the system.
  struct Release {
    std::size_t bytes;
    void operator()(Slot* slots) const;
  };
  std::unique_ptr<Slot[], Release> slots_;
  std::size_t mask_ = 0;
  // Searches counted since the table was made (32 bits: never wrapping in any session), and the
  // first of them whose entries count. Atomic only because engines sharing the table start
  // their searches independently.
  std::atomic<std::uint32_t> generation_{0};
  std::atomic<std::uint32_t> firstLive_{0};
};

}  // namespace engine
