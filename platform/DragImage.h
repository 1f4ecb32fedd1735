#pragma once
// The drag image of an image list: one picture at a time, shown over a window and moved
// by its owner, e.g. a piece following the pointer or sliding from square to square.
//
// Locking puts the picture on a small overlay over the window's contents, above all its
// child controls: a child widget named "dragImage" that never takes the mouse, so the
// controls under it keep receiving their events. Every move repaints the area left and
// the area entered at once, before DragMove returns, so each position is really on screen
// even when the caller keeps the event loop waiting (an animation). Hiding is left to the
// next repaint of the window, so a picture that is hidden and replaced by a drawing
// underneath never shows a gap between the two.
//
// Life of one image drag: SetDragPicture, DragLock (shows it), BeginDrag, any number of
// DragMove / ShowDragImage / HideDragImage, then FinishImageDrag (hide, end, unlock).

#include <QPoint>
#include <QPointer>
#include <QRect>

#include "Graphics.h"

class QWidget;
class TDragOverlay;

class TDragImage {
 public:
  TDragImage() = default;
  TDragImage(const TDragImage&) = delete;
  TDragImage& operator=(const TDragImage&) = delete;
  ~TDragImage();

  /// The picture, and its point that is placed at the positions given to DragLock and
  /// DragMove. An empty picture shows nothing; a picture's finer image shows on windows
  /// with two device pixels to a pixel. Takes effect at once on a locked image.
  void SetDragPicture(const TBitmap& picture, QPoint hotSpot);
  /// Shows the picture over window (a position in its client coordinates). Locking to
  /// another window first unlocks the previous one; a null window locks nothing.
  void DragLock(QWidget* window, int x, int y);
  /// Takes the picture off the window it was locked to.
  void DragUnlock();
  /// The image drag is active from here until EndDrag; hotSpot as in SetDragPicture.
  /// Locks to window at the last position unless already locked there.
  void BeginDrag(QWidget* window, QPoint hotSpot);
  void EndDrag();
  /// Whether an image drag is active (between BeginDrag and EndDrag).
  bool Dragging() const { return FDragging; }
  void DragMove(int x, int y);
  void ShowDragImage();
  void HideDragImage();
  /// HideDragImage, EndDrag and DragUnlock: how every image drag ends.
  void FinishImageDrag();

 private:
  /// Where the picture goes on the window.
  QRect Area() const;
  /// Puts the overlay on Area(); when it is shown, repaints the window over the place it
  /// left and the place it took before returning.
  void Place();

  TBitmap picture_;
  QPoint hotSpot_;
  QPoint position_;
  bool FDragging = false;
  QPointer<QWidget> window_;        // the locked window; cleared by Qt if it goes away
  QPointer<TDragOverlay> overlay_;  // a child of window_, deleted with it
};
