// Keyboard play: the board takes the focus by Tab (or a click), the arrow keys move a cursor
// square over it in the directions seen on screen, Space or Enter act as a click on the
// cursor's square (select, play, or pick from the promotion chooser) and Escape drops the
// selection or the chooser; over a line's position shown by the analysis they bring the game back. Keys the
// board does not use go on to the window, so its shortcuts keep working. The cursor's frame shows only while
// the keyboard is in use, so a player using the mouse never sees it. Assistive technology reads the cursor's
// square in the board's accessible description.

#include <QKeyEvent>
#include <algorithm>

#include "BoardAccessible.h"
#include "ChessBrd.h"

void TChessBrd::keyPressEvent(QKeyEvent* event) {
  const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  const int key = plain ? event->key() : Qt::Key_unknown;
  if (key == Qt::Key_Escape && DropChoice()) {
    event->accept();
    return;
  }
  // Over a line's position, the keys that would choose or play bring the game back instead.
  const bool acting =
      key == Qt::Key_Escape || key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
  if (acting && EndPreview()) {
    event->accept();
    return;
  }
  int columns = 0;
  int rows = 0;
  switch (key) {
    case Qt::Key_Left:
      columns = -1;
      break;
    case Qt::Key_Right:
      columns = 1;
      break;
    case Qt::Key_Up:
      rows = -1;
      break;
    case Qt::Key_Down:
      rows = 1;
      break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      break;
    default:
      TGraphicControl::keyPressEvent(event);
      return;
  }
  event->accept();
  ShowCursorFrame(true);
  if (columns != 0 || rows != 0)
    MoveCursor(columns, rows);
  else
    PressCursorSquare();
}

void TChessBrd::focusInEvent(QFocusEvent* event) {
  TGraphicControl::focusInEvent(event);
  switch (event->reason()) {
    case Qt::MouseFocusReason:
      ShowCursorFrame(false);
      break;
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
      RefreshMarks();  // back as it was before the window or menu took the focus
      break;
    default:
      ShowCursorFrame(true);
      break;
  }
  DescribeCursor();
}

void TChessBrd::focusOutEvent(QFocusEvent* event) {
  TGraphicControl::focusOutEvent(event);
  RefreshMarks();
}

void TChessBrd::ShowCursorFrame(bool shown) {
  cursorShown_ = shown;
  RefreshMarks();
}

void TChessBrd::MoveCursor(int columns, int rows) {
  // Screen columns and rows run against files and ranks when white is on top.
  const int sign = FWhiteOnTop ? -1 : 1;
  const int file = std::clamp(FileOf(FCursorSquare) + sign * columns, 1, 8);
  const int rank = std::clamp(RankOf(FCursorSquare) - sign * rows, 1, 8);
  FCursorSquare = SquareAt(file, rank);
  RefreshMarks();
  DescribeCursor();
}

void TChessBrd::PressCursorSquare() {
  if (PromotionChooserOpen()) {
    ChooseAt(FCursorSquare);
    return;
  }
  // As with the mouse: a piece that cannot be taken up is a refused move.
  if (!ClickOnSquare(FCursorSquare) && PieceAt(FCursorSquare) != ' ')
    Fire(OnIllegalMove, this, FCursorSquare);
}

void TChessBrd::DescribeCursor() {
  const Square square = FCursorSquare;
  const int cell = PromotionChooserOpen() ? chooser_.CellAt(square) : -1;
  setAccessibleDescription(cell >= 0 ? boardtext::ChoiceDescription(
                                           square, TPromotionChooser::kPieces[static_cast<std::size_t>(cell)])
                                     : boardtext::SquareDescription(square, PieceAt(square)));
}
