/*
 * Turns image and mask pairs into ready-masked pictures when they are added, so drawing and
 * dragging later need only an index. Both Add overloads cut to the size last set, and the index
 * they return holds until the list is emptied.
 */
#include "ImageList.h"

#include "Canvas.h"

namespace {

/// image where mask is black, transparent elsewhere: a width x height premultiplied image.
QImage Masked(const QImage& image, const QImage& mask, int width, int height) {
  QImage masked(width, height, QImage::Format_ARGB32_Premultiplied);
  masked.fill(Qt::transparent);
  const QImage source = image.convertToFormat(QImage::Format_RGB32);
  const QImage stencil = mask.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < height; ++y) {
    auto* out = reinterpret_cast<QRgb*>(masked.scanLine(y));
    for (int x = 0; x < width; ++x) {
      // Input smaller than the target keeps the transparent fill; larger input is cropped by the
      // loop bounds.
      if (!source.valid(x, y) || !stencil.valid(x, y)) continue;
      const QRgb m = stencil.pixel(x, y);
      // Grey 127 counts as black, 128 as white; a mask pixel with alpha below 128 hides the image
      // whatever its colour.
      const bool opaque = qAlpha(m) >= 128 && qGray(m) < 128;
      // At full alpha, premultiplied and plain colours are equal, so no scaling is needed.
      if (opaque) out[x] = source.pixel(x, y) | 0xFF000000u;
    }
  }
  return masked;
}

}  // namespace

void TImageList::Reset(int width, int height) {
  images_.clear();
  FWidth = width;
  FHeight = height;
}

int TImageList::Add(const QImage& image, const QImage& mask) {
  images_.emplace_back(Masked(image, mask, FWidth, FHeight));
  return Count() - 1;
}

int TImageList::Add(const QImage& image, const QImage& mask, const QImage& image2x, const QImage& mask2x) {
  TBitmap picture;
  picture.SetImages(Masked(image, mask, FWidth, FHeight), Masked(image2x, mask2x, 2 * FWidth, 2 * FHeight));
  images_.push_back(std::move(picture));
  return Count() - 1;
}

void TImageList::Draw(TCanvas& canvas, int x, int y, int index) const {
  // Tested before the cast, which would turn -1 into a huge index.
  if (index < 0 || index >= Count()) return;
  canvas.Draw(x, y, images_[static_cast<std::size_t>(index)]);
}

TBitmap TImageList::Picture(int index) const {
  // Image and SetDragImage pass their index on unchecked and rely on this test.
  return index >= 0 && index < Count() ? images_[static_cast<std::size_t>(index)] : TBitmap();
}
