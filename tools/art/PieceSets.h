#pragma once

#include <QImage>
#include <QPainter>
#include <QString>
#include <vector>

#include "PieceShapes.h"

namespace art {

// One piece-set bitmap: four rows of square cells (white pieces, their masks, black
// pieces, their masks) and six columns (pawn, knight, bishop, rook, queen, king).
// In a mask cell black is the piece and white lets the board show through.
struct PieceSet {
  QString Name;  // the resource name, e.g. "SET40"
  QImage Image;  // indexed: 16 colours for the outline sets, 256 for the coloured ones
};

// The seven sets drawn `scale` device pixels to a board pixel: 1 for the sets as the board
// lays them out, 2 for screens with two device pixels to a pixel.
std::vector<PieceSet> DrawPieceSets(int scale);

// Paints a lit ivory or ebony piece in design units (100 x 100 box) with soft edges, for
// pictures that are not bound to one-bit masks.
void PaintLitPiece(QPainter& painter, Kind kind, bool black);

// A 16 x 16 hand-set picture of a piece (the king only 14 pixels wide), with binary alpha.
QImage PixelPiece(Kind kind, bool black);

}  // namespace art
