/*
 * Runs a drag as a three-state machine fed by the owning control's mouse events. Press remembers
 * the button and point, Begin turns that press into a pending or running drag, Move starts and
 * follows it, and Release or Cancel ends it through Finish. The control's callbacks run in the
 * middle of these steps and may cancel the drag themselves, so the phase is tested again after
 * them.
 */
#include "DragProtocol.h"

#include <QCursor>
#include <QGuiApplication>
#include <cstdlib>

#include "GraphicControl.h"

TDragProtocol::~TDragProtocol() { RestoreCursor(); }

void TDragProtocol::Press(QPoint point, Qt::MouseButton button) {
  if (Active()) return;  // a second button during a drag belongs to the drag
  pressButton_ = button;
  pressPoint_ = point;
}

void TDragProtocol::Begin(bool immediate, int threshold) {
  if (Active() || pressButton_ == Qt::NoButton) return;
  phase_ = Phase::Pending;
  FStarted = false;
  threshold_ = threshold < 0 ? kDragThreshold : threshold;
  lastPoint_ = pressPoint_;
  overControl_ = false;
  accepted_ = false;
  Fire(control_.OnStartDrag, &control_);
  // An OnStartDrag handler may have called CancelDrag, which puts the phase back to Idle; the drag
  // must not start then.
  if (immediate && phase_ == Phase::Pending) StartDragging(pressPoint_);
}

bool TDragProtocol::Move(QPoint point) {
  switch (phase_) {
    case Phase::Idle:
      return false;
    case Phase::Pending:
      // Each axis is tested on its own: with a threshold of 5 and a press at (10, 10), a move to
      // (14, 14) stays pending, while (15, 10) starts the drag.
      if (std::abs(point.x() - pressPoint_.x()) >= threshold_ ||
          std::abs(point.y() - pressPoint_.y()) >= threshold_)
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
    if (button == pressButton_) pressButton_ = Qt::NoButton;
    return false;
  }
  if (button != pressButton_) return true;
  bool accepted = false;
  if (phase_ == Phase::Dragging) {
    DragTo(point);  // the answer at the release point decides
    accepted = accepted_ && phase_ == Phase::Dragging;
  }
  // A callback that cancelled during DragTo has already run Finish; a second run would fire
  // OnEndDrag twice.
  if (Active()) Finish(accepted, point);
  return true;
}

void TDragProtocol::Cancel() {
  if (Active()) Finish(false, lastPoint_);
}

void TDragProtocol::StartDragging(QPoint point) {
  phase_ = Phase::Dragging;
  FStarted = true;
  DragTo(point);
}

void TDragProtocol::DragTo(QPoint point) {
  lastPoint_ = point;
  const bool over = control_.rect().contains(point);
  bool accept = false;
  if (over) {
    const TDragState state = overControl_ ? TDragState::dsDragMove : TDragState::dsDragEnter;
    control_.DragOver(&control_, point.x(), point.y(), state, accept);
  } else if (overControl_) {
    control_.DragOver(&control_, point.x(), point.y(), TDragState::dsDragLeave, accept);
    accept = false;  // nothing is dropped on a control the pointer has left
  }
  overControl_ = over;
  accepted_ = accept;
  // After a cancel inside DragOver the cursor is already restored, and showing it again would
  // leave it behind once the drag is over.
  if (phase_ == Phase::Dragging) ShowCursor(accept);
}

void TDragProtocol::Finish(bool accepted, QPoint point) {
  phase_ = Phase::Idle;
  pressButton_ = Qt::NoButton;
  overControl_ = false;
  accepted_ = false;
  RestoreCursor();
  if (accepted)
    control_.DragDrop(&control_, point.x(), point.y());
  else
    control_.DragCanceled();
  Fire(control_.OnEndDrag, &control_, accepted ? &control_ : nullptr, point.x(), point.y());
}

void TDragProtocol::ShowCursor(bool accepted) {
  const QCursor cursor(CursorShape(accepted ? control_.DragCursor() : crNoDrop));
  // Qt stacks override cursors, so later changes replace the one already set and a single restore
  // is enough.
  if (cursorOverride_) {
    QGuiApplication::changeOverrideCursor(cursor);
  } else {
    QGuiApplication::setOverrideCursor(cursor);
    cursorOverride_ = true;
  }
}

void TDragProtocol::RestoreCursor() {
  if (!cursorOverride_) return;
  cursorOverride_ = false;
  QGuiApplication::restoreOverrideCursor();
}
