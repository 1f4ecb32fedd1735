#include "Graphics.h"

#include <cmath>

int TFont::Size() const {
  // Points from pixels, rounded half away from zero, as the layouts write them.
  return static_cast<int>(std::lround(-FHeight * 72.0 / kPixelsPerInch));
}

void TFont::SetSize(int points) {
  FHeight = -static_cast<int>(std::lround(points * double(kPixelsPerInch) / 72.0));
}

QFont TFont::ToQFont() const {
  QFont font(FName);
  // A negative height is the em size; a positive one includes the leading, which for the
  // fonts in use is about a fifth of it.
  const int pixels = FHeight < 0 ? -FHeight : (FHeight * 4 + 2) / 5;
  if (pixels > 0) font.setPixelSize(pixels);
  if (FPitch == TFontPitch::fpFixed) {
    font.setFixedPitch(true);
    font.setStyleHint(QFont::Monospace);
  }
  return font;
}

void TBitmap::Assign(const TBitmap* source) { FImage = source != nullptr ? source->FImage : QImage(); }

bool TBitmap::LoadFromResource(const QString& name) {
  SetImage(QImage(QStringLiteral(":/") + name));
  return !Empty();
}

void TBitmap::SetImage(const QImage& image) {
  if (image.isNull()) {
    Clear();
    return;
  }
  // Opaque pictures become RGB32, which the raster painter copies without blending.
  FImage = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                         : QImage::Format_RGB32);
}
