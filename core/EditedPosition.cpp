/*
 * Keeps a position under edit consistent: each change of pieces or side to move ends in
 * KeepOffered, which works out afresh what the board allows and drops the castling rights and en
 * passant square that no longer fit. The setters for those two test against the same offered sets,
 * so a stale choice cannot get in.
 */
#include "EditedPosition.h"

#include <algorithm>

namespace {

std::size_t Slot(Square square) { return static_cast<std::size_t>(SquareNumber(square)); }

}  // namespace

TEditedPosition::TEditedPosition(const rules::Setup& setup) : setup_(setup) {
  // setup_ already holds this number; passing it through the setter raises a value below 1 to 1.
  SetMoveNumber(setup.FullMoveNumber);
  KeepOffered();
}

std::string TEditedPosition::Text() const {
  const rules::BoardArray& board = setup_.Position.Board;
  return {board.begin() + 1, board.begin() + 1 + kSquareCount};
}

char TEditedPosition::PieceAt(Square square) const {
  return square == Square::None ? ' ' : setup_.Position.Board[Slot(square)];
}

void TEditedPosition::Place(Square square, char letter) {
  if (square == Square::None || (letter != ' ' && rules::ColorOfLetter(letter) < 0)) return;
  setup_.Position.Board[Slot(square)] = letter;
  KeepOffered();
}

void TEditedPosition::Clear() {
  std::fill_n(setup_.Position.Board.begin() + 1, kSquareCount, ' ');
  KeepOffered();
}

void TEditedPosition::SetWhiteToMove(bool white) {
  setup_.Position.WhiteToMove = white;
  KeepOffered();
}

void TEditedPosition::SetMoveNumber(int number) { setup_.FullMoveNumber = std::max(number, 1); }

CastleSet TEditedPosition::OfferedCastling() const { return fen::CastlingWithPieces(setup_.Position.Board); }

void TEditedPosition::SetCastling(CanStillCastle right, bool allowed) {
  if (allowed && OfferedCastling().Contains(right))
    setup_.Position.Castling.Include(right);
  else
    setup_.Position.Castling.Exclude(right);
}

std::vector<Square> TEditedPosition::OfferedEnPassant() const {
  const rules::Position& position = setup_.Position;
  const int rank = position.WhiteToMove ? 6 : 3;
  std::vector<Square> squares;
  for (int file = 1; file <= 8; ++file) {
    // Each candidate is tried in a copy, because the first test reads the square from the position
    // itself. That test wants the traces of a double step, the second a pawn that can take without
    // exposing its king.
    rules::Position tried = position;
    tried.EnPassant = SquareAt(file, rank);
    if (fen::EnPassantPossible(tried) &&
        rules::EnPassantCapturePossible(tried.Board, tried.WhiteToMove, tried.EnPassant))
      squares.push_back(tried.EnPassant);
  }
  return squares;
}

void TEditedPosition::SetEnPassant(Square square) {
  const std::vector<Square> offered = OfferedEnPassant();
  if (square == Square::None || std::ranges::find(offered, square) != offered.end())
    setup_.Position.EnPassant = square;
}

void TEditedPosition::KeepOffered() {
  rules::Position& position = setup_.Position;
  // Rights can only shrink here: taking the rook off h1 and putting it back does not restore
  // White's king-side right.
  position.Castling = CastleSet::FromBits(position.Castling.Bits() & OfferedCastling().Bits());
  const std::vector<Square> offered = OfferedEnPassant();
  if (std::ranges::find(offered, position.EnPassant) == offered.end()) position.EnPassant = Square::None;
}
