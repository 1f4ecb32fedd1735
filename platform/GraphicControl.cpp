/*
 * Keeps a widget's picture in an off-screen image and turns Qt events into the control's virtual
 * methods. When the size or pixel ratio changes, SyncImage reallocates the image and
 * RequestRepaint queues a Paint, which draws the new content through the canvas for paintEvent to
 * copy to the screen. Presses are recorded in drag_ before MouseDown runs, and moves and releases
 * reach MouseMove, MouseUp and Click only when no drag takes them.
 */
#include "GraphicControl.h"

#include <QMetaObject>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

Qt::CursorShape CursorShape(TCursor cursor) {
  switch (cursor) {
    case crHandPoint:
      return Qt::PointingHandCursor;
    case crSizeNWSE:
      return Qt::SizeFDiagCursor;
    case crSizeNS:
      return Qt::SizeVerCursor;
    case crSizeWE:
      return Qt::SizeHorCursor;
    case crDrag:
      return Qt::DragMoveCursor;
    case crNoDrop:
      return Qt::ForbiddenCursor;
    default:
      return Qt::ArrowCursor;
  }
}

namespace {

TMouseButton ButtonOf(const QMouseEvent* e) {
  switch (e->button()) {
    case Qt::RightButton:
      return TMouseButton::mbRight;
    case Qt::MiddleButton:
      return TMouseButton::mbMiddle;
    default:
      return TMouseButton::mbLeft;
  }
}

TShiftState ShiftOf(const QMouseEvent* e) {
  TShiftState s = 0;
  const Qt::KeyboardModifiers keys = e->modifiers();
  if (keys & Qt::ShiftModifier) s |= ssShift;
  if (keys & Qt::AltModifier) s |= ssAlt;
  if (keys & Qt::ControlModifier) s |= ssCtrl;
  // Qt leaves the button being released out of buttons(), so MouseUp for the left button comes
  // without ssLeft, while its MouseDown has it.
  const Qt::MouseButtons buttons = e->buttons();
  if (buttons & Qt::LeftButton) s |= ssLeft;
  if (buttons & Qt::RightButton) s |= ssRight;
  if (buttons & Qt::MiddleButton) s |= ssMiddle;
  return s;
}

QPoint PosOf(const QMouseEvent* e) { return e->position().toPoint(); }

}  // namespace

TGraphicControl::TGraphicControl(QWidget* parent)
    : QWidget(parent), FCanvas(&FImage, [this](const QRect& r) { update(r); }) {
  setMouseTracking(true);  // MouseMove also without a button held (the resize cursor needs it)
  setAttribute(Qt::WA_OpaquePaintEvent);
  SyncImage();
}

TGraphicControl::~TGraphicControl() { FCanvas.Release(); }

void TGraphicControl::SetBounds(int left, int top, int width, int height) {
  setGeometry(left, top, std::max(0, width), std::max(0, height));
  // On a visible widget setGeometry has already run resizeEvent, and SyncImage finds nothing left
  // to do. On a hidden one Qt delays that event until the widget is shown, so the image is matched
  // here.
  if (SyncImage()) RequestRepaint();
}

void TGraphicControl::SetSizeQuietly(int width, int height) {
  resize(std::max(0, width), std::max(0, height));
  SyncImage();
}

void TGraphicControl::SetCursor(TCursor value) {
  FCursor = value;
  setCursor(CursorShape(value));
}

bool TGraphicControl::SyncImage() {
  const qreal dpr = devicePixelRatioF();
  // Rounded up so that a fractional ratio still covers the last pixel: a width of 101 at ratio 1.5
  // gives 151.5, hence 152 device pixels.
  const QSize device(static_cast<int>(std::ceil(width() * dpr)), static_cast<int>(std::ceil(height() * dpr)));
  if (FImage.size() == device && FImage.devicePixelRatio() == dpr) return false;
  // The canvas draws on FImage through a pointer, so it must let go before the image is replaced.
  FCanvas.Release();
  QImage next(device, QImage::Format_ARGB32_Premultiplied);
  // A control without width or height gets a null image, which can be neither filled nor painted
  // on.
  if (!next.isNull()) {
    next.setDevicePixelRatio(dpr);
    next.fill(Qt::transparent);
    if (!FImage.isNull() && FImage.devicePixelRatio() == dpr) {
      QPainter keep(&next);  // what was drawn stays visible until the repaint
      keep.drawImage(0, 0, FImage);
    }
  }
  FImage = std::move(next);
  return true;
}

