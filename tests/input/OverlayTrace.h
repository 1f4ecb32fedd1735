#pragma once
// Watches a window for the drag image's overlay and records where it is painted. The
// overlay is painted only when it really reaches the screen, so a position recorded while
// the test never returned to the event loop (inside an animation) was shown synchronously.

#include <QChildEvent>
#include <QEvent>
#include <QObject>
#include <QPoint>
#include <QWidget>
#include <vector>

class OverlayTrace : public QObject {
 public:
  explicit OverlayTrace(QWidget& window) : window_(window) { window.installEventFilter(this); }

  /// The position of every paint of an overlay, in order.
  const std::vector<QPoint>& Painted() const { return FPainted; }
  /// Painted() without consecutive repeats: the path the picture took.
  std::vector<QPoint> Path() const {
    std::vector<QPoint> path;
    for (const QPoint& p : FPainted)
      if (path.empty() || path.back() != p) path.push_back(p);
    return path;
  }
  void Clear() { FPainted.clear(); }
  /// The overlay currently on the window, if any.
  QWidget* Overlay() const { return window_.findChild<QWidget*>(QStringLiteral("dragImage")); }
  bool OverlayShown() const { return Overlay() != nullptr && Overlay()->isVisible(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && event->type() == QEvent::ChildAdded) {
      QObject* child = static_cast<QChildEvent*>(event)->child();
      if (child->objectName() == QStringLiteral("dragImage")) child->installEventFilter(this);
    } else if (watched != &window_ && event->type() == QEvent::Paint) {
      FPainted.push_back(static_cast<QWidget*>(watched)->pos());
    }
    return false;
  }

 private:
  QWidget& window_;
  std::vector<QPoint> FPainted;
};
