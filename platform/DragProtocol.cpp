#include "DragProtocol.h"

#include <QCursor>
#include <QGuiApplication>
#include <cstdlib>

#include "GraphicControl.h"

TDragProtocol::~TDragProtocol() { RestoreCursor(); }

void TDragProtocol::Press(QPoint point, Qt::MouseButton button) {
  if (Active()) return;  // a second button during a drag belongs to the drag
  FPressButton = button;
  FPressPoint = point;
}

void TDragProtocol::Begin(bool immediate, int threshold) {
  if (Active() || FPressButton == Qt::NoButton) return;
  FPhase = Phase::Pending;
  FStarted = false;
  FThreshold = threshold < 0 ? kDragThreshold : threshold;
  FLastPoint = FPressPoint;
  FOverControl = false;
  FAccepted = false;
  Fire(FControl.OnStartDrag, &FControl);
  if (immediate && FPhase == Phase::Pending) StartDragging(FPressPoint);
}

bool TDragProtocol::Move(QPoint point) {
  switch (FPhase) {
    case Phase::Idle:
      return false;
    case Phase::Pending:
      if (std::abs(point.x() - FPressPoint.x()) >= FThreshold ||
          std::abs(point.y() - FPressPoint.y()) >= FThreshold)
        StartDragging(point);
      return true;
    case Phase::Dragging:
      DragTo(point);
      return true;
  }
  return false;
}

bool TDragProtocol::Release(QPoint point, Qt::MouseButton button) {
  if (!Active()) {
    if (button == FPressButton) FPressButton = Qt::NoButton;
    return false;
  }
  if (button != FPressButton) return true;
  bool accepted = false;
  if (FPhase == Phase::Dragging) {
    DragTo(point);  // the answer at the release point decides
    accepted = FAccepted && FPhase == Phase::Dragging;
  }
  if (Active()) Finish(accepted, point);
  return true;
}

void TDragProtocol::Cancel() {
  if (Active()) Finish(false, FLastPoint);
}

void TDragProtocol::StartDragging(QPoint point) {
  FPhase = Phase::Dragging;
  FStarted = true;
  DragTo(point);
}

void TDragProtocol::DragTo(QPoint point) {
  FLastPoint = point;
  const bool over = FControl.rect().contains(point);
  bool accept = false;
  if (over) {
    const TDragState state = FOverControl ? TDragState::dsDragMove : TDragState::dsDragEnter;
    FControl.DragOver(&FControl, point.x(), point.y(), state, accept);
  } else if (FOverControl) {
    FControl.DragOver(&FControl, point.x(), point.y(), TDragState::dsDragLeave, accept);
    accept = false;  // nothing is dropped on a control the pointer has left
  }
  FOverControl = over;
  FAccepted = accept;
  if (FPhase == Phase::Dragging) ShowCursor(accept);
}

void TDragProtocol::Finish(bool accepted, QPoint point) {
  FPhase = Phase::Idle;
  FPressButton = Qt::NoButton;
  FOverControl = false;
  FAccepted = false;
  RestoreCursor();
  if (accepted)
    FControl.DragDrop(&FControl, point.x(), point.y());
  else
    FControl.DragCanceled();
  Fire(FControl.OnEndDrag, &FControl, accepted ? &FControl : nullptr, point.x(), point.y());
}

void TDragProtocol::ShowCursor(bool accepted) {
  const QCursor cursor(CursorShape(accepted ? FControl.DragCursor() : crNoDrop));
  if (FCursorOverride) {
    QGuiApplication::changeOverrideCursor(cursor);
  } else {
    QGuiApplication::setOverrideCursor(cursor);
    FCursorOverride = true;
  }
}

void TDragProtocol::RestoreCursor() {
  if (!FCursorOverride) return;
  FCursorOverride = false;
  QGuiApplication::restoreOverrideCursor();
}
