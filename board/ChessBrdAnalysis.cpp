// What an analysis shows on the board: an arrow for the best line's first move, a hint (an
// arrow and a tint on its piece) and a line's position shown over the game's without touching
// it. All of it belongs to the position it was shown on, and goes when that changes.
//
// An arrow crosses squares that are otherwise redrawn one at a time: whenever squares are
// redrawn, those under an arrow are drawn again and the arrow over them, so it never shows
// half wiped and never doubles its translucent colour.

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "ChessBrd.h"

namespace {

const QColor kBestMoveColour(20, 120, 210, 170);
const QColor kHintColour(235, 120, 20, 190);

/// The arrow's outline from centre to centre, its head touching the target's centre.
QPainterPath ArrowPath(QPointF from, QPointF to, qreal square) {
  const QLineF line(from, to);
  const qreal length = line.length();
  const qreal shaft = square * 0.18;
  const qreal headWidth = square * 0.5;
  const qreal headLength = std::min(square * 0.45, length);
  QPainterPath path;
  path.moveTo(0, -shaft / 2);
  path.lineTo(length - headLength, -shaft / 2);
  path.lineTo(length - headLength, -headWidth / 2);
  path.lineTo(length, 0);
  path.lineTo(length - headLength, headWidth / 2);
  path.lineTo(length - headLength, shaft / 2);
  path.lineTo(0, shaft / 2);
  path.closeSubpath();
  QTransform place;
  place.translate(from.x(), from.y());
  place.rotate(-line.angle());
  return place.map(path);
}

}  // namespace

QRect TChessBrd::ArrowRect(const Arrow& arrow) const {
  if (arrow.From == Square::None || arrow.To == Square::None) return {};
  int x1 = 0;
  int y1 = 0;
  int x2 = 0;
  int y2 = 0;
  SquareOrigin(arrow.From, x1, y1);
  SquareOrigin(arrow.To, x2, y2);
  // Its head reaches no further than half a square around either centre.
  return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)))
      .adjusted(0, 0, FSizeOfSquare - 1, FSizeOfSquare - 1);
}

void TChessBrd::DrawArrows() {
  const qreal ratio = Image().devicePixelRatio();
  const qreal half = FSizeOfSquare / 2.0;
  for (std::size_t i = 0; i < arrows_.size(); ++i) {
    const QRect area = ArrowRect(arrows_[i]);
    if (area.isEmpty()) continue;
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    SquareOrigin(arrows_[i].From, x1, y1);
    SquareOrigin(arrows_[i].To, x2, y2);
    QImage picture(static_cast<int>(std::ceil(area.width() * ratio)),
                   static_cast<int>(std::ceil(area.height() * ratio)), QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull()) continue;
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    {
      QPainter painter(&picture);
      painter.setRenderHint(QPainter::Antialiasing);
      painter.setPen(Qt::NoPen);
      painter.setBrush(i == static_cast<std::size_t>(ArrowKind::Hint) ? kHintColour : kBestMoveColour);
      painter.translate(-area.left(), -area.top());
      painter.drawPath(
          ArrowPath(QPointF(x1 + half, y1 + half), QPointF(x2 + half, y2 + half), FSizeOfSquare));
    }
    Canvas().DrawImage(area.left(), area.top(), picture);
  }
}

void TChessBrd::RedrawUnder(const QRect& area) {
  if (area.isEmpty()) return;
  for (int n = 1; n <= kSquareCount; ++n) {
    const Square square = SquareFromNumber(n);
    int x = 0;
    int y = 0;
    SquareOrigin(square, x, y);
    if (area.intersects(QRect(x, y, FSizeOfSquare, FSizeOfSquare))) RedrawSquare(square);
  }
}

void TChessBrd::RepairArrows() {
  if (std::all_of(arrows_.begin(), arrows_.end(), [this](const Arrow& a) { return ArrowRect(a).isEmpty(); }))
    return;
  TCanvasBatch batch(Canvas());
  for (const Arrow& arrow : arrows_) RedrawUnder(ArrowRect(arrow));
  DrawBoardLines();
  DrawArrows();
}

void TChessBrd::ShowArrow(ArrowKind kind, Square from, Square to) {
  Arrow& arrow = arrows_[static_cast<std::size_t>(kind)];
  if (from == Square::None || to == Square::None || preview_) from = to = Square::None;
  if (arrow.From == from && arrow.To == to) return;
  TCanvasBatch batch(Canvas());
  const QRect before = ArrowRect(arrow);
  arrow = {from, to};
  RedrawUnder(before);
  RedrawChangedMarks();  // a hint's tint comes and goes with its arrow
  DrawBoardLines();
  RepairArrows();
}

void TChessBrd::ForgetAnalysis() {
  const bool shown = preview_ || std::any_of(arrows_.begin(), arrows_.end(),
                                             [](const Arrow& a) { return a.From != Square::None; });
  if (!shown) return;
  TCanvasBatch batch(Canvas());
  const QRect areas[] = {ArrowRect(arrows_[0]), ArrowRect(arrows_[1])};
  arrows_.fill(Arrow{});
  const bool previewed = preview_;
  preview_ = false;
  if (previewed) {
    Paint();
  } else {
    for (const QRect& area : areas) RedrawUnder(area);
    DrawBoardLines();
  }
  if (previewed && OnPreviewEnded) OnPreviewEnded();
}

void TChessBrd::ShowPreview(const rules::BoardArray& pieces) {
  arrows_.fill(Arrow{});
  previewPieces_ = pieces;
  preview_ = true;
  Paint();
}

bool TChessBrd::EndPreview() {
  if (!preview_) return false;
  ForgetAnalysis();
  return true;
}
