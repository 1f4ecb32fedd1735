#include "PieceSets.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cmath>
#include <functional>

#include "Indexed.h"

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

// Black-and-white drawing: white pieces are white with black lines; black pieces are
// black with white lines between their parts and a white line just inside their edge, so
// their shape still reads on dark squares. Smoothed edges are pushed to pure black or
// white, leaning to the lines, so thin lines stay whole and the drawing stays crisp.
// `size` is the cell's side on the board, `scale` the device pixels per board pixel: the
// lines keep their width in board pixels, so a finer drawing looks the same, only sharper.
QImage OutlineCell(Kind kind, bool black, int size, int scale) {
  const PieceShape shape = ShapeOf(kind);
  const double line = DesignWidth(std::max(1.0, size / 34.0), size);
  const auto pen = [line](QColor colour, double widthInLines) {
    return QPen(colour, widthInLines * line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  };
  QImage cell = PaintedCell(size * scale, [&](QPainter& painter) {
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

// Grey levels of a lit piece; the coloured sets map them onto their own colours.
struct Tones {
  int Shadow;     // the side turned away from the light
  int Highlight;  // where the light falls
  int Outline;    // the edge of every part
  int Detail;     // eye, slit and mane lines
};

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

constexpr Tones kIvory{150, 255, 70, 90};
constexpr Tones kEbony{12, 120, 0, 170};

// A piece lit from the upper left: turned parts shade across their width, balls radially.
// The outlines are one board pixel wide at every scale.
QImage ShadedCell(Kind kind, int size, int scale, const Tones& tones) {
  const PieceShape shape = ShapeOf(kind);
  return PaintedCell(size * scale,
                     [&](QPainter& painter) { PaintLit(painter, shape, tones, DesignWidth(1.0, size)); });
}

using CellPainter = std::function<QImage(Kind, bool black)>;
using Background = std::function<QRgb(int column, int row)>;

// Lays out the twelve cells and their masks; `width` may be less than six cells. Both are
// in device pixels, the cells already drawn at their scale.
QImage Assemble(int width, int size, const CellPainter& cellOf, const Background& background) {
  QImage sheet(width, 4 * size, QImage::Format_RGB32);
  for (int colour = 0; colour < 2; ++colour) {
    for (int column = 0; column < 6; ++column) {
      const QImage cell = cellOf(kAllKinds[column], colour == 1);
      const int imageRow = 2 * colour;
      for (int y = 0; y < size; ++y)
        for (int x = 0; x < size && column * size + x < width; ++x) {
          const QRgb pixel = x < cell.width() ? cell.pixel(x, y) : 0u;
          const bool piece = qAlpha(pixel) == 255;
          sheet.setPixel(column * size + x, imageRow * size + y,
                         piece ? pixel : background(column, imageRow));
          sheet.setPixel(column * size + x, (imageRow + 1) * size + y,
                         piece ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        }
    }
  }
  return sheet;
}

QRgb White(int, int) { return qRgb(255, 255, 255); }

QImage OutlineSet(int size, int scale) {
  const auto cellOf = [size, scale](Kind kind, bool black) { return OutlineCell(kind, black, size, scale); };
  return ToIndexed(Assemble(6 * size * scale, size * scale, cellOf, White), VgaPalette());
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

constexpr QRgb kCreamEdge = qRgb(92, 58, 28), kCreamBody = qRgb(232, 205, 150),
               kCreamShine = qRgb(255, 244, 214);
constexpr QRgb kRedEdge = qRgb(40, 6, 4), kRedBody = qRgb(168, 38, 22), kRedShine = qRgb(236, 128, 92);
constexpr int kWoodLevels = 127;

int WoodLevel(int grey) { return grey * (kWoodLevels - 1) / 255; }

// Turned wood: the grey shading takes faint rings across the piece, then the cream or red
// wood colour. The rings are laid out in board pixels, so they run alike at every scale.
QImage WoodenCell(Kind kind, bool black, int size, int scale) {
  QImage cell = ShadedCell(kind, size, scale, Tones{70, 235, 20, 30});
  for (int row = 0; row < cell.height(); ++row)
    for (int column = 0; column < cell.width(); ++column) {
      const QRgb pixel = cell.pixel(column, row);
      if (qAlpha(pixel) != 255) continue;
      const double x = double(column) / scale, y = double(row) / scale;
      const double ring = 0.5 + 0.5 * std::sin(y * 1.7 + 1.3 * std::sin(x * 0.35 + y * 0.11));
      const int grey = static_cast<int>(qGray(pixel) * (1.0 - 0.08 * ring));
      const int level = WoodLevel(grey) * 255 / (kWoodLevels - 1);
      cell.setPixel(column, row,
                    black ? WoodRamp(level, kRedEdge, kRedBody, kRedShine)
                          : WoodRamp(level, kCreamEdge, kCreamBody, kCreamShine));
    }
  return cell;
}

QImage WoodenSet(int scale) {
  constexpr int kSize = 36;
  QList<QRgb> palette;
  for (int i = 0; i < kWoodLevels; ++i) {
    const int level = i * 255 / (kWoodLevels - 1);
    palette << WoodRamp(level, kCreamEdge, kCreamBody, kCreamShine)
            << WoodRamp(level, kRedEdge, kRedBody, kRedShine);
  }
  palette << qRgb(255, 255, 255) << qRgb(0, 0, 0);
  const auto cellOf = [scale](Kind kind, bool black) { return WoodenCell(kind, black, kSize, scale); };
  return ToIndexed(Assemble(6 * kSize * scale, kSize * scale, cellOf, White), palette);
}

// Shaded ivory-white and ebony pieces in greys, standing on cells of brown and pale green.
QImage ShadedSet(int scale) {
  constexpr int kSize = 40;
  constexpr QRgb kBrown = qRgb(128, 80, 40), kPaleGreen = qRgb(200, 232, 190);
  QList<QRgb> palette{kBrown, kPaleGreen};
  for (int grey = 0; grey < 254; ++grey) {
    const int level = grey * 255 / 253;
    palette << qRgb(level, level, level);
  }
  const auto cellOf = [scale](Kind kind, bool black) {
    return ShadedCell(kind, kSize, scale, black ? kEbony : kIvory);
  };
  const auto background = [](int column, int row) {
    return (column + row / 2) % 2 == 0 ? kBrown : kPaleGreen;
  };
  return ToIndexed(Assemble(6 * kSize * scale, kSize * scale, cellOf, background), palette);
}

// The hand-set sixteen-pixel pieces are pixel art: at a finer scale each pixel becomes a
// block, which keeps their look exactly.
QImage PixelSet(int scale) {
  const QImage sheet = ToIndexed(Assemble(94, 16, PixelPiece, White), VgaPalette());
  return scale == 1 ? sheet : Blocky(sheet, scale);
}

}  // namespace

void PaintLitPiece(QPainter& painter, Kind kind, bool black) {
  PaintLit(painter, ShapeOf(kind), black ? kEbony : kIvory, 1.2);
}

std::vector<PieceSet> DrawPieceSets(int scale) {
  std::vector<PieceSet> sets;
  // The smallest set is two pixels narrower than six cells: its king is 14 pixels wide.
  sets.push_back({"SET16", PixelSet(scale)});
  sets.push_back({"SET32", OutlineSet(32, scale)});
  sets.push_back({"SET40", OutlineSet(40, scale)});
  sets.push_back({"SET64", OutlineSet(64, scale)});
  sets.push_back({"SET80", OutlineSet(80, scale)});
  sets.push_back({"SETCM36", WoodenSet(scale)});
  sets.push_back({"SETVELMOR40", ShadedSet(scale)});
  return sets;
}

}  // namespace art
