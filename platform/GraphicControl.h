#pragma once
// The control base of the board: a widget that draws everything into its own off-screen
// image through a canvas, and whose paintEvent only shows that image. Drawing is thus
// immediate, independent of when the window system asks for an expose, and readable by
// tests through Image().
//
// Mouse input arrives through the virtual MouseDown/MouseMove/MouseUp/Click/DblClick,
// which fire the matching events; derived controls override them and call the base.

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "Canvas.h"
#include "DragProtocol.h"
#include "Events.h"

/// Cursor ids of the platform.
using TCursor = std::int16_t;
inline constexpr TCursor crDefault = 0;
inline constexpr TCursor crArrow = -2;
inline constexpr TCursor crSizeNWSE = -8;
inline constexpr TCursor crSizeNS = -7;
inline constexpr TCursor crSizeWE = -9;
inline constexpr TCursor crDrag = -12;
inline constexpr TCursor crNoDrop = -13;
inline constexpr TCursor crHandPoint = -21;

/// The Qt cursor shape shown for a cursor id (unknown ids show the arrow).
Qt::CursorShape CursorShape(TCursor cursor);

enum class TMouseButton : std::uint8_t { mbLeft, mbRight, mbMiddle };

/// Keys and buttons held during a mouse event: a set of the flags below.
using TShiftState = std::uint8_t;
enum TShiftFlag : TShiftState {
  ssShift = 1 << 0,
  ssAlt = 1 << 1,
  ssCtrl = 1 << 2,
  ssLeft = 1 << 3,
  ssRight = 1 << 4,
  ssMiddle = 1 << 5,
  ssDouble = 1 << 6,
};

using TMouseEvent =
    std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;

class TGraphicControl : public QWidget, public TObject {
 public:
  explicit TGraphicControl(QWidget* parent = nullptr);
  ~TGraphicControl() override;

  int Left() const { return x(); }
  int Top() const { return y(); }
  int Width() const { return width(); }
  int Height() const { return height(); }
  void SetWidth(int value) { SetBounds(Left(), Top(), value, Height()); }
  void SetHeight(int value) { SetBounds(Left(), Top(), Width(), value); }
  /// Moves and sizes the control; a change of size repaints it (through Paint) once the
  /// caller has returned to the event loop.
  void SetBounds(int left, int top, int width, int height);

  TCursor Cursor() const { return FCursor; }
  void SetCursor(TCursor value);
  QString Name() const { return objectName(); }
  void SetName(const QString& value) { setObjectName(value); }

  TCanvas& Canvas() { return FCanvas; }
  /// The off-screen image: device pixels, devicePixelRatio() as the screen's.
  const QImage& Image() const { return FImage; }

  /// Draws the whole control on Canvas().
  virtual void Paint() = 0;

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TMouseEvent OnMouseDown;
  TMouseMoveEvent OnMouseMove;
  TMouseEvent OnMouseUp;
  TStartDragEvent OnStartDrag;
  TDragOverEvent OnDragOver;
  TDragDropEvent OnDragDrop;
  TEndDragEvent OnEndDrag;

  /// The cursor over a target that takes the drop; elsewhere a drag shows crNoDrop.
  TCursor DragCursor() const { return FDragCursor; }
  void SetDragCursor(TCursor value) { FDragCursor = value; }
  /// Begins a drag of the control from the press being held (DragProtocol.h).
  void BeginDrag(bool Immediate, int Threshold = -1) { drag_.Begin(Immediate, Threshold); }
  void CancelDrag() { drag_.Cancel(); }
  /// A drag of the control is pending or running.
  bool Dragging() const { return drag_.Active(); }
  /// Whether the running or last drag got past its threshold (DragProtocol.h).
  bool DragStarted() const { return drag_.Started(); }

 protected:
  virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
  virtual void MouseMove(TShiftState Shift, int X, int Y);
  virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
  virtual void Click();
  virtual void DblClick();
  /// Called while something is dragged over the control; Accept says whether a drop at
  /// (X, Y) would be taken. The base presets Accept to whether OnDragOver is assigned,
  /// then fires it.
  virtual void DragOver(TObject* Source, int X, int Y, TDragState State, bool& Accept);
  virtual void DragDrop(TObject* Source, int X, int Y);
  virtual void DragCanceled();

  /// Sizes the control without a repaint (used while the control is being built).
  void SetSizeQuietly(int width, int height);

  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool event(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  /// Matches the image to the widget's size and pixel ratio; true when it was reallocated.
  bool SyncImage();
  void RequestRepaint();

  QImage FImage;
  TCanvas FCanvas;
  TCursor FCursor = crDefault;
  bool repaintPending_ = false;
  bool shownBefore_ = false;
  bool leftPressed_ = false;
  TCursor FDragCursor = crDrag;
  friend class TDragProtocol;  // calls DragOver, DragDrop and DragCanceled
  TDragProtocol drag_{*this};
};
