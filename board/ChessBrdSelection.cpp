// Click moves: a click on a piece of the side to move selects it (when a human plays that
// side and the computer is not thinking), a click on another square plays the selected piece
// there through the same path as a drop, with the same refusal. The selection lasts only as
// long as the position it was made on.

#include "ChessBrd.h"

void TChessBrd::SetClickToMove(bool value) {
  FClickToMove = value;
  if (!value) SetSelection(Square::None);
}

Square TChessBrd::Selection() const { return selectionStamp_ == PositionStamp() ? selected_ : Square::None; }

bool TChessBrd::Selectable(Square square) const {
  const bool white = WhiteToMove();
  if (PieceColor(square) != (white ? 1 : 0)) return false;
  const bool computersSide = white ? FComputerPlaysWhite.load() : FComputerPlaysBlack.load();
  return !computersSide && !Thinking() && !FHeld.load();
}

void TChessBrd::SetSelection(Square square) {
  selected_ = square;
  selectionStamp_ = PositionStamp();
  RefreshMarks();
}

bool TChessBrd::ClickOnSquare(Square square) {
  const Square selected = Selection();
  if (square != Square::None && square == selected) {
    SetSelection(Square::None);
    return true;
  }
  if (Selectable(square)) {
    SetSelection(square);
    return true;
  }
  if (selected == Square::None) return false;
  SetSelection(Square::None);
  if (Thinking() || !IsLegalMove(selected, square)) {
    Fire(OnIllegalMove, this, selected);
    return true;
  }
  // The pointer did not carry the piece there: it travels as the computer's pieces do.
  DropSquare = Square::None;
  PlayHumanMove(selected, square);
  return true;
}

bool TChessBrd::DropChoice() {
  if (PromotionChooserOpen()) {
    CloseChooser();
    return true;
  }
  if (Selection() == Square::None) return false;
  SetSelection(Square::None);
  return true;
}