void TGraphicControl::RequestRepaint() {
  if (repaintPending_) return;
  repaintPending_ = true;
  // Queued on this object: dropped with it if it is destroyed first.
  QMetaObject::invokeMethod(
      this,
      [this] {
        // Cleared before Paint, so that a request made while painting queues another round instead
        // of being lost.
        repaintPending_ = false;
        Paint();
      },
      Qt::QueuedConnection);
}

void TGraphicControl::paintEvent(QPaintEvent* event) {
  if (FImage.devicePixelRatio() != devicePixelRatioF()) {
    SyncImage();
    RequestRepaint();
  }
  const QRect r = event->rect();
  const qreal dpr = FImage.devicePixelRatio();
  QPainter painter(this);
  // The target is in widget coordinates but the source in image pixels: at ratio 2, the rectangle
  // at (10, 20) sized 30 by 40 is read from (20, 40) sized 60 by 80.
  painter.drawImage(QRectF(r), FImage, QRectF(r.x() * dpr, r.y() * dpr, r.width() * dpr, r.height() * dpr));
}

void TGraphicControl::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The first time the control appears it is painted, whatever was drawn before.
  if (!shownBefore_) {
    shownBefore_ = true;
    RequestRepaint();
  }
}

void TGraphicControl::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (SyncImage()) RequestRepaint();
}

bool TGraphicControl::event(QEvent* event) {
  // Moving to a screen with another pixel ratio: redraw at the new resolution.
  if (event->type() == QEvent::ScreenChangeInternal && SyncImage()) RequestRepaint();
  return QWidget::event(event);
}

void TGraphicControl::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) leftPressed_ = true;
  // Recorded before MouseDown, because Begin does nothing without a held press and MouseDown is
  // where a control may call BeginDrag.
  drag_.Press(PosOf(event), event->button());
  MouseDown(ButtonOf(event), ShiftOf(event), PosOf(event).x(), PosOf(event).y());
}

void TGraphicControl::mouseMoveEvent(QMouseEvent* event) {
  if (drag_.Move(PosOf(event))) return;
  MouseMove(ShiftOf(event), PosOf(event).x(), PosOf(event).y());
}

void TGraphicControl::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint pos = PosOf(event);
  if (drag_.Release(pos, event->button())) {
    leftPressed_ = false;  // a drag ends without a click
    return;
  }
  MouseUp(ButtonOf(event), ShiftOf(event), pos.x(), pos.y());
  // Click follows MouseUp, and only when the left button went down on this control and came up
  // inside it.
  if (event->button() == Qt::LeftButton && leftPressed_) {
    leftPressed_ = false;
    if (rect().contains(pos)) Click();
  }
}

void TGraphicControl::mouseDoubleClickEvent(QMouseEvent* event) {
  // The second press of a double click: the double click first, then the press itself.
  if (event->button() == Qt::LeftButton) DblClick();
  // leftPressed_ is not set here, so the release that ends a double click fires MouseUp but no
  // second Click.
  drag_.Press(PosOf(event), event->button());
  MouseDown(ButtonOf(event), ShiftOf(event) | ssDouble, PosOf(event).x(), PosOf(event).y());
}

void TGraphicControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  Fire(OnMouseDown, this, Button, Shift, X, Y);
}

void TGraphicControl::MouseMove(TShiftState Shift, int X, int Y) { Fire(OnMouseMove, this, Shift, X, Y); }

void TGraphicControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  Fire(OnMouseUp, this, Button, Shift, X, Y);
}

void TGraphicControl::Click() { Fire(OnClick, this); }

void TGraphicControl::DblClick() { Fire(OnDblClick, this); }

void TGraphicControl::DragOver(TObject* Source, int X, int Y, TDragState State, bool& Accept) {
  // Without a handler the answer stays false: the drag shows crNoDrop and its release ends in
  // DragCanceled, unless a derived control overrides this method.
  Accept = static_cast<bool>(OnDragOver);
  Fire(OnDragOver, this, Source, X, Y, State, Accept);
}

void TGraphicControl::DragDrop(TObject* Source, int X, int Y) { Fire(OnDragDrop, this, Source, X, Y); }

// Has no event of its own to fire; Finish fires OnEndDrag with a null target right after this
// call.
void TGraphicControl::DragCanceled() {}
