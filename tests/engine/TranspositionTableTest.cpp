// The timed search's table: it keeps what it is told until it is emptied, and its memory is
// only taken where entries are stored, so a large table, and engines that never search, cost
// no memory, and emptying a table writes nothing.

#include <memory>
#include <optional>
#include <vector>

#include "Support.h"
#include "TranspositionTable.h"

namespace engine::testing {
namespace {

constexpr PositionKey kKey = 0x0123456789ABCDEFull;
const Move kMove = Move::Make(12, 28, 0, 0);

TEST(TranspositionTable, KeepsAnEntryFromSearchToSearchUntilEmptied) {
  TranspositionTable table(1);
  EXPECT_EQ(table.Find(kKey), std::nullopt);
  table.NewSearch();
  table.Store(kKey, kMove, 35, 4, Bound::Exact);
  table.NewSearch();
  const std::optional<TableEntry> kept = table.Find(kKey);
  ASSERT_TRUE(kept.has_value());
  EXPECT_EQ(kept->move, kMove);
  EXPECT_EQ(kept->score, 35);
  EXPECT_EQ(kept->depth, 4);
  // Another position in the same slot is not this one.
  EXPECT_EQ(table.Find(kKey ^ (PositionKey{1} << 40)), std::nullopt);

  table.Clear();
  EXPECT_EQ(table.Find(kKey), std::nullopt);
  // A result without a move for the position no longer brings back the move from before.
  table.Store(kKey, Move{}, -10, 1, Bound::Upper);
  ASSERT_TRUE(table.Find(kKey).has_value());
  EXPECT_EQ(table.Find(kKey)->move, Move{});

  table.Store(kKey, kMove, 35, 4, Bound::Exact);
  table.Resize(2);
  EXPECT_EQ(table.Find(kKey), std::nullopt);
}

constexpr std::size_t kMegabyte = std::size_t{1} << 20;

TEST(TableMemory, ALargeTableTakesMemoryOnlyWhereItIsWrittenAndIsEmptiedWithoutWriting) {
  const std::size_t before = ResidentBytes();
  ASSERT_GT(before, 0u) << "no /proc/self/statm";
  TranspositionTable table(256);
  EXPECT_LT(ResidentBytes(), before + 16 * kMegabyte);
  // A thousand entries touch at most a thousand pages.
  for (PositionKey key = 1; key <= 1000; ++key)
    table.Store(key * 0x9E3779B97F4A7C15ull, kMove, 0, 1, Bound::Exact);
  table.Clear();
  EXPECT_LT(ResidentBytes(), before + 16 * kMegabyte);
  EXPECT_EQ(table.Find(0x9E3779B97F4A7C15ull), std::nullopt);
}

TEST(TableMemory, EnginesThatNeverSearchTakeNoTableMemory) {
  const std::size_t before = ResidentBytes();
  std::vector<std::unique_ptr<TEngine>> engines;
  for (int i = 0; i < 4; ++i) engines.push_back(NewEngine());  // a table of kDefaultHashMegabytes each
  EXPECT_LT(ResidentBytes(), before + std::size_t{kDefaultHashMegabytes} * kMegabyte);
}

}  // namespace
}  // namespace engine::testing
