#pragma once
// Constant tables of the engine: the 10x12 frame the generator walks, the piece steps, the
// castling masks, and the evaluation's material values and grids. All are built at compile
// time, so "loading" them costs nothing when an engine object is constructed.

#include <array>

#include "Types.h"

namespace engine {

// The 10x12 frame: the board (engine indices) in rows 2..9, columns 1..8, surrounded by a
// border of -1 two rows deep above and below and one column wide at each side, so that any
// single step of any piece from a board square lands either on the board or on -1.
//
//    -1 -1 -1 -1 -1 -1 -1 -1 -1 -1
//    -1 -1 -1 -1 -1 -1 -1 -1 -1 -1
//    -1  0  1  2  3  4  5  6  7 -1     rank 8
//    ...
//    -1 56 57 58 59 60 61 62 63 -1     rank 1
//    -1 -1 -1 -1 -1 -1 -1 -1 -1 -1
//    -1 -1 -1 -1 -1 -1 -1 -1 -1 -1
inline constexpr int kFrameSize = 120;

inline constexpr std::array<int, kFrameSize> Mailbox = [] {
  std::array<int, kFrameSize> frame{};
  for (int r = 0; r < 12; ++r) {
    for (int c = 0; c < 10; ++c) {
      frame[r * 10 + c] = (r >= 2 && r <= 9 && c >= 1 && c <= 8) ? (r - 2) * 8 + (c - 1) : -1;
    }
  }
  return frame;
}();

inline constexpr std::array<int, kBoardSize> MailboxIndex = [] {
  std::array<int, kBoardSize> where{};
  for (int i = 0; i < kBoardSize; ++i) where[i] = 21 + 10 * (i / 8) + (i % 8);
  return where;
}();

static_assert(MailboxIndex[0] == 21 && MailboxIndex[7] == 28 && MailboxIndex[56] == 91 &&
              MailboxIndex[63] == 98);
static_assert(Mailbox[21] == 0 && Mailbox[98] == 63 && Mailbox[20] == -1 && Mailbox[29] == -1);

// Steps of each piece code in the frame, in the order the generator tries them. Bishops,
// rooks and queens repeat their steps until blocked; knights and kings take one.
inline constexpr std::array<int, 6> OffsetCount = {0, 8, 4, 4, 8, 8};
// clang-format off
inline constexpr int Offsets[6][8] = {
    {0, 0, 0, 0, 0, 0, 0, 0},                  // pawn: handled apart
    {-21, -19, -12, -8, 8, 12, 19, 21},        // knight
    {-11, -9, 9, 11, 0, 0, 0, 0},              // bishop
    {-10, -1, 1, 10, 0, 0, 0, 0},              // rook
    {-11, -10, -9, -1, 1, 9, 10, 11},          // queen
    {-11, -10, -9, -1, 1, 9, 10, 11},          // king
};
// clang-format on

// Castling rights kept when a move leaves from or arrives on an index: moving the king or a
// rook, or capturing on a rook's corner, clears the rights that piece carried.
inline constexpr std::array<int, kBoardSize> CastleMask = [] {
  std::array<int, kBoardSize> mask{};
  for (int& m : mask) m = 15;
  mask[0] = 7;    // a8: black queen side
  mask[4] = 3;    // e8: both black rights
  mask[7] = 11;   // h8: black king side
  mask[56] = 13;  // a1: white queen side
  mask[60] = 12;  // e1: both white rights
  mask[63] = 14;  // h1: white king side
  return mask;
}();

// Castling-right bits of the engine board.
inline constexpr int kWhiteKingSide = 1;
inline constexpr int kWhiteQueenSide = 2;
inline constexpr int kBlackKingSide = 4;
inline constexpr int kBlackQueenSide = 8;

// ---- Evaluation ------------------------------------------------------------------------

inline constexpr std::array<int, 5> PieceValue = {100, 300, 300, 500, 900};

/// The index on the same file with the rank mirrored: Black reads White's grids through it.
inline constexpr std::array<int, kBoardSize> Mirror = [] {
  std::array<int, kBoardSize> m{};
  for (int i = 0; i < kBoardSize; ++i) m[i] = (7 - i / 8) * 8 + i % 8;
  return m;
}();
static_assert(Mirror[0] == 56 && Mirror[52] == 12);

// Grids from White's point of view, rank 8 on the first row, a-file in the first column.
// clang-format off
inline constexpr std::array<int, kBoardSize> PawnTable = {
     0,   0,   0,   0,   0,   0,   0,   0,
     5,  10,  15,  20,  20,  15,  10,   5,
     4,   8,  12,  16,  16,  12,   8,   4,
     3,   6,   9,  12,  12,   9,   6,   3,
     2,   4,   6,   8,   8,   6,   4,   2,
     1,   2,   3,   4,   4,   3,   2,   1,
     0,   0,   0, -20, -20,   0,   0,   0,
     0,   0,   0,   0,   0,   0,   0,   0,
};

inline constexpr std::array<int, kBoardSize> KingSideShield = {
     0,   0,   0,   0,   0,   0,   0,   0,
     0,   0,   0,   0,   0,   0,   0,   0,
     0,   0,   0,   0,   0,   0,   0,   0,
     0,   0,   0,   0,   0,   0,   0,   0,
     0,   0,   0,   0,   0,   5,   5,   5,
     0,   0,   0,   0,   0,  10,  10,  10,
     0,   0,   0,   0,   0,  20,  20,  20,
     0,   0,   0,   0,   0,   0,   0,   0,
};

inline constexpr std::array<int, kBoardSize> QueenSideShield = {
     0,   0,   0,   0,   0,   0,   0,   0,
     0,   0,   0,   0,   0,   0,   0,   0,
     0,   0,   0,   0,   0,   0,   0,   0,
     0,   0,   0,   0,   0,   0,   0,   0,
     5,   5,   5,   0,   0,   0,   0,   0,
    10,  10,  10,   0,   0,   0,   0,   0,
    20,  20,  20,   0,   0,   0,   0,   0,
     0,   0,   0,   0,   0,   0,   0,   0,
};

inline constexpr std::array<int, kBoardSize> MinorTable = {
   -10, -10, -10, -10, -10, -10, -10, -10,
   -10,   0,   0,   0,   0,   0,   0, -10,
   -10,   0,   5,   5,   5,   5,   0, -10,
   -10,   0,   5,  10,  10,   5,   0, -10,
   -10,   0,   5,  10,  10,   5,   0, -10,
   -10,   0,   5,   5,   5,   5,   0, -10,
   -10,   0,   0,   0,   0,   0,   0, -10,
   -20, -20, -20, -20, -20, -20, -20, -20,
};

inline constexpr std::array<int, kBoardSize> KingMiddleTable = {
   -40, -40, -40, -40, -40, -40, -40, -40,
   -40, -40, -40, -40, -40, -40, -40, -40,
   -40, -40, -40, -40, -40, -40, -40, -40,
   -40, -40, -40, -40, -40, -40, -40, -40,
   -40, -40, -40, -40, -40, -40, -40, -40,
   -40, -40, -40, -40, -40, -40, -40, -40,
   -20, -20, -20, -20, -20, -20, -20, -20,
   -10,   0,  10, -20,   0, -20,  10,   0,
};

inline constexpr std::array<int, kBoardSize> KingEndTable = {
    -5,  -5,  -5,  -5,  -5,  -5,  -5,  -5,
    -5,   0,   0,   0,   0,   0,   0,  -5,
    -5,   0,   5,   5,   5,   5,   0,  -5,
    -5,   0,   5,  10,  10,   5,   0,  -5,
    -5,   0,   5,  10,  10,   5,   0,  -5,
    -5,   0,   5,   5,   5,   5,   0,  -5,
    -5,   0,   0,   0,   0,   0,   0,  -5,
    -5,  -5,  -5,  -5,  -5,  -5,  -5,  -5,
};
// clang-format on

/// Above this much opposing knight, bishop, rook and queen material a king keeps to its
/// first rank behind a pawn shield; at or below it the king heads for the centre.
inline constexpr int kMiddleGameMaterial = 1400;

}  // namespace engine
