#pragma once
// The pieces of the built-in sets as pictures, drawn from their shapes at any size. The art
// tool lays them out into the set bitmaps; the board draws them afresh for squares larger or
// smaller than a set's own.
//
// In every function `size` is the cell's side on the board the drawing is laid out for (its
// line widths, the wood's rings) and `pixels` the side of the image drawn: `size` for the
// board's own pixels, twice that for screens with two device pixels to a pixel, or any other
// side for the same drawing larger or smaller. Every cell has a one-bit alpha: opaque where
// the piece is.

#include <QImage>
#include <QPainter>

#include "PieceShapes.h"

namespace art {

// Grey levels of a lit piece; the coloured sets map them onto their own colours.
struct Tones {
  int Shadow;     // the side turned away from the light
  int Highlight;  // where the light falls
  int Outline;    // the edge of every part
  int Detail;     // eye, slit and mane lines
};

inline constexpr Tones kIvory{150, 255, 70, 90};
inline constexpr Tones kEbony{12, 120, 0, 170};

// Paints the parts lit by tones, their outlines and details `line` design units wide.
void PaintLit(QPainter& painter, const PieceShape& shape, const Tones& tones, double line);

// Black-and-white pieces, white or black, with lines that grow with the cell.
QImage OutlineCell(Kind kind, bool black, int size, int pixels);
// A piece lit from the upper left in greys, with outlines one board pixel wide.
QImage ShadedCell(Kind kind, int size, int pixels, const Tones& tones);
// Turned wood, cream or red.
QImage WoodenCell(Kind kind, bool black, int size, int pixels);

// Colour of a wood at a grey level: from a dark edge through the wood's body colour to a
// pale highlight.
QRgb WoodRamp(int level, QRgb edge, QRgb body, QRgb shine);
inline constexpr QRgb kCreamEdge = qRgb(92, 58, 28), kCreamBody = qRgb(232, 205, 150),
                      kCreamShine = qRgb(255, 244, 214);
inline constexpr QRgb kRedEdge = qRgb(40, 6, 4), kRedBody = qRgb(168, 38, 22), kRedShine = qRgb(236, 128, 92);
inline constexpr int kWoodLevels = 127;

// The drawn styles of the built-in sets, and a cell of either colour in one of them (the
// shaded style in ivory and ebony).
enum class Style { Outline, Wooden, Shaded };
QImage StyledCell(Style style, Kind kind, bool black, int size, int pixels);

}  // namespace art
