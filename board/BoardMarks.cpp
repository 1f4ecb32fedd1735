// The pictures of the square marks: translucent tints and marks drawn with antialiasing at the
// device's resolution, and the opaque cell of the promotion chooser.

#include "BoardMarks.h"

#include <QPainter>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

namespace {

// The fourth number is the alpha, so the square's background shows through; kCheckTint has none
// because PaintCheck sets its own, and the chooser's colours are opaque.
const QColor kLastMoveTint(255, 214, 0, 110);
const QColor kCheckTint(225, 20, 20);
const QColor kSelectedTint(30, 150, 60, 120);
const QColor kTargetMark(20, 110, 40, 150);
const QColor kCursorFrame(30, 110, 255, 235);
const QColor kHintTint(40, 120, 235, 130);
const QColor kChooserFill(250, 248, 240);
const QColor kChooserFrame(90, 90, 90);

using Painting = void (*)(QPainter&, qreal size);

void PaintTint(QPainter& p, qreal s, const QColor& colour) { p.fillRect(QRectF(0, 0, s, s), colour); }

void PaintCheck(QPainter& p, qreal s) {
  // Strongest around the king, fading toward the square's edge.
  QRadialGradient glow(QPointF(s / 2, s / 2), s * 0.7);
  QColor edge = kCheckTint;
  edge.setAlpha(0);
  QColor middle = kCheckTint;
  middle.setAlpha(130);
  QColor centre = kCheckTint;
  centre.setAlpha(215);
  // The radius of 0.7 of the side falls just short of the corners, about 0.707 away, so they stay
  // clear; the middle of a side lies at 0.5 / 0.7 = 0.71 of the radius and keeps a faint tint.
  glow.setColorAt(0, centre);
  glow.setColorAt(0.55, middle);
  glow.setColorAt(1, edge);
  p.fillRect(QRectF(0, 0, s, s), glow);
}

void PaintTargetDot(QPainter& p, qreal s) {
  const qreal d = s * 0.3;
  p.setPen(Qt::NoPen);
  p.setBrush(kTargetMark);
  p.drawEllipse(QRectF((s - d) / 2, (s - d) / 2, d, d));
}

void PaintTargetRing(QPainter& p, qreal s) {
  // Around a piece that may be taken: a ring near the square's edge, clear of the piece.
  const qreal w = std::max<qreal>(2, s * 0.08);
  p.setPen(QPen(kTargetMark, w));
  p.setBrush(Qt::NoBrush);
  // A pen straddles its outline, so insetting by half its width keeps the whole stroke in the
  // picture: for 40, w is 3.2 and the outline runs from 1.6 to 38.4.
  p.drawEllipse(QRectF(w / 2, w / 2, s - w, s - w));
}

void PaintCursor(QPainter& p, qreal s) {
  // Below 28 logical pixels the frame stops thinning and stays 2 wide.
  const qreal w = std::max<qreal>(2, s / 14);
  p.setPen(QPen(kCursorFrame, w, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(w / 2, w / 2, s - w, s - w));
}

void PaintChooserCell(QPainter& p, qreal s) {
  // Build turns antialiasing on; without it the one-pixel frame keeps hard edges at fractional
  // ratios.
  p.setRenderHint(QPainter::Antialiasing, false);
  p.fillRect(QRectF(0, 0, s, s), kChooserFrame);
  p.fillRect(QRectF(1, 1, s - 2, s - 2), kChooserFill);
}

}  // namespace

const QImage& TMarkPictures::Picture(Kind kind, int size, qreal ratio) {
  // Only one size and ratio are held: a call with another pair redraws every picture, including
  // those behind references returned earlier.
  if (size != size_ || ratio != ratio_) Build(size, ratio);
  return pictures_[static_cast<std::size_t>(kind)];
}

const QImage& TMarkPictures::Picture(SquareMark mark, bool occupied, int size, qreal ratio) {
  switch (mark) {
    case SquareMark::LastMove:
      return Picture(Kind::LastMove, size, ratio);
    case SquareMark::Check:
      return Picture(Kind::Check, size, ratio);
    case SquareMark::Selected:
      return Picture(Kind::Selected, size, ratio);
    case SquareMark::Target:
      return Picture(occupied ? Kind::TargetCapture : Kind::TargetEmpty, size, ratio);
    case SquareMark::Hint:
      return Picture(Kind::Hint, size, ratio);
    case SquareMark::Cursor:
      break;
  }
  return Picture(Kind::Cursor, size, ratio);
}

void TMarkPictures::Build(int size, qreal ratio) {
  size_ = size;
  ratio_ = ratio;
  // Indexed by Kind's values, so the order must match that enum; the assertion below checks only
  // the count.
  const Painting paintings[] = {
      [](QPainter& p, qreal s) { PaintTint(p, s, kLastMoveTint); },
      PaintCheck,
      [](QPainter& p, qreal s) { PaintTint(p, s, kSelectedTint); },
      PaintTargetDot,
      PaintTargetRing,
      PaintCursor,
      PaintChooserCell,
      [](QPainter& p, qreal s) { PaintTint(p, s, kHintTint); },
  };
  static_assert(std::size(paintings) == std::tuple_size_v<decltype(pictures_)>);
  // Rounded up so that a fractional ratio loses no part of the square: 45 at 1.25 is 56.25, giving
  // 57 device pixels.
  const int device = static_cast<int>(std::ceil(std::max(0, size) * ratio));
  for (std::size_t i = 0; i < pictures_.size(); ++i) {
    QImage& picture = pictures_[i];
    picture = QImage(device, device, QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull()) continue;  // no squares to mark
    // Set before the painter opens, so the paintings work in logical pixels whatever the ratio.
    picture.setDevicePixelRatio(ratio);
    // A new QImage holds uninitialised pixels.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    paintings[i](painter, size);
  }
}
