/*
 * Answers questions about check, en passant and castling on a plain character board, where cells 1
 * to 64 hold the squares and a space marks a blank one. KingAttacked is the core test;
 * KingAttackedAfter applies a move to a copy and asks it again, and EnPassantCapturePossible uses
 * that to drop captures that would leave the mover's own king attacked. Nothing here changes the
 * caller's board.
 */
#include "BoardRules.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace rules {
namespace {

constexpr bool OnBoard(Square s) { return SquareNumber(s) >= 1 && SquareNumber(s) <= kSquareCount; }

// There is no range check. KingAttacked passes neighbours that may lie off the board, so
// Square::None has to index a cell without a piece letter.
char At(const BoardArray& board, Square s) { return board[static_cast<std::size_t>(SquareNumber(s))]; }

/// Along each direction, the first non-blank square decides: a slider of `sliders` attacks, so
/// does the enemy king next to the target. Leaving the board ends the direction.
bool RayAttacked(const BoardArray& board, int file, int rank, const std::array<Step, 4>& directions,
                 const char* sliders, char enemyKing) {
  for (const Step d : directions) {
    for (int k = 1; k <= 7; ++k) {
      const Square s = SquareAt(file + k * d.File, rank + k * d.Rank);
      if (s == Square::None) break;
      const char c = At(board, s);
      if (c == ' ') continue;
      // The king counts only at distance 1; farther off it merely blocks the ray, as does any
      // other piece that is not one of the sliders.
      if (c == sliders[0] || c == sliders[1] || (c == enemyKing && k == 1)) return true;
      break;
    }
  }
  return false;
}

}  // namespace

// Matches the king's two squares only; castling rights, blank squares and attacks are not looked
// at. Null means the pair is no castling move.
const CastlingForm* CastlingFormFor(Square from, Square to) {
  const auto it = std::find_if(kCastlingForms.begin(), kCastlingForms.end(),
                               [&](const CastlingForm& f) { return f.KingFrom == from && f.KingTo == to; });
  return it == kCastlingForms.end() ? nullptr : &*it;
}

// The victim stands beside the capturing pawn, not on the target: a white pawn going e5 to d6
// takes the pawn on d5. None is returned unless that enemy pawn is really there.
Square EnPassantVictim(const BoardArray& board, Square from, Square to, Square enPassant) {
  if (to != enPassant || !OnBoard(from) || !OnBoard(to)) return Square::None;
  if (std::abs(FileOf(to) - FileOf(from)) != 1) return Square::None;
  const char pawn = At(board, from);
  Square victim = Square::None;
  char enemy = ' ';
  if (pawn == 'P' && RankOf(from) == 5 && RankOf(to) == 6) {
    victim = SquareAt(FileOf(to), 5);
    enemy = 'p';
  } else if (pawn == 'p' && RankOf(from) == 4 && RankOf(to) == 3) {
    victim = SquareAt(FileOf(to), 4);
    enemy = 'P';
  }
  return (victim != Square::None && At(board, victim) == enemy) ? victim : Square::None;
}

bool KingAttacked(const BoardArray& board, bool whiteKing) {
  const char king = whiteKing ? 'K' : 'k';
  // The search starts at cell 1, so the offset from data() is already the square number.
  const void* found = std::memchr(board.data() + 1, king, kSquareCount);
  // Without a king on the board, White counts as attacked and Black does not.
  if (found == nullptr) return !whiteKing;
  const Square at = SquareFromNumber(static_cast<int>(static_cast<const char*>(found) - board.data()));
  const int f = FileOf(at), r = RankOf(at);

  // Enemy letters: black pieces attack the white king and the other way round.
  const char pawn = whiteKing ? 'p' : 'P', knight = whiteKing ? 'n' : 'N';
  const char bishop = whiteKing ? 'b' : 'B', rook = whiteKing ? 'r' : 'R';
  const char queen = whiteKing ? 'q' : 'Q', enemyKing = whiteKing ? 'k' : 'K';
  // For a white king on e1 the pawns that matter stand on d2 and f2.
  const int pawnRank = whiteKing ? r + 1 : r - 1;  // enemy pawns take towards our side

  if (At(board, SquareAt(f - 1, pawnRank)) == pawn || At(board, SquareAt(f + 1, pawnRank)) == pawn)
    return true;
  for (const Step k : kKnightSteps)
    if (At(board, SquareAt(f + k.File, r + k.Rank)) == knight) return true;
  // These pairs have no terminating zero; RayAttacked reads exactly two letters.
  const char diagonalSliders[2] = {bishop, queen};
  const char straightSliders[2] = {rook, queen};
  return RayAttacked(board, f, r, kDiagonals, diagonalSliders, enemyKing) ||
         RayAttacked(board, f, r, kStraights, straightSliders, enemyKing);
}

// A move with a square off the board is not applied, so the answer is then for the board as it
// stands. When castling, only the king is moved, not the rook.
bool KingAttackedAfter(const BoardArray& board, Square from, Square to, Square enPassant, bool whiteKing) {
  BoardArray copy = board;
  if (OnBoard(from) && OnBoard(to)) {
    // Found on the untouched board, since the lookup needs the pawn still on `from`.
    const Square victim = EnPassantVictim(board, from, to, enPassant);
    const char piece = copy[static_cast<std::size_t>(SquareNumber(from))];
    copy[static_cast<std::size_t>(SquareNumber(from))] = ' ';
    copy[static_cast<std::size_t>(SquareNumber(to))] = piece;
    if (victim != Square::None) copy[static_cast<std::size_t>(SquareNumber(victim))] = ' ';
  }
  return KingAttacked(copy, whiteKing);
}

bool EnPassantCapturePossible(const BoardArray& board, bool whiteToMove, Square enPassant) {
  if (!OnBoard(enPassant)) return false;
  const int fromRank = whiteToMove ? 5 : 4;
  // With White to move and e6 as the target, the candidates are d5 and f5. On the a and h files
  // one of them falls off the board.
  for (const int df : {-1, 1}) {
    const Square from = SquareAt(FileOf(enPassant) + df, fromRank);
    // A victim is found only for a pawn of the side whose rank `fromRank` is.
    if (from == Square::None || EnPassantVictim(board, from, enPassant, enPassant) == Square::None) continue;
    // Both pawns are gone from their squares in this test, so a line opened by removing the two
    // together is noticed.
    if (!KingAttackedAfter(board, from, enPassant, enPassant, whiteToMove)) return true;
  }
  return false;
}

BoardArray BoardFromText(const char* text, std::size_t length) {
  BoardArray board;
  board.fill(' ');
  board[0] = '_';
  board[65] = '\0';
  // Text beyond 64 characters is ignored, and shorter text leaves the remaining squares blank.
  std::copy_n(text, std::min<std::size_t>(length, kSquareCount), board.begin() + 1);
  return board;
}

}  // namespace rules
