/*
 * Draws on the target image through one QPainter that is opened on demand. An operation passes the
 * pixels it will touch to Ready, draws if it gets a painter, then calls Done, which ends the
 * painter and reports the gathered rectangle unless a batch is open. Clip changes only mark the
 * painter's clip as stale; the next Ready applies them.
 */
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
  // Qt takes width 0 as a pen one device pixel wide at any scale, so smaller widths are raised to
  // one logical pixel.
  QPen q(ToQColor(pen.Color), std::max(1, pen.Width), ToQtStyle(pen.Style));
  q.setCapStyle(Qt::SquareCap);
  return q;
}

// The far edges are left out: FromEdges(2, 3, 10, 8) is 8 wide and 5 high, covering columns 2 to
// 9.
QRect FromEdges(int left, int top, int right, int bottom) {
  return QRect(left, top, right - left, bottom - top);
}

/// The pixels from a to b, both included, whichever way they lie.
QRect Span(QPoint a, QPoint b) {
  return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
               QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

}  // namespace

TCanvas::TCanvas(QImage* target, ChangedHandler changed) : target_(target), changed_(std::move(changed)) {}

TCanvas::~TCanvas() { Release(); }

QRect TCanvas::Bounds() const { return QRect(QPoint(0, 0), target_->deviceIndependentSize().toSize()); }

QRect TCanvas::ClipBoundingRect() const { return state_.Clip ? state_.Clip->boundingRect() : Bounds(); }

QRect TCanvas::Visible(const QRect& r) const { return r.intersected(ClipBoundingRect()); }

void TCanvas::SetClip(const QRegion& region) {
  state_.Clip = region;
  clipApplied_ = false;
}

void TCanvas::SaveState() { saved_.push_back(state_); }

void TCanvas::RestoreState() {
  if (saved_.empty()) return;
  state_ = std::move(saved_.back());
  saved_.pop_back();
  clipApplied_ = false;
}

void TCanvas::ExcludeClipRect(int left, int top, int right, int bottom) {
  // With no clip set, the cut starts from the whole image.
  SetClip(state_.Clip.value_or(QRegion(Bounds())).subtracted(FromEdges(left, top, right, bottom)));
}

void TCanvas::IntersectClipRect(int left, int top, int right, int bottom) {
  SetClip(state_.Clip.value_or(QRegion(Bounds())).intersected(FromEdges(left, top, right, bottom)));
}

QPainter* TCanvas::Ready(const QRect& touched) {
  if (target_->isNull()) return nullptr;
  if (!painter_.isActive()) {
    if (!painter_.begin(target_)) return nullptr;
    // A newly begun painter has no clip, whatever the last one had.
    clipApplied_ = false;
  }
  if (!clipApplied_) {
    // Clipping must also be turned off explicitly: within a batch the painter may still hold a
    // clip that RestoreState has dropped.
    if (state_.Clip)
      painter_.setClipRegion(*state_.Clip);
    else
      painter_.setClipping(false);
    clipApplied_ = true;
  }
  dirty_ |= Visible(touched);
  return &painter_;
}

void TCanvas::Done() {
  if (batchDepth_ > 0) return;
  // The painter ends before the handler runs, so the handler finds a finished image.
  Release();
  if (!dirty_.isEmpty() && changed_) changed_(dirty_);
  dirty_ = QRect();
}

void TCanvas::BeginBatch() { ++batchDepth_; }

void TCanvas::EndBatch() {
  // Only the outermost EndBatch finishes the drawing; one without a BeginBatch is ignored.
  if (batchDepth_ > 0 && --batchDepth_ == 0) Done();
}

void TCanvas::Release() {
  if (painter_.isActive()) painter_.end();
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
  // Steps back one pixel: from (2, 2) to (2, 7), d is (0, 5) and steps 5, so the last point is (2,
  // 6).
  const QPoint last = to - d / steps;  // exact for the straight and diagonal lines drawn
  if ((d.x() == 0 || d.y() == 0) && FPen.Style == TPenStyle::psSolid) {
    // Solid straight lines are filled pixel spans: crisp at every device pixel ratio.
    const int w = std::max(1, FPen.Width);
    // Width 3 adds one pixel on every side; width 2 adds none to the left or above and one to the
    // right and below, as -1 / 2 is 0.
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
  const QRect touched = Span(penPos_, to).adjusted(-margin, -margin, margin, margin);
  if (QPainter* p = Ready(touched)) LineExcludingEnd(*p, penPos_, to);
  // The pen moves even when nothing could be drawn, so the next line starts in the right place.
  penPos_ = to;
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
  // Rebuilt only when the font has changed since the last call. This also refreshes qFont_, so
  // TextOut must call it before handing qFont_ to the painter.
  if (!metricsFont_ || !(*metricsFont_ == FFont)) {
    metricsFont_ = FFont;
    qFont_ = FFont.ToQFont();
    FMetrics.emplace(qFont_);
  }
  return *FMetrics;
}

int TCanvas::TextHeight(const QString& /*text*/) { return Metrics().height(); }

void TCanvas::TextOut(int x, int y, const QString& text) {
  const QFontMetrics& fm = Metrics();
  const QRect box(x, y, fm.horizontalAdvance(text), fm.height());
  if (QPainter* p = Ready(box.adjusted(-1, -1, 1, 1))) {
    if (!state_.TransparentText) p->fillRect(box, ToQColor(FBrush.Color));
    p->setFont(qFont_);
    p->setPen(ToQColor(FFont.Color()));
    // drawText places the baseline, so the ascent is added to get there from the top edge.
    p->drawText(QPoint(x, y + fm.ascent()), text);
  }
  Done();
}

void TCanvas::Draw(int x, int y, const TBitmap& bitmap) {
  DrawImage(x, y, bitmap.ImageFor(target_->devicePixelRatio()));
}

void TCanvas::DrawImage(int x, int y, const QImage& image) {
  if (image.isNull()) return;
  // The size in logical pixels: an image 64 pixels wide at ratio 2 covers 32.
  const QRect area(QPoint(x, y), image.deviceIndependentSize().toSize());
  if (Visible(area).isEmpty()) return;
  if (QPainter* p = Ready(area)) p->drawImage(QPoint(x, y), image);
  Done();
}
