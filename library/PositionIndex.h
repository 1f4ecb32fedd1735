#pragma once
// The library's index of positions: a 64-bit key for every position (the pieces, the side to
// move, the castling rights and the en passant square when a pawn can really take there, so
// that move orders reaching the same position meet), the compact two-byte form of a move, and
// the blocks the index keeps its entries in.
//
// One entry a game and position (the first time the game reached it) holds what the explorer
// needs without reading the game: the move played next, the game's result and the mover's
// rating. Entries are kept in blocks of several hundred, sorted by key and game, each stored as
// one blob of variable-length numbers (about ten bytes an entry): a position reached in every
// game (the initial one) is a run of blocks, and a rare one is a few bytes of one block. A row a
// position would cost more than twice the room and several times the time to write.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "MoveRules.h"
#include "Pgn.h"

namespace library {

using PositionKey = std::uint64_t;

/// The key of a position: equal for equal positions, whatever the moves that led there.
PositionKey KeyOf(const rules::Position& position);

/// A move in two bytes: from (6 bits), to (6 bits), the promotion (3 bits: none, N, B, R, Q).
/// 0 is no move, since no move goes from a square to itself.
using MoveCode = std::uint16_t;
MoveCode CodeOf(const rules::Move& move);
rules::Move MoveOf(MoveCode code);

/// The moves of a game, two bytes each, and back; a damaged form gives the moves up to the
/// damage.
std::string EncodeMoves(const std::vector<rules::Move>& moves);
std::vector<rules::Move> DecodeMoves(std::string_view bytes);

/// A game's result as the index and the list keep it.
enum class Result : std::uint8_t { Unknown, WhiteWon, Draw, BlackWon };
Result ResultOf(std::string_view token);
std::string_view TokenOf(Result result);

/// The highest rating an entry holds; higher ones are kept as this.
inline constexpr int kMaxEntryRating = 4095;

struct IndexEntry {
  PositionKey Key = 0;
  std::uint32_t Game = 0;
  /// The move played next (MoveCode, 0 after the last move), the result (2 bits above it) and
  /// the mover's rating (12 bits above that, 0 when unknown).
  std::uint32_t Data = 0;

  static std::uint32_t Pack(MoveCode next, Result result, int moverRating);
  MoveCode Next() const { return static_cast<MoveCode>(Data & 0x7FFF); }
  library::Result GameResult() const { return static_cast<library::Result>((Data >> 15) & 3); }
  int MoverRating() const { return static_cast<int>(Data >> 17); }
  bool operator==(const IndexEntry&) const = default;
};

/// The order of the index: by key, then by game.
inline bool Before(const IndexEntry& a, const IndexEntry& b) {
  return a.Key != b.Key ? a.Key < b.Key : a.Game < b.Game;
}

/// The ratings of a game's players, 0 when unknown.
struct Ratings {
  int White = 0;
  int Black = 0;
};

/// The positions of a game from its start to its end.
struct Replay {
  std::vector<PositionKey> Keys;  // one more than the moves: the start, then after each move
  rules::Position Final;
  bool WhiteStarts = true;
};
Replay ReplayOf(const pgn::Game& game);

/// The index entries of a game: every position of its replay, each once (a position reached
/// again keeps the move first played from it), sorted by Before.
std::vector<IndexEntry> EntriesOf(const Replay& replay, const std::vector<rules::Move>& moves,
                                  std::uint32_t id, Result result, Ratings ratings);

/// A block's blob stays within this, so that a block written full fills a database page of
/// 8 KiB by itself.
inline constexpr std::size_t kBlockBytes = 8000;

struct EncodedBlock {
  std::size_t First = 0;  // the index of its first entry
  std::string Blob;
};

/// Entries sorted by Before, as the blobs of blocks cut one after the other when the next entry
/// would take a blob beyond `maxBytes`.
std::vector<EncodedBlock> EncodeBlocks(std::span<const IndexEntry> entries,
                                       std::size_t maxBytes = kBlockBytes);
/// The entries of a block's blob; a damaged blob gives the entries before the damage.
std::vector<IndexEntry> DecodeBlock(std::string_view blob);

}  // namespace library
