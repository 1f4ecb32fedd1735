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
  void SetPicture(const TBitmap& picture) { FPicture = picture; }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter(this).drawImage(0, 0, FPicture.ImageFor(devicePixelRatioF()));
  }

 private:
  TBitmap FPicture;
};

TDragImage::~TDragImage() { DragUnlock(); }

void TDragImage::SetDragPicture(const TBitmap& picture, QPoint hotSpot) {
  FPicture = picture;
  FHotSpot = hotSpot;
  if (!FOverlay) return;
  FOverlay->SetPicture(FPicture);
  Place();
}

void TDragImage::DragLock(QWidget* window, int x, int y) {
  if (window == nullptr) return;
  if (FWindow != window) DragUnlock();
  FWindow = window;
  FPosition = QPoint(x, y);
  if (!FOverlay) {
    FOverlay = new TDragOverlay;
    FOverlay->setGeometry(Area());
    FOverlay->setParent(window);  // fully built before the window is told of its new child
  }
  FOverlay->SetPicture(FPicture);
  FOverlay->show();
  FOverlay->raise();
  Place();
}

void TDragImage::DragUnlock() {
  delete FOverlay.data();  // the window repaints the place it leaves
  FWindow = nullptr;
}

void TDragImage::BeginDrag(QWidget* window, QPoint hotSpot) {
  FHotSpot = hotSpot;
  FDragging = true;
  if (window != nullptr && FWindow != window)
    DragLock(window, FPosition.x(), FPosition.y());
  else if (FOverlay)
    Place();
}

void TDragImage::EndDrag() {
  FDragging = false;
  HideDragImage();
}

void TDragImage::DragMove(int x, int y) {
  FPosition = QPoint(x, y);
  if (FOverlay) Place();
}

void TDragImage::ShowDragImage() {
  if (!FOverlay || !FOverlay->isHidden()) return;
  FOverlay->show();
  FOverlay->raise();
  Place();
}

void TDragImage::HideDragImage() {
  if (FOverlay) FOverlay->hide();
}

void TDragImage::FinishImageDrag() {
  HideDragImage();
  EndDrag();
  DragUnlock();
}

QRect TDragImage::Area() const {
  return QRect(FPosition - FHotSpot, FPicture.Image().deviceIndependentSize().toSize());
}

void TDragImage::Place() {
  const QRect left = FOverlay->geometry();
  FOverlay->setGeometry(Area());
  if (FWindow && FOverlay->isVisible()) FWindow->repaint(left.united(FOverlay->geometry()));
}
