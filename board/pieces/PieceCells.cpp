#include "PieceCells.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <functional>

namespace art {
namespace {

constexpr double kDesignBox = 100.0;

// Paints a piece into a transparent s x s cell through `paint` (design units) and makes
// the edge hard: a pixel at least half covered belongs to the piece, with its own colour
// rather than a blend with the background, because the board's masks are one-bit.
QImage PaintedCell(int size, const std::function<void(QPainter&)>& paint) {
  QImage cell(size, size, QImage::Format_ARGB32_Premultiplied);
  cell.fill(Qt::transparent);
  {
    QPainter painter(&cell);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / kDesignBox, size / kDesignBox);
    paint(painter);
  }
  QImage hard(size, size, QImage::Format_ARGB32);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const QRgb pixel = qUnpremultiply(cell.pixel(x, y));
      hard.setPixel(x, y, qAlpha(pixel) >= 128 ? (pixel | 0xff000000u) : 0u);
    }
  return hard;
}

// Pen width in design units for a line `pixels` wide on a cell of `size` pixels.
double DesignWidth(double pixels, int size) { return pixels * kDesignBox / size; }

QBrush Lighting(const Part& part, const Tones& tones) {
  const QRectF box = part.Path.boundingRect();
  const QColor shadow(tones.Shadow, tones.Shadow, tones.Shadow);
  const QColor highlight(tones.Highlight, tones.Highlight, tones.Highlight);
  const int mid = (tones.Shadow + 2 * tones.Highlight) / 3;
  if (part.Form == Solid::Ball) {
    QRadialGradient gradient(box.center(), std::max(box.width(), box.height()) * 0.75,
                             box.center() - QPointF(box.width() * 0.2, box.height() * 0.25));
    gradient.setColorAt(0.0, highlight);
    gradient.setColorAt(1.0, shadow);
    return gradient;
  }
  QLinearGradient gradient(box.left(), 0, box.right(), 0);
  gradient.setColorAt(0.0, shadow);
  gradient.setColorAt(0.33, highlight);
  gradient.setColorAt(0.75, QColor(mid, mid, mid));
  gradient.setColorAt(1.0, shadow);
  return gradient;
}

int WoodLevel(int grey) { return grey * (kWoodLevels - 1) / 255; }

}  // namespace

// Black-and-white drawing: white pieces are white with black lines; black pieces are
// black with white lines between their parts and a white line just inside their edge, so
// their shape still reads on dark squares. Smoothed edges are pushed to pure black or
// white, leaning to the lines, so thin lines stay whole and the drawing stays crisp.
// `size` is the cell's side on the board, `pixels` the side of the image drawn: the
// lines keep their width in board pixels, so a finer drawing looks the same, only sharper.
QImage OutlineCell(Kind kind, bool black, int size, int pixels) {
  const PieceShape shape = ShapeOf(kind);
  const double line = DesignWidth(std::max(1.0, size / 34.0), size);
  const auto pen = [line](QColor colour, double widthInLines) {
    return QPen(colour, widthInLines * line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  };
  QImage cell = PaintedCell(pixels, [&](QPainter& painter) {
    const QColor fill = black ? Qt::black : Qt::white;
    const QColor ink = black ? Qt::white : Qt::black;
    for (const Part& part : shape.Parts) {
      painter.setPen(pen(ink, 1));
      painter.setBrush(fill);
      painter.drawPath(part.Path);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(pen(ink, 1));
    painter.drawPath(shape.Details);
    if (black) {
      const QPainterPath silhouette = shape.Silhouette();
      painter.setClipPath(silhouette);
      painter.setPen(pen(Qt::white, 3.2));
      painter.drawPath(silhouette);
      painter.setClipping(false);
      painter.setPen(pen(Qt::black, 2));
      painter.drawPath(silhouette);
    }
  });
  const int inkThreshold = black ? (size < 64 ? 200 : 150) : 156;
  for (int y = 0; y < cell.height(); ++y)
    for (int x = 0; x < cell.width(); ++x) {
      const QRgb pixel = cell.pixel(x, y);
      if (qAlpha(pixel) != 255) continue;
      cell.setPixel(x, y, qGray(pixel) >= inkThreshold ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    }
  return cell;
}

void PaintLit(QPainter& painter, const PieceShape& shape, const Tones& tones, double line) {
  const QColor outline(tones.Outline, tones.Outline, tones.Outline);
  const QColor detail(tones.Detail, tones.Detail, tones.Detail);
  for (const Part& part : shape.Parts) {
    painter.setPen(QPen(outline, line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Lighting(part, tones));
    painter.drawPath(part.Path);
  }
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(detail, line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(shape.Details);
}

// A piece lit from the upper left: turned parts shade across their width, balls radially.
// The outlines are one board pixel wide at every scale.
QImage ShadedCell(Kind kind, int size, int pixels, const Tones& tones) {
  const PieceShape shape = ShapeOf(kind);
  return PaintedCell(pixels,
                     [&](QPainter& painter) { PaintLit(painter, shape, tones, DesignWidth(1.0, size)); });
}

// Colour of a wood at a grey level: from a dark edge through the wood's body colour to a
// pale highlight.
QRgb WoodRamp(int level, QRgb edge, QRgb body, QRgb shine) {
  const double t = level / 255.0;
  const auto mix = [](int a, int b, double f) { return static_cast<int>(std::lround(a + (b - a) * f)); };
  const QRgb from = t < 0.75 ? edge : body;
  const QRgb to = t < 0.75 ? body : shine;
  const double f = t < 0.75 ? t / 0.75 : (t - 0.75) / 0.25;
  return qRgb(mix(qRed(from), qRed(to), f), mix(qGreen(from), qGreen(to), f), mix(qBlue(from), qBlue(to), f));
}

// Turned wood: the grey shading takes faint rings across the piece, then the cream or red
// wood colour. The rings are laid out in board pixels, so they run alike at every scale.
QImage WoodenCell(Kind kind, bool black, int size, int pixels) {
  QImage cell = ShadedCell(kind, size, pixels, Tones{70, 235, 20, 30});
  for (int row = 0; row < cell.height(); ++row)
    for (int column = 0; column < cell.width(); ++column) {
      const QRgb pixel = cell.pixel(column, row);
      if (qAlpha(pixel) != 255) continue;
      const double x = double(column * size) / pixels, y = double(row * size) / pixels;
      const double ring = 0.5 + 0.5 * std::sin(y * 1.7 + 1.3 * std::sin(x * 0.35 + y * 0.11));
      const int grey = static_cast<int>(qGray(pixel) * (1.0 - 0.08 * ring));
      const int level = WoodLevel(grey) * 255 / (kWoodLevels - 1);
      cell.setPixel(column, row,
                    black ? WoodRamp(level, kRedEdge, kRedBody, kRedShine)
                          : WoodRamp(level, kCreamEdge, kCreamBody, kCreamShine));
    }
  return cell;
}

QImage StyledCell(Style style, Kind kind, bool black, int size, int pixels) {
  switch (style) {
    case Style::Outline:
      return OutlineCell(kind, black, size, pixels);
    case Style::Wooden:
      return WoodenCell(kind, black, size, pixels);
    case Style::Shaded:
      break;
  }
  return ShadedCell(kind, size, pixels, black ? kEbony : kIvory);
}

}  // namespace art
