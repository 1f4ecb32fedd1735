// Mouse and drag input of the board: a press on a piece picks it up, the piece follows the
// pointer as the drag image of PieceImages, and a drop the board takes becomes the
// player's move. Every other ending puts the piece back and reports OnIllegalMove, except
// a left click on the spot while click moves are on (ChessBrdSelection.cpp). While the
// promotion chooser is up, a press answers it and starts nothing else.

#include "ChessBrd.h"

void TChessBrd::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TGraphicControl::MouseDown(Button, Shift, X, Y);
  if (cursorShown_) ShowCursorFrame(false);  // the mouse is in use now, not the keyboard
  const Square square = SquareAtPoint(X, Y);
  pressButton_ = Button;
  pressSquare_ = square;
  // A press on a line's position brings the game back; it picks nothing up, and its click
  // chooses nothing.
  if (EndPreview()) {
    pressTaken_ = true;
    return;
  }
  pressTaken_ = PromotionChooserOpen();
  if (pressTaken_) {
    ChooseAt(Button == TMouseButton::mbLeft ? square : Square::None);
    return;
  }
  // Any piece may be picked up with any button: whose turn it is, thinking and the end of
  // the game are judged at the drop.
  if (square == Square::None || PieceAt(square) == ' ') return;
  DragFromSquare = square;
  BeginDrag(false);
}

// A press on a piece went to the drag; this is a click that began on an empty square.
void TChessBrd::Click() {
  TGraphicControl::Click();
  if (FClickToMove && !pressTaken_ && pressButton_ == TMouseButton::mbLeft && pressSquare_ != Square::None)
    ClickOnSquare(pressSquare_);
}

void TChessBrd::DragOver(TObject* Source, int X, int Y, TDragState State, bool& Accept) {
  TGraphicControl::DragOver(Source, X, Y, State, Accept);
  const Square target = SquareAtPoint(X, Y);
  const int half = FSizeOfSquare / 2;
  // The image hangs half a square up and left of the pointer: a piece as large as a square
  // has the pointer at its centre.
  const int x = Left() + X - half;
  const int y = Top() + Y - half;
  if (!FPieceImages.Dragging()) {
    // The first move of this drag, or the first since an animation took the image away:
    // the piece leaves its square for the drag image.
    liftedSquare_ = DragFromSquare;
    DrawSquare(DragFromSquare);
    RedrawChangedMarks();
    DrawBoardLines();
    FPieceImages.SetDragImage(PieceImageIndex(PieceAt(DragFromSquare)), 0, 0);
    FPieceImages.DragLock(parentWidget(), x, y);
    FPieceImages.BeginDrag(parentWidget(), QPoint(0, 0));
  }
  FPieceImages.DragMove(x, y);
  // Only ever widens what the inherited step allowed: an OnDragOver handler that accepts
  // keeps every drop acceptable.
  if (Source == static_cast<TObject*>(this) && !Thinking() && !FHeld.load() &&
      (target == DragFromSquare || IsLegalMove(DragFromSquare, target)))
    Accept = true;
}

void TChessBrd::DragDrop(TObject* Source, int X, int Y) {
  TGraphicControl::DragDrop(Source, X, Y);
  if (FPieceImages.Dragging()) FPieceImages.FinishImageDrag();
  liftedSquare_ = Square::None;
  const Square target = SquareAtPoint(X, Y);
  DropSquare = target;
  // A move that is not made (a drop that an OnDragOver handler accepted against the rules)
  // must not leave the piece invisible on its square.
  if (target == DragFromSquare || !PlayHumanMove(DragFromSquare, target))
    DrawPiece(DragFromSquare, PieceAt(DragFromSquare));
  RefreshMarks();
}

void TChessBrd::DragCanceled() {
  TGraphicControl::DragCanceled();
  FPieceImages.FinishImageDrag();
  liftedSquare_ = Square::None;
  // The square's background was repainted when the drag began; a release before the drag
  // began draws the piece over itself.
  DrawPiece(DragFromSquare, PieceAt(DragFromSquare));
  RefreshMarks();
  // Released on the spot with the left button: a click, which may select or play.
  if (FClickToMove && !DragStarted() && pressButton_ == TMouseButton::mbLeft && ClickOnSquare(DragFromSquare))
    return;
  Fire(OnIllegalMove, this, DragFromSquare);
}
