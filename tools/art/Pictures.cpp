/*
 * Paints the program's icon and the picture for its about box, using lit pieces from
 * PaintLitPiece. PaintIcon works in a 100 x 100 box and serves both DrawIcon, which scales it to
 * pixels, and WriteIconSvg, which records it as vectors, so a change there alters both.
 * DrawAboutPicture builds its scene from back to front: sky, glow, floor and then the pieces.
 */
#include "Pictures.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QSvgGenerator>

namespace art {
namespace {

// A chequered floor seen at a slant: rows get shallower towards the horizon.
void PaintFloor(QPainter& painter, double horizon, double bottom, double width) {
  constexpr int kRows = 5;
  constexpr int kColumns = 8;
  const double vanishX = width / 2;
  double top = horizon;
  for (int row = 0; row < kRows; ++row) {
    const double depth = (row + 1.0) / kRows;
    // Squaring the depth makes near rows taller: they end at 4, 16, 36, 64 and 100 percent of the
    // floor. With a horizon at 110 and a bottom at 185 that is y = 113, 122, 137, 158 and 185.
    const double rowBottom = horizon + (bottom - horizon) * depth * depth;
    for (int column = -4; column < kColumns + 4; ++column) {
      const auto xAt = [&](double y, int c) {
        const double spread = (y - horizon) / (bottom - horizon);
        // Columns are spaced at a quarter of their plain width on the horizon and at twice that at
        // the bottom, so their edges converge with distance. For a width of 123, the edge c = 0
        // runs from x = 46.1 to -61.5.
        return vanishX + (c - kColumns / 2.0) * width / kColumns * (0.25 + 1.75 * spread);
      };
      QPolygonF tile;
      tile << QPointF(xAt(top, column), top) << QPointF(xAt(top, column + 1), top)
           << QPointF(xAt(rowBottom, column + 1), rowBottom) << QPointF(xAt(rowBottom, column), rowBottom);
      // Columns start at -4, where an odd remainder is -1 and not 1; comparing with 0 works for
      // both signs.
      const bool light = (row + column) % 2 == 0;
      painter.setPen(Qt::NoPen);
      painter.setBrush(light ? QColor(226, 196, 146) : QColor(122, 74, 38));
      painter.drawPolygon(tile);
    }
    top = rowBottom;
  }
}

// The piece is drawn in 100 x 100 design units, so `size` is the side of its box in the caller's
// units. Save and restore keep the move and scale from piling up between pieces.
void PaintPieceAt(QPainter& painter, Kind kind, bool black, QPointF topLeft, double size) {
  painter.save();
  painter.translate(topLeft);
  painter.scale(size / 100.0, size / 100.0);
  PaintLitPiece(painter, kind, black);
  painter.restore();
}

// The icon in a 100 x 100 box: a green tile with a black king behind a white knight.
void PaintIcon(QPainter& painter) {
  QLinearGradient tile(0, 0, 100, 100);
  tile.setColorAt(0, QColor(60, 130, 80));
  tile.setColorAt(1, QColor(18, 60, 36));
  painter.setPen(QPen(QColor(10, 30, 18), 2));
  painter.setBrush(tile);
  painter.drawRoundedRect(QRectF(3, 3, 94, 94), 16, 16);
  // The king goes first because the knight's box overlaps it and must cover it.
  PaintPieceAt(painter, Kind::King, true, QPointF(22, 0), 76);
  PaintPieceAt(painter, Kind::Knight, false, QPointF(2, 16), 82);
}

}  // namespace

QImage DrawIcon(int size) {
  QImage icon(size, size, QImage::Format_ARGB32);
  icon.fill(Qt::transparent);
  QPainter painter(&icon);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(size / 100.0, size / 100.0);
  PaintIcon(painter);
  return icon;
}

bool WriteIconSvg(const QString& path) {
  QSvgGenerator svg;
  svg.setFileName(path);
  svg.setSize(QSize(100, 100));
  svg.setViewBox(QRect(0, 0, 100, 100));
  svg.setTitle(QStringLiteral("Zarquel"));
  QPainter painter;
  if (!painter.begin(&svg)) return false;
  PaintIcon(painter);
  // Ending the painter completes the drawing on the generator, which is declared first and so
  // outlives the painter.
  return painter.end();
}

QImage DrawAboutPicture(int scale) {
  constexpr int kWidth = 123, kHeight = 185;
  const QRectF area(0, 0, kWidth, kHeight);
  QImage about(kWidth * scale, kHeight * scale, QImage::Format_RGB888);
  QPainter painter(&about);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(scale, scale);
  QLinearGradient sky(0, 0, 0, 110);
  sky.setColorAt(0, QColor(12, 20, 60));
  sky.setColorAt(1, QColor(90, 60, 120));
  // The image starts with undefined pixels and has no alpha, so the sky must cover the whole area
  // before anything is blended over it.
  painter.fillRect(area, sky);
  QRadialGradient glow(QPointF(kWidth / 2.0, 70), 70);
  glow.setColorAt(0, QColor(255, 220, 150, 120));
  glow.setColorAt(1, QColor(255, 220, 150, 0));
  painter.fillRect(area, glow);
  PaintFloor(painter, 110, kHeight, kWidth);
  // Pieces are painted from the back to the front. Negative x offsets let the left edge of the
  // picture cut the boxes of the king and the knight.
  PaintPieceAt(painter, Kind::Queen, true, QPointF(48, 58), 78);
  PaintPieceAt(painter, Kind::King, false, QPointF(-6, 52), 92);
  PaintPieceAt(painter, Kind::Pawn, false, QPointF(56, 112), 58);
  PaintPieceAt(painter, Kind::Knight, true, QPointF(-8, 118), 62);
  return about;
}

}  // namespace art
