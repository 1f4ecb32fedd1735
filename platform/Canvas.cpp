#include "Canvas.h"

#include <algorithm>
#include <cstdlib>

namespace {

Qt::PenStyle ToQtStyle(TPenStyle style) {
  switch (style) {
    case TPenStyle::psSolid:
      return Qt::SolidLine;
    case TPenStyle::psDash:
      return Qt::DashLine;
    case TPenStyle::psDot:
      return Qt::DotLine;
    case TPenStyle::psDashDot:
      return Qt::DashDotLine;
    case TPenStyle::psDashDotDot:
      return Qt::DashDotDotLine;
    case TPenStyle::psClear:
      return Qt::NoPen;
  }
  return Qt::SolidLine;
}

QPen ToQPen(const TPen& pen) {
  QPen q(ToQColor(pen.Color), std::max(1, pen.Width), ToQtStyle(pen.Style));
  q.setCapStyle(Qt::SquareCap);
  return q;
}

QRect FromEdges(int left, int top, int right, int bottom) {
  return QRect(left, top, right - left, bottom - top);
}

/// The pixels from a to b, both included, whichever way they lie.
QRect Span(QPoint a, QPoint b) {
  return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
               QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

}  // namespace

TCanvas::TCanvas(QImage* target, ChangedHandler changed) : FTarget(target), FChanged(std::move(changed)) {}

TCanvas::~TCanvas() { Release(); }

QRect TCanvas::Bounds() const { return QRect(QPoint(0, 0), FTarget->deviceIndependentSize().toSize()); }

QRect TCanvas::ClipBoundingRect() const { return FState.Clip ? FState.Clip->boundingRect() : Bounds(); }

QRect TCanvas::Visible(const QRect& r) const { return r.intersected(ClipBoundingRect()); }

void TCanvas::SetClip(const QRegion& region) {
  FState.Clip = region;
  FClipApplied = false;
}

void TCanvas::SaveState() { FSaved.push_back(FState); }

void TCanvas::RestoreState() {
  if (FSaved.empty()) return;
  FState = std::move(FSaved.back());
  FSaved.pop_back();
  FClipApplied = false;
}

void TCanvas::ExcludeClipRect(int left, int top, int right, int bottom) {
  SetClip(FState.Clip.value_or(QRegion(Bounds())).subtracted(FromEdges(left, top, right, bottom)));
}

void TCanvas::IntersectClipRect(int left, int top, int right, int bottom) {
  SetClip(FState.Clip.value_or(QRegion(Bounds())).intersected(FromEdges(left, top, right, bottom)));
}

QPainter* TCanvas::Ready(const QRect& touched) {
  if (FTarget->isNull()) return nullptr;
  if (!FPainter.isActive()) {
    if (!FPainter.begin(FTarget)) return nullptr;
    FClipApplied = false;
  }
  if (!FClipApplied) {
    if (FState.Clip)
      FPainter.setClipRegion(*FState.Clip);
    else
      FPainter.setClipping(false);
    FClipApplied = true;
  }
  FDirty |= Visible(touched);
  return &FPainter;
}

void TCanvas::Done() {
  if (FBatchDepth > 0) return;
  Release();
  if (!FDirty.isEmpty() && FChanged) FChanged(FDirty);
  FDirty = QRect();
}

void TCanvas::BeginBatch() { ++FBatchDepth; }

void TCanvas::EndBatch() {
  if (FBatchDepth > 0 && --FBatchDepth == 0) Done();
}

void TCanvas::Release() {
  if (FPainter.isActive()) FPainter.end();
}

void TCanvas::FillRect(const QRect& rect) {
  if (FBrush.Style == TBrushStyle::bsClear) return;
  if (QPainter* p = Ready(rect)) p->fillRect(rect, ToQColor(FBrush.Color));
  Done();
}

void TCanvas::LineExcludingEnd(QPainter& p, QPoint from, QPoint to) {
  const QPoint d = to - from;
  const int steps = std::max(std::abs(d.x()), std::abs(d.y()));
  if (steps == 0) return;
  const QPoint last = to - d / steps;  // exact for the straight and diagonal lines drawn
  if ((d.x() == 0 || d.y() == 0) && FPen.Style == TPenStyle::psSolid) {
    // Solid straight lines are filled pixel spans: crisp at every device pixel ratio.
    const int w = std::max(1, FPen.Width);
    const QRect span = Span(from, last).adjusted(-(w - 1) / 2, -(w - 1) / 2, w / 2, w / 2);
    p.fillRect(span, ToQColor(FPen.Color));
    return;
  }
  p.setPen(ToQPen(FPen));
  p.drawLine(from, last);
}

void TCanvas::LineTo(int x, int y) {
  const QPoint to(x, y);
  const int margin = std::max(1, FPen.Width);
  const QRect touched = Span(FPenPos, to).adjusted(-margin, -margin, margin, margin);
  if (QPainter* p = Ready(touched)) LineExcludingEnd(*p, FPenPos, to);
  FPenPos = to;
  Done();
}

void TCanvas::Polyline(std::initializer_list<QPoint> points) {
  if (points.size() < 2) return;
  QRect touched;
  for (const QPoint& pt : points) touched |= QRect(pt, QSize(1, 1));
  const int margin = std::max(1, FPen.Width);
  if (QPainter* p = Ready(touched.adjusted(-margin, -margin, margin, margin))) {
    const QPoint* prev = points.begin();
    for (const QPoint* pt = prev + 1; pt != points.end(); prev = pt++) LineExcludingEnd(*p, *prev, *pt);
  }
  Done();
}

const QFontMetrics& TCanvas::Metrics() {
  if (!FMetricsFont || !(*FMetricsFont == FFont)) {
    FMetricsFont = FFont;
    FQFont = FFont.ToQFont();
    FMetrics.emplace(FQFont);
  }
  return *FMetrics;
}

int TCanvas::TextHeight(const QString& /*text*/) { return Metrics().height(); }

void TCanvas::TextOut(int x, int y, const QString& text) {
  const QFontMetrics& fm = Metrics();
  const QRect box(x, y, fm.horizontalAdvance(text), fm.height());
  if (QPainter* p = Ready(box.adjusted(-1, -1, 1, 1))) {
    if (!FState.TransparentText) p->fillRect(box, ToQColor(FBrush.Color));
    p->setFont(FQFont);
    p->setPen(ToQColor(FFont.Color()));
    p->drawText(QPoint(x, y + fm.ascent()), text);
  }
  Done();
}

void TCanvas::Draw(int x, int y, const TBitmap& bitmap) {
  DrawImage(x, y, bitmap.ImageFor(FTarget->devicePixelRatio()));
}

void TCanvas::DrawImage(int x, int y, const QImage& image) {
  if (image.isNull()) return;
  const QRect area(QPoint(x, y), image.deviceIndependentSize().toSize());
  if (Visible(area).isEmpty()) return;
  if (QPainter* p = Ready(area)) p->drawImage(QPoint(x, y), image);
  Done();
}
