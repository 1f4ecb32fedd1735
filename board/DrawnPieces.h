#pragma once
// The built-in pieces drawn afresh from their shapes for squares of other sizes than a set's
// own. The last few sizes are kept, so a window resized back and forth draws each size once.

#include <QImage>
#include <array>
#include <deque>

#include "PieceCells.h"

/// A piece as an image list takes it: the picture on white and its mask, black where the
/// piece is opaque.
struct TPieceCell {
  QImage Image;
  QImage Mask;
};

/// White pawn, knight, bishop, rook, queen and king, then the black ones.
using TPieceCells = std::array<TPieceCell, 12>;

/// The pieces of a set bitmap's sheet (cells `cell` pixels wide) smoothly stretched to
/// `pixels`: a quick stand-in while they wait to be drawn.
TPieceCells StretchedPieces(const QImage& sheet, int cell, int pixels);

class TDrawnPieces {
 public:
  /// The pieces of a style made for cells of `size`, drawn `pixels` wide.
  TPieceCells Pieces(art::Style style, int size, int pixels);
  /// Whether Pieces has them at hand, without drawing.
  bool Holds(art::Style style, int size, int pixels) const;

 private:
  struct Entry {
    art::Style Style;
    int Size;
    int Pixels;
    TPieceCells Cells;
  };
  static constexpr std::size_t kKept = 6;
  std::deque<Entry>::const_iterator Find(art::Style style, int size, int pixels) const;

  std::deque<Entry> entries_;  // the latest first
};
