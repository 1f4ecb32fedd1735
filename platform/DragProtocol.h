#pragma once
// The drag protocol of a control: a drag that the control begins itself (usually in its
// MouseDown) and that runs inside the control, without the window system's drag and drop.
//
//   idle --Begin--> pending --pointer 5 px away--> dragging --release--> idle
//                      \--release----------------------------------------^
//
// While dragging, every pointer move over the control asks the control's DragOver whether
// a drop there would be taken, and shows the control's DragCursor or the no-drop cursor
// accordingly. The release asks DragOver once more at the release point; its answer
// decides between DragDrop (taken) and DragCanceled (refused, released outside the
// control, released before the drag really started, or cancelled). OnEndDrag follows
// either way. While a drag is pending or running the control sees no MouseMove, MouseUp
// or Click: the protocol takes those events.

#include <QPoint>
#include <Qt>
#include <cstdint>
#include <functional>

#include "Events.h"

class TGraphicControl;

enum class TDragState : std::uint8_t { dsDragEnter, dsDragLeave, dsDragMove };

/// Accept comes in preset by the control (see TGraphicControl::DragOver); a handler may change it.
using TDragOverEvent =
    std::function<void(TObject* Sender, TObject* Source, int X, int Y, TDragState State, bool& Accept)>;
using TDragDropEvent = std::function<void(TObject* Sender, TObject* Source, int X, int Y)>;
/// Target is the control that took the drop, or null when the drag ended refused.
using TEndDragEvent = std::function<void(TObject* Sender, TObject* Target, int X, int Y)>;
using TStartDragEvent = std::function<void(TObject* Sender)>;

/// How far the pointer must move from the press, horizontally or vertically, before a
/// deferred drag really starts.
inline constexpr int kDragThreshold = 5;

/// The drag state of one control. The control feeds it its mouse events; the protocol
/// calls the control's drag methods and events back.
class TDragProtocol {
 public:
  explicit TDragProtocol(TGraphicControl& control) : control_(control) {}
  TDragProtocol(const TDragProtocol&) = delete;
  TDragProtocol& operator=(const TDragProtocol&) = delete;
  /// A drag still running when the control goes away ends without any callback.
  ~TDragProtocol();

  /// A button went down at point (control coordinates); call before the control's MouseDown.
  void Press(QPoint point, Qt::MouseButton button);
  /// Begins a drag of the control from the press that is being held; the drag ends when
  /// that button is released, whatever button it is. Immediate starts at once; otherwise
  /// the drag starts once the pointer has moved threshold pixels (a negative threshold
  /// means kDragThreshold). Without a held press, or with a drag already on, nothing happens.
  void Begin(bool immediate, int threshold);
  /// True when the drag took the move (the control must not handle it).
  bool Move(QPoint point);
  /// True when the drag took the release (the control must not handle it).
  bool Release(QPoint point, Qt::MouseButton button);
  /// Ends a pending or running drag as refused (DragCanceled, then OnEndDrag).
  void Cancel();
  /// A drag is pending or running.
  bool Active() const { return phase_ != Phase::Idle; }
  /// Whether the running or last drag got past its threshold; one released before that
  /// never started, and its release was a click on the spot.
  bool Started() const { return FStarted; }

 private:
  enum class Phase : std::uint8_t { Idle, Pending, Dragging };

  void StartDragging(QPoint point);
  /// Asks the control about a drop at point and shows the matching cursor.
  void DragTo(QPoint point);
  /// Leaves the drag (state first, so that the callbacks may begin a new one), then calls
  /// DragDrop or DragCanceled and fires OnEndDrag.
  void Finish(bool accepted, QPoint point);
  void ShowCursor(bool accepted);
  void RestoreCursor();

  TGraphicControl& control_;
  Phase phase_ = Phase::Idle;
  Qt::MouseButton pressButton_ = Qt::NoButton;  // the button held since Press, if any
  QPoint pressPoint_;
  QPoint lastPoint_;
  int threshold_ = kDragThreshold;
  bool FStarted = false;
  bool overControl_ = false;     // the last DragTo was over the control
  bool accepted_ = false;        // the answer of the last DragOver
  bool cursorOverride_ = false;  // the drag's cursor is shown over the application's
};
