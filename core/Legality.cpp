// Move legality as the game asks it: the rules of moving on its current position, and the
// repetition and fifty-move rules its history adds.

#include "ChessGame.h"

rules::Position TChessGame::RulesPosition() const {
  return rules::Position{board_, FWhiteToMove, FCastlingAllowed, FEnPassant};
}

bool TChessGame::IsLegalMove(Square from, Square to) const {
  const auto onBoard = [](Square s) { return SquareNumber(s) >= 1 && SquareNumber(s) <= kSquareCount; };
  if (!onBoard(from) || !onBoard(to)) return false;
  // Once the current position has stood three times, or fifty moves by each side have passed
  // without a capture or a pawn move, the game is drawn: nothing may move.
  if (IsThreefoldRepetition() || IsFiftyMoveDraw()) return false;
  return rules::IsLegal(RulesPosition(), from, to);
}

bool TChessGame::HasLegalMove() const {
  return !IsThreefoldRepetition() && !IsFiftyMoveDraw() && rules::HasLegalMove(RulesPosition());
}

bool TChessGame::ValidPawnMove(Square from, Square to) const {
  return rules::ValidPawnMove(RulesPosition(), from, to);
}

bool TChessGame::ValidKnightMove(Square from, Square to) const {
  return rules::ValidKnightMove(RulesPosition(), from, to);
}

bool TChessGame::ValidBishopMove(Square from, Square to) const {
  return rules::ValidBishopMove(RulesPosition(), from, to);
}

bool TChessGame::ValidRookMove(Square from, Square to) const {
  return rules::ValidRookMove(RulesPosition(), from, to);
}

bool TChessGame::ValidQueenMove(Square from, Square to) const {
  return rules::ValidQueenMove(RulesPosition(), from, to);
}

bool TChessGame::ValidKingMove(Square from, Square to) const {
  return rules::ValidKingMove(RulesPosition(), from, to);
}

bool TChessGame::WhiteKingAttackedAfter(Square from, Square to) const {
  return rules::KingAttackedAfter(board_, from, to, FEnPassant, true);
}

bool TChessGame::BlackKingAttackedAfter(Square from, Square to) const {
  return rules::KingAttackedAfter(board_, from, to, FEnPassant, false);
}
