#pragma once
// Rules that work on any board array (slot 0 filler, 1..64 piece letters, 65 code 0), so that
// the game's own board, the copies of the king tests and the stored history positions are
// judged by the same code.

#include <array>
#include <cstdint>

#include "Square.h"

namespace rules {

/// A board array: slot 0 filler, slots 1..64 piece letters, slot 65 code 0.
using BoardArray = std::array<char, 66>;

/// 1 for a white-range letter ("B".."R"), 0 for a black-range letter ("b".."r"), -1 otherwise.
/// Ranges rather than the six letters, so that an unusual promotion letter still has a colour.
constexpr int ColorOfLetter(char c) {
  if (c >= 'B' && c <= 'R') return 1;
  if (c >= 'b' && c <= 'r') return 0;
  return -1;
}

/// ASCII lower case of a letter; other characters stay.
constexpr char LowerLetter(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }
/// ASCII upper case of a letter; other characters stay.
constexpr char UpperLetter(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

/// Material counted by the mating-material rule: bishop 3, knight 2, pawn, rook and queen 5,
/// anything else 0.
constexpr int MaterialValue(char c) {
  switch (LowerLetter(c)) {
    case 'b':
      return 3;
    case 'n':
      return 2;
    case 'p':
    case 'r':
    case 'q':
      return 5;
    default:
      return 0;
  }
}

/// A step from a square, in files and ranks; SquareAt turns every step off the board into None.
struct Step {
  int File, Rank;
};

inline constexpr std::array<Step, 8> kKnightSteps{
    {{2, 1}, {2, -1}, {-2, 1}, {-2, -1}, {1, 2}, {1, -2}, {-1, 2}, {-1, -2}}};
inline constexpr std::array<Step, 4> kDiagonals{{{1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};
inline constexpr std::array<Step, 4> kStraights{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

/// One of the four castling moves: the king's squares, the right it needs, the rook it takes
/// along, the squares that must be empty and the squares the king must not stand attacked on.
struct CastlingForm {
  char King;
  Square KingFrom, KingTo;
  CanStillCastle Right;
  char Rook;
  Square RookFrom, RookTo;
  std::array<Square, 3> MustBeEmpty;  // None pads the king-side forms
  std::array<Square, 3> NotAttacked;  // the king's square, the square it passes, where it lands
};

// clang-format off
inline constexpr std::array<CastlingForm, 4> kCastlingForms{{
  {'K', Square::E1, Square::G1, CanStillCastle::WhiteKingSide,  'R', Square::H1, Square::F1,
   {Square::F1, Square::G1, Square::None}, {Square::E1, Square::F1, Square::G1}},
  {'K', Square::E1, Square::C1, CanStillCastle::WhiteQueenSide, 'R', Square::A1, Square::D1,
   {Square::B1, Square::C1, Square::D1},   {Square::E1, Square::D1, Square::C1}},
  {'k', Square::E8, Square::G8, CanStillCastle::BlackKingSide,  'r', Square::H8, Square::F8,
   {Square::F8, Square::G8, Square::None}, {Square::E8, Square::F8, Square::G8}},
  {'k', Square::E8, Square::C8, CanStillCastle::BlackQueenSide, 'r', Square::A8, Square::D8,
   {Square::B8, Square::C8, Square::D8},   {Square::E8, Square::D8, Square::C8}},
}};
// clang-format on

/// The castling form whose king goes from `from` to `to`, or nullptr.
const CastlingForm* CastlingFormFor(Square from, Square to);

/// The square of the pawn taken when the pawn on `from` goes to `to` en passant, or None when
/// the move is no en passant capture: the target must be `enPassant`, the step one file
/// diagonally forward onto rank 6 (white) or 3 (black), and an enemy pawn must stand behind it.
Square EnPassantVictim(const BoardArray& board, Square from, Square to, Square enPassant);

/// Whether the king of the given side is attacked on `board`. A missing white king counts as
/// not attacked, a missing black king as attacked (the board's long-standing convention).
bool KingAttacked(const BoardArray& board, bool whiteKing);

/// KingAttacked after the piece on `from` is set on `to` in a copy, with the pawn taken en
/// passant removed. Squares outside 1..64 leave the copy unchanged.
bool KingAttackedAfter(const BoardArray& board, Square from, Square to, Square enPassant, bool whiteKing);

/// Whether a pawn of the side to move could really take en passant on `enPassant`: it stands
/// beside the victim and the capture leaves its own king safe.
bool EnPassantCapturePossible(const BoardArray& board, bool whiteToMove, Square enPassant);

/// A board array holding a position text (64 letters; a shorter text leaves blanks).
BoardArray BoardFromText(const char* text, std::size_t length);

}  // namespace rules
