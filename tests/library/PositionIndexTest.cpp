// The index's parts without a database: position keys made move by move against keys made
// afresh, moves in two bytes, and blocks of entries written and read back.

#include <gtest/gtest.h>

#include <random>

#include "PositionIndex.h"
#include "RandomGames.h"

namespace {

using library::IndexEntry;

TEST(PositionKeyTest, KeysFollowingTheMovesEqualKeysMadeAfresh) {
  // Random games lean towards castling, en passant, promotions and checks.
  std::mt19937 random(7);
  for (int g = 0; g < 200; ++g) {
    pgn::Game game = RandomGame(random, 150);
    const library::Replay replay = library::ReplayOf(game);
    ASSERT_EQ(replay.Keys.size(), game.Moves.size() + 1);
    for (std::size_t i = 0; i <= game.Moves.size(); ++i)
      ASSERT_EQ(replay.Keys[i], library::KeyOf(pgn::SetupAfter(game, i).Position))
          << "game " << g << " ply " << i;
    // Every move back from its code, promotions to every piece included.
    EXPECT_EQ(library::DecodeMoves(library::EncodeMoves(game.Moves)), game.Moves);
  }
}

TEST(PositionKeyTest, SideToMoveCastlingAndCapturableEnPassantMakeOtherKeys) {
  rules::Position position = rules::InitialPosition();
  rules::Position other = position;
  other.WhiteToMove = false;
  EXPECT_NE(library::KeyOf(position), library::KeyOf(other));
  other = position;
  other.Castling.Exclude(CanStillCastle::BlackQueenSide);
  EXPECT_NE(library::KeyOf(position), library::KeyOf(other));
  other = position;
  other.EnPassant = Square::E3;  // no pawn can take there: the same position
  EXPECT_EQ(library::KeyOf(position), library::KeyOf(other));
}

TEST(IndexBlockTest, EntriesComeBackFromTheirBlocksAndADamagedBlobGivesThoseBeforeTheDamage) {
  std::vector<IndexEntry> entries;
  std::mt19937_64 random(11);
  for (std::uint32_t game = 1; game <= 300; ++game)
    entries.push_back({42, game, IndexEntry::Pack(0x1234, library::Result::Draw, 2400)});
  for (int i = 0; i < 300; ++i)
    entries.push_back(
        {random(), static_cast<std::uint32_t>(random()), static_cast<std::uint32_t>(random() >> 35)});
  entries.push_back({~library::PositionKey{0}, UINT32_MAX, UINT32_MAX >> 3});
  std::sort(entries.begin(), entries.end(), library::Before);

  // Cut into blocks of at most 2000 bytes, each read back on its own.
  const std::vector<library::EncodedBlock> blocks = library::EncodeBlocks(entries, 2000);
  std::vector<IndexEntry> read;
  for (const library::EncodedBlock& block : blocks) {
    EXPECT_LE(block.Blob.size(), 2000u);
    EXPECT_EQ(block.First, read.size());
    const std::vector<IndexEntry> part = library::DecodeBlock(block.Blob);
    read.insert(read.end(), part.begin(), part.end());
  }
  EXPECT_GT(blocks.size(), 2u);
  EXPECT_EQ(read, entries);

  const std::string blob = library::EncodeBlocks(entries, SIZE_MAX).front().Blob;
  for (std::size_t cut = 0; cut < blob.size(); cut += 7) {
    const std::vector<IndexEntry> prefix = library::DecodeBlock(std::string_view(blob).substr(0, cut));
    ASSERT_LE(prefix.size(), entries.size());
    EXPECT_TRUE(std::equal(prefix.begin(), prefix.end(), entries.begin())) << cut;
  }
}

}  // namespace
