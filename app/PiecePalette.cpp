/*
 * Draws the board's twelve pieces in two columns of six and marks the chosen one. The measures are
 * read from the board when needed, so after its squares change the palette has to be resized and
 * repainted from outside. PieceAt and CellOrigin are the two directions of one mapping, which runs
 * down the columns through kPieces.
 */
#include "PiecePalette.h"

#include <QPainter>
#include <algorithm>
#include <cstring>

#include "BoardAccessible.h"
#include "ChessBrd.h"

namespace {
constexpr int kRows = 6;
constexpr int kFrame = 2;  // the chosen cell's frame
}  // namespace

TPiecePalette::TPiecePalette(const TChessBrd& board, QWidget* parent) : QWidget(parent), board_(board) {
  setAccessibleName(tr("Peças"));
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  SetChosen(' ');
}

// A 40-pixel square gives a 44-pixel cell, and so a palette of 88 by 264.
int TPiecePalette::CellSizeFor(int square) { return std::max(0, square) + 2 * kFrame; }

QSize TPiecePalette::SizeFor(int square) { return {2 * CellSizeFor(square), kRows * CellSizeFor(square)}; }

int TPiecePalette::CellSize() const { return CellSizeFor(board_.SizeOfSquare()); }

QSize TPiecePalette::sizeHint() const { return SizeFor(board_.SizeOfSquare()); }

char TPiecePalette::PieceAt(QPoint point) const {
  const int cell = CellSize();
  // Tested before dividing: -1 / cell is 0 and would hit the first cell.
  if (point.x() < 0 || point.y() < 0 || point.x() >= 2 * cell || point.y() >= kRows * cell) return ' ';
  // With 44-pixel cells the point (50, 100) is column 1, row 2: index 8, the black rook.
  return kPieces[point.x() / cell * kRows + point.y() / cell];
}

QPoint TPiecePalette::CellOrigin(char piece) const {
  const char* found = std::strchr(kPieces, piece);
  // strchr also finds the terminating zero, hence the separate test; an unknown letter gets the
  // first cell.
  const auto index = found == nullptr || piece == '\0' ? 0 : static_cast<int>(found - kPieces);
  return {index / kRows * CellSize(), index % kRows * CellSize()};
}

void TPiecePalette::SetChosen(char piece) {
  chosen_ = std::strchr(kPieces, piece) != nullptr && piece != '\0' ? piece : ' ';
  //: What the palette of pieces says is chosen: a piece ("rei branco") or "vazio".
  setAccessibleDescription(tr("Escolhida: %1").arg(boardtext::Occupant(chosen_)));
  update();
}

void TPiecePalette::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const int cell = CellSize();
  const int piece = board_.PieceSize();
  for (const char* letter = kPieces; *letter != '\0'; ++letter) {
    const QPoint origin = CellOrigin(*letter);
    const QRect square(origin + QPoint(kFrame, kFrame), QSize(cell - 2 * kFrame, cell - 2 * kFrame));
    painter.fillRect(square, palette().base());
    const TBitmap picture = board_.PieceImages().Picture(board_.PieceImageIndex(*letter));
    const QPoint corner =
        square.topLeft() + QPoint((square.width() - piece) / 2, (square.height() - piece) / 2);
    painter.drawImage(QRect(corner, QSize(piece, piece)), picture.ImageFor(devicePixelRatioF()));
    if (*letter == chosen_) {
      painter.setPen(QPen(palette().highlight().color(), kFrame));
      // The two-pixel pen is centred on its line, so one pixel inwards keeps the frame within the
      // cell.
      painter.drawRect(QRectF(origin, QSizeF(cell, cell)).adjusted(1, 1, -1, -1));
    }
  }
}
