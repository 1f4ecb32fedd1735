#include "ImageList.h"

#include "Canvas.h"

void TImageList::Reset(int width, int height) {
  FImages.clear();
  FWidth = width;
  FHeight = height;
}

int TImageList::Add(const QImage& image, const QImage& mask) {
  QImage masked(FWidth, FHeight, QImage::Format_ARGB32_Premultiplied);
  masked.fill(Qt::transparent);
  const QImage source = image.convertToFormat(QImage::Format_RGB32);
  const QImage stencil = mask.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < FHeight; ++y) {
    auto* out = reinterpret_cast<QRgb*>(masked.scanLine(y));
    for (int x = 0; x < FWidth; ++x) {
      if (!source.valid(x, y) || !stencil.valid(x, y)) continue;
      const QRgb m = stencil.pixel(x, y);
      const bool opaque = qAlpha(m) >= 128 && qGray(m) < 128;
      if (opaque) out[x] = source.pixel(x, y) | 0xFF000000u;
    }
  }
  FImages.push_back(std::move(masked));
  return Count() - 1;
}

void TImageList::Draw(TCanvas& canvas, int x, int y, int index) const {
  if (index < 0 || index >= Count()) return;
  canvas.DrawImage(x, y, FImages[static_cast<std::size_t>(index)]);
}

QImage TImageList::Image(int index) const {
  return index >= 0 && index < Count() ? FImages[static_cast<std::size_t>(index)] : QImage();
}
