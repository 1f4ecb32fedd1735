// The position editor's mouse and keys. On the board: a piece dragged to another square moves
// there, dragged off the board it goes; a right click empties a square; a left click puts the
// palette's chosen piece there. From the palette: a piece dragged to a square is put there, a
// click chooses it. The board's cursor moves with the arrow keys as in play; a piece letter puts
// that piece on the cursor's square, Delete (or Backspace) empties it, Space or Enter puts the
// chosen piece. The board itself never sees these presses: on it they would be moves.

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "ChessBrd.h"
#include "PiecePalette.h"
#include "PositionEditor.h"

namespace {

constexpr const char* kPieceKinds = "KQRBNP";  // in the order of the typed letters

/// The piece a typed letter stands for, or a blank.
char PieceOfLetter(QChar typed) {
  const qsizetype kind = TPositionEditor::PieceLetters().indexOf(typed.toUpper());
  if (kind < 0 || !typed.isLetter()) return ' ';
  const char piece = kPieceKinds[kind];
  return typed.isUpper() ? piece : rules::LowerLetter(piece);
}

}  // namespace

bool TPositionEditor::eventFilter(QObject* watched, QEvent* event) {
  auto* source = qobject_cast<QWidget*>(watched);
  if (source != Board && source != Palette) return QDialog::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:  // a second press soon after the first: a press all the same
      Press(source, static_cast<const QMouseEvent&>(*event));
      return true;
    case QEvent::MouseMove:
      Carry(source, static_cast<const QMouseEvent&>(*event));
      return true;
    case QEvent::MouseButtonRelease:
      Release(static_cast<const QMouseEvent&>(*event));
      return true;
    case QEvent::KeyPress:
      return source == Board && BoardKey(static_cast<const QKeyEvent&>(*event));
    default:
      return QDialog::eventFilter(watched, event);
  }
}

bool TPositionEditor::BoardKey(const QKeyEvent& event) {
  const Square cursor = Board->CursorSquare();
  switch (event.key()) {
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
      Place(cursor, ' ');
      return true;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (Palette->Chosen() != ' ') Place(cursor, Palette->Chosen());
      return true;
    default:
      break;
  }
  if ((event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) != Qt::NoModifier) return false;
  const QString text = event.text();
  const char piece = text.size() == 1 ? PieceOfLetter(text.front()) : ' ';
  if (piece == ' ') return false;  // the arrows and the dialog's keys
  Place(cursor, piece);
  return true;
}

void TPositionEditor::Press(QWidget* source, const QMouseEvent& event) {
  if (source == Board && event.button() == Qt::RightButton) {
    Place(SquareUnder(event.globalPosition()), ' ');
    return;
  }
  if (event.button() != Qt::LeftButton) return;
  press_ = {};
  press_.Source = source;
  press_.At = event.globalPosition();
  if (source == Palette) {
    press_.Piece = Palette->PieceAt(event.position().toPoint());
  } else {
    press_.From = SquareUnder(event.globalPosition());
    press_.Piece = position_.PieceAt(press_.From);
  }
}

void TPositionEditor::Carry(QWidget* source, const QMouseEvent& event) {
  if (press_.Source != source || press_.Lifted || press_.Piece == ' ') return;
  if ((event.globalPosition() - press_.At).manhattanLength() < QApplication::startDragDistance()) return;
  press_.Lifted = true;
  // The carried piece goes with the pointer and leaves its square.
  const QImage picture = Board->PieceImages().Image(Board->PieceImageIndex(press_.Piece));
  source->setCursor(QCursor(QPixmap::fromImage(picture)));
  if (press_.From != Square::None) Place(press_.From, ' ');
}

void TPositionEditor::Release(const QMouseEvent& event) {
  if (press_.Source == nullptr || event.button() != Qt::LeftButton) return;
  const PressState press = press_;
  press_ = {};
  const Square target = SquareUnder(event.globalPosition());
  if (press.Lifted) {
    press.Source->unsetCursor();
    if (target != Square::None) Place(target, press.Piece);  // off the board, a carried piece is gone
  } else if (press.Source == Palette) {
    Palette->SetChosen(press.Piece == Palette->Chosen() ? ' ' : press.Piece);
  } else if (Palette->Chosen() != ' ') {
    Place(target, Palette->Chosen());
  }
}

Square TPositionEditor::SquareUnder(QPointF global) const {
  const QPoint point = Board->mapFromGlobal(global).toPoint();
  return Board->rect().contains(point) ? Board->SquareAtPoint(point.x(), point.y()) : Square::None;
}
