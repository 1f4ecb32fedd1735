#include "PieceSets.h"

#include <QPainter>
#include <functional>

#include "Indexed.h"
#include "PieceCells.h"

namespace art {
namespace {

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
  const auto cellOf = [size, scale](Kind kind, bool black) {
    return OutlineCell(kind, black, size, size * scale);
  };
  return ToIndexed(Assemble(6 * size * scale, size * scale, cellOf, White), VgaPalette());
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
  const auto cellOf = [scale](Kind kind, bool black) {
    return WoodenCell(kind, black, kSize, kSize * scale);
  };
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
    return StyledCell(Style::Shaded, kind, black, kSize, kSize * scale);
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
