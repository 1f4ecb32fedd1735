/*
 * Supplies the twelve piece pictures with their masks at a requested side, either by scaling a
 * bitmap sheet or by drawing the shapes. Drawn sets stay in entries_, the most recently used
 * first, and are found by style, cell size and pixel width together. Both ways fill index 6 * c +
 * k, with c 0 for white and 1 for black.
 */
#include "DrawnPieces.h"

#include <algorithm>

namespace {

// Only alpha 255 counts as opaque: a pixel of alpha 254 turns white in both picture and mask, so
// soft edges are cut hard.
TPieceCell Split(const QImage& cell) {
  TPieceCell piece{QImage(cell.size(), QImage::Format_RGB32), QImage(cell.size(), QImage::Format_RGB32)};
  for (int y = 0; y < cell.height(); ++y)
    for (int x = 0; x < cell.width(); ++x) {
      const QRgb pixel = cell.pixel(x, y);
      const bool opaque = qAlpha(pixel) == 255;
      piece.Image.setPixel(x, y, opaque ? pixel : qRgb(255, 255, 255));
      piece.Mask.setPixel(x, y, opaque ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    }
  return piece;
}

}  // namespace

TPieceCells StretchedPieces(const QImage& sheet, int cell, int pixels) {
  TPieceCells pieces;
  for (int c = 0; c < 2; ++c)
    for (int k = 0; k < 6; ++k) {
      const QImage image =
          sheet.copy(k * cell, 2 * c * cell, cell, cell).convertToFormat(QImage::Format_RGB32);
      const QImage mask =
          sheet.copy(k * cell, (2 * c + 1) * cell, cell, cell).convertToFormat(QImage::Format_RGB32);
      // Fast scaling keeps the mask pure black and white, where smoothing would blend greys along
      // the edges.
      pieces[static_cast<std::size_t>(6 * c + k)] = {
          image.scaled(pixels, pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
          mask.scaled(pixels, pixels, Qt::IgnoreAspectRatio, Qt::FastTransformation)};
    }
  return pieces;
}

std::deque<TDrawnPieces::Entry>::const_iterator TDrawnPieces::Find(art::Style style, int size,
                                                                   int pixels) const {
  return std::find_if(entries_.begin(), entries_.end(), [&](const Entry& entry) {
    return entry.Style == style && entry.Size == size && entry.Pixels == pixels;
  });
}

bool TDrawnPieces::Holds(art::Style style, int size, int pixels) const {
  return Find(style, size, pixels) != entries_.end();
}

TPieceCells TDrawnPieces::Pieces(art::Style style, int size, int pixels) {
  const auto found = Find(style, size, pixels);
  if (found != entries_.end()) {
    Entry entry = *found;
    // The entry was copied out first, because erase destroys it and invalidates the iterator.
    entries_.erase(found);
    entries_.push_front(std::move(entry));
    return entries_.front().Cells;
  }
  Entry entry{style, size, pixels, {}};
  for (int c = 0; c < 2; ++c)
    for (int k = 0; k < 6; ++k)
      entry.Cells[static_cast<std::size_t>(6 * c + k)] =
          Split(art::StyledCell(style, art::kAllKinds[k], c == 1, size, pixels));
  entries_.push_front(std::move(entry));
  // A seventh entry pushes out the one unused longest. A finer screen asks for side and 2 * side,
  // so six entries then cover three sizes.
  if (entries_.size() > kKept) entries_.pop_back();
  return entries_.front().Cells;
}
