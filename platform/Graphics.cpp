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

namespace {

/// A copy of image in a format the canvas draws fast: opaque pictures become RGB32, which
/// the raster painter copies without blending.
QImage ForDrawing(const QImage& image) {
  return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                       : QImage::Format_RGB32);
}

/// ":/SET40" -> ":/SET40@2x", ":/buttons/novo.png" -> ":/buttons/novo@2x.png".
QString DoubleResolutionName(const QString& path) {
  const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
  const bool hasExtension = dot > path.lastIndexOf(QLatin1Char('/'));
  return hasExtension ? path.left(dot) + QStringLiteral("@2x") + path.mid(dot) : path + QStringLiteral("@2x");
}

}  // namespace

void TBitmap::Assign(const TBitmap* source) {
  FImage = source != nullptr ? source->FImage : QImage();
  image2x_ = source != nullptr ? source->image2x_ : QImage();
}

void TBitmap::Clear() {
  FImage = QImage();
  image2x_ = QImage();
}

bool TBitmap::LoadFromResource(const QString& name) {
  const QString path = QStringLiteral(":/") + name;
  SetImages(QImage(path), QImage(DoubleResolutionName(path)));
  return !Empty();
}

void TBitmap::SetImage(const QImage& image) { SetImages(image, QImage()); }

void TBitmap::SetImages(const QImage& image, const QImage& image2x) {
  if (image.isNull()) {
    Clear();
    return;
  }
  FImage = ForDrawing(image);
  image2x_ = image2x.size() == 2 * image.size() ? ForDrawing(image2x) : QImage();
  if (!image2x_.isNull()) image2x_.setDevicePixelRatio(2.0);
}

const QImage& TBitmap::ImageFor(qreal devicePixelRatio) const {
  return devicePixelRatio > 1.0 && !image2x_.isNull() ? image2x_ : FImage;
}
