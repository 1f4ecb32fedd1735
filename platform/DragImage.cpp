/*
 * Shows the drag picture on an overlay widget that is a child of the locked window. DragLock
 * creates the overlay, DragUnlock deletes it, and hiding keeps it locked for a later show.
 * Position, hot spot and picture are kept without an overlay too, and Place applies them whenever
 * one exists.
 */
#include "DragImage.h"

#include <QPainter>
#include <QWidget>

/// The picture's place on the window: draws the picture and lets the mouse through.
class TDragOverlay final : public QWidget {
 public:
  TDragOverlay() {
    setObjectName(QStringLiteral("dragImage"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  void SetPicture(const TBitmap& picture) { picture_ = picture; }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter(this).drawImage(0, 0, picture_.ImageFor(devicePixelRatioF()));
  }

 private:
  TBitmap picture_;
};

TDragImage::~TDragImage() { DragUnlock(); }

void TDragImage::SetDragPicture(const TBitmap& picture, QPoint hotSpot) {
  picture_ = picture;
  hotSpot_ = hotSpot;
  if (!overlay_) return;
  overlay_->SetPicture(picture_);
  Place();
}

void TDragImage::DragLock(QWidget* window, int x, int y) {
  if (window == nullptr) return;
  if (window_ != window) DragUnlock();
  window_ = window;
  position_ = QPoint(x, y);
  if (!overlay_) {
    overlay_ = new TDragOverlay;
    overlay_->setGeometry(Area());
    overlay_->setParent(window);  // fully built before the window is told of its new child
  }
  overlay_->SetPicture(picture_);
  // Shown before Place, which repaints only for a visible overlay.
  overlay_->show();
  overlay_->raise();
  Place();
}

void TDragImage::DragUnlock() {
  // Deleting clears the QPointer, so a second unlock does nothing.
  delete overlay_.data();  // the window repaints the place it leaves
  window_ = nullptr;
}

void TDragImage::BeginDrag(QWidget* window, QPoint hotSpot) {
  hotSpot_ = hotSpot;
  FDragging = true;
  if (window != nullptr && window_ != window)
    DragLock(window, position_.x(), position_.y());
  else if (overlay_)
    Place();
}

void TDragImage::EndDrag() {
  FDragging = false;
  HideDragImage();
}

void TDragImage::DragMove(int x, int y) {
  // Remembered even when unlocked, since BeginDrag may lock at this position.
  position_ = QPoint(x, y);
  if (overlay_) Place();
}

void TDragImage::ShowDragImage() {
  if (!overlay_ || !overlay_->isHidden()) return;
  overlay_->show();
  overlay_->raise();
  Place();
}

void TDragImage::HideDragImage() {
  if (overlay_) overlay_->hide();
}

void TDragImage::FinishImageDrag() {
  HideDragImage();
  EndDrag();
  DragUnlock();
}

QRect TDragImage::Area() const {
  // Position (100, 80) with hot spot (20, 20) puts the top-left corner at (80, 60).
  return QRect(position_ - hotSpot_, picture_.Image().deviceIndependentSize().toSize());
}

void TDragImage::Place() {
  const QRect left = overlay_->geometry();
  overlay_->setGeometry(Area());
  // repaint draws immediately, where update would wait for the event loop. A 40-pixel-wide picture
  // moved 10 to the right repaints a strip 50 wide.
  if (window_ && overlay_->isVisible()) window_->repaint(left.united(overlay_->geometry()));
}
