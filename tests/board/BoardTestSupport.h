#pragma once
// Helpers shared by the board tests: pixels of the board's image and synthetic bitmaps.

#include <QImage>
#include <set>

#include "ChessBrd.h"

/// The colour at a logical pixel of the board's image, without alpha.
inline QRgb PixelAt(const TChessBrd& board, int x, int y) { return board.Image().pixel(x, y) & 0xFFFFFFu; }

inline QRgb Rgb(TColor c) { return ToQColor(c).rgb() & 0xFFFFFFu; }

/// A texture whose every pixel tells where it is: red = x, green = y (for up to 256 pixels).
inline TBitmap CoordinateTexture(int size) {
  QImage image(size, size, QImage::Format_RGB32);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) image.setPixel(x, y, qRgb(x, y, 77));
  return TBitmap(image);
}

/// The colour of piece cell (colour c, kind k) in MakePieceSet.
inline QRgb PieceColour(int c, int k) { return qRgb(40 * k + 10, 200 * c + 20, 123); }

/// A piece set of cell side s (6 x 4 cells) with a solid colour per piece. The masks are
/// opaque except a ring of `margin` pixels around each cell.
inline TBitmap MakePieceSet(int s, int margin = 0) {
  QImage image(6 * s, 4 * s, QImage::Format_RGB32);
  image.fill(Qt::white);
  for (int c = 0; c < 2; ++c)
    for (int k = 0; k < 6; ++k)
      for (int y = 0; y < s; ++y)
        for (int x = 0; x < s; ++x) {
          image.setPixel(k * s + x, 2 * c * s + y, PieceColour(c, k));
          const bool opaque = x >= margin && y >= margin && x < s - margin && y < s - margin;
          image.setPixel(k * s + x, 2 * c * s + s + y, opaque ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        }
  return TBitmap(image);
}

/// The squares on which two images of boards of the same geometry differ; Square::None
/// stands for the border ring.
inline std::set<Square> DifferingSquares(const TChessBrd& geometry, const QImage& a, const QImage& b) {
  std::set<Square> squares;
  const int ratio = static_cast<int>(a.devicePixelRatio());
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) squares.insert(geometry.SquareAtPoint(x / ratio, y / ratio));
  return squares;
}
