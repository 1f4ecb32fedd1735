#pragma once
// Squares of the board and the small functions every part of the program uses on them.
//
// Numbering: 0 is None, 1 is a8 ... 8 is h8, 9 is a7 ... 57 is a1 ... 64 is h1
// (rank 8 first, file a first). Files and ranks run 1..8 as in chess.
// The engine numbers the same squares 0..63 (square number - 1).

#include <cstdint>

#include "FlagSet.h"

enum class Square : std::uint8_t {
  // clang-format off
  None,
  A8, B8, C8, D8, E8, F8, G8, H8,
  A7, B7, C7, D7, E7, F7, G7, H7,
  A6, B6, C6, D6, E6, F6, G6, H6,
  A5, B5, C5, D5, E5, F5, G5, H5,
  A4, B4, C4, D4, E4, F4, G4, H4,
  A3, B3, C3, D3, E3, F3, G3, H3,
  A2, B2, C2, D2, E2, F2, G2, H2,
  A1, B1, C1, D1, E1, F1, G1, H1,
  // clang-format on
};

inline constexpr int kSquareCount = 64;

/// The square number 0..64 of a square.
constexpr int SquareNumber(Square s) { return static_cast<int>(s); }

/// The square with number n; any n outside 1..64 gives None.
constexpr Square SquareFromNumber(int n) {
  return (n >= 1 && n <= kSquareCount) ? static_cast<Square>(n) : Square::None;
}

/// File 1..8 (a..h) of a square 1..64.
constexpr int FileOf(Square s) { return (SquareNumber(s) - 1) % 8 + 1; }

/// Rank 1..8 of a square 1..64.
constexpr int RankOf(Square s) { return 8 - (SquareNumber(s) - 1) / 8; }

/// The square on a file and rank; None when either lies outside 1..8, so that every
/// step off the board ends on None.
constexpr Square SquareAt(int file, int rank) {
  return (file >= 1 && file <= 8 && rank >= 1 && rank <= 8) ? static_cast<Square>((8 - rank) * 8 + file)
                                                            : Square::None;
}

/// a8 and h1 are light, a1 and h8 dark.
constexpr bool IsLightSquare(Square s) {
  const int n = SquareNumber(s) - 1;
  return n % 2 == (n / 8) % 2;
}

static_assert(SquareNumber(Square::E1) == 61 && SquareNumber(Square::H1) == 64);
static_assert(SquareAt(5, 1) == Square::E1 && SquareAt(0, 5) == Square::None);
static_assert(FileOf(Square::E1) == 5 && RankOf(Square::E1) == 1);
static_assert(IsLightSquare(Square::A8) && IsLightSquare(Square::H1) && !IsLightSquare(Square::A1));

/// Castling rights: a one-byte set of these members.
enum class CanStillCastle : std::uint8_t { WhiteKingSide, WhiteQueenSide, BlackKingSide, BlackQueenSide };

/// Bit 0 WhiteKingSide (1), bit 1 WhiteQueenSide (2), bit 2 BlackKingSide (4), bit 3 BlackQueenSide (8).
using CastleSet = FlagSet<CanStillCastle, 4>;

static_assert(sizeof(CastleSet) == 1);
