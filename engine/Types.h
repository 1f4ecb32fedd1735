#pragma once
// Codes, limits and the move value of the thinking engine's own board.
//
// Engine index: 0..63 in square-number order minus one (0 is a8, 7 is h8, 56 is a1, 63 is h1).
// One step towards rank 1 is +8, towards rank 8 is -8; file = index % 8 (0 is the a-file).

#include <cstdint>
#include <optional>

namespace engine {

// Colour codes.
inline constexpr int White = 0;
inline constexpr int Black = 1;
// Piece codes. Empty (6) is shared by the colour and the piece codes.
inline constexpr int Pawn = 0;
inline constexpr int Knight = 1;
inline constexpr int Bishop = 2;
inline constexpr int Rook = 3;
inline constexpr int Queen = 4;
inline constexpr int King = 5;
inline constexpr int Empty = 6;

// The search depths the engine accepts, in deepening iterations (the levels use 1..8).
inline constexpr int kMinSearchDepth = 1;
inline constexpr int kMaxSearchDepth = 8;

// Fixed capacities of the working arrays; the search never goes past them (see Search.cpp).
inline constexpr int kMaxPly = 64;
inline constexpr int kMoveStackSize = 4096;
inline constexpr int kBoardSize = 64;

// Window bounds and the mate score: a side mated at ply p scores p - kMateScore.
inline constexpr int kInfinity = 10000;
inline constexpr int kMateScore = 10000;
/// Any score at least this far from zero is a mate score (mates happen within kMaxPly plies).
inline constexpr int kMateThreshold = kMateScore - kMaxPly;

/// The moves to mate a mate score stands for, negative when the side to move is mated; nothing
/// for a score that is no mate.
constexpr std::optional<int> MateMoves(int score) {
  if (score >= kMateThreshold) return (kMateScore - score + 1) / 2;
  if (score <= -kMateThreshold) return -(kMateScore + score) / 2;
  return std::nullopt;
}

// Flag bits of a move.
inline constexpr std::uint8_t Capture = 1;
inline constexpr std::uint8_t Castling = 2;
inline constexpr std::uint8_t EnPassantCapture = 4;
inline constexpr std::uint8_t DoubleStep = 8;
inline constexpr std::uint8_t PawnMove = 16;
inline constexpr std::uint8_t Promotion = 32;

/// A move is one 32-bit value, four bytes from the lowest: from-index, to-index, promotion
/// piece (0 none, 1 knight .. 4 queen), flags. It is stored, copied and compared whole.
struct Move {
  std::uint32_t value = 0;

  static constexpr Move Make(int from, int to, int promotion, int flags) {
    return Move{static_cast<std::uint32_t>(from) | (static_cast<std::uint32_t>(to) << 8) |
                (static_cast<std::uint32_t>(promotion) << 16) | (static_cast<std::uint32_t>(flags) << 24)};
  }
  constexpr int From() const { return static_cast<int>(value & 0xFF); }
  constexpr int To() const { return static_cast<int>((value >> 8) & 0xFF); }
  constexpr int PromotionPiece() const { return static_cast<int>((value >> 16) & 0xFF); }
  constexpr int Flags() const { return static_cast<int>(value >> 24); }
  constexpr bool Has(std::uint8_t flag) const { return (Flags() & flag) != 0; }
  /// From- and to-index alone, as the line-following comparison uses them.
  constexpr std::uint32_t Squares() const { return value & 0xFFFF; }
  constexpr bool operator==(const Move&) const = default;
};
static_assert(sizeof(Move) == 4);
static_assert(Move::Make(12, 28, 0, 24).From() == 12 && Move::Make(12, 28, 0, 24).To() == 28);
static_assert(Move::Make(9, 2, 4, 49).PromotionPiece() == 4 && Move::Make(9, 2, 4, 49).Flags() == 49);

/// One entry of the move stack: the move and its ordering score.
struct MoveEntry {
  Move move;
  std::int32_t score = 0;
};

/// What DoMove saves to take the move back exactly.
struct UndoEntry {
  Move move;
  std::int32_t captured = Empty;  // piece code on the to-index before the move (Empty for en passant)
  std::int32_t castle = 0;
  std::int32_t epSquare = -1;
  std::int32_t fifty = 0;
};

/// File 0..7 (a..h) and row 0..7 (row 0 is rank 8) of an engine index.
constexpr int FileOfIndex(int index) { return index & 7; }
constexpr int RowOfIndex(int index) { return index >> 3; }

}  // namespace engine
