#pragma once
// A panel in the look of the classic desktop: an outer and an inner 3-D bevel with a border
// width between them, an optional sunken single-line border, and an optional caption centred
// in it. The main window's frames and status line and the about window's frames use it.

#include <QString>
#include <QWidget>

class QPainter;

enum class TBevelCut { bvNone, bvLowered, bvRaised };

/// A one-pixel 3-D frame on the edge of r: top and left in one colour, bottom and right in the
/// other. r then shrinks by a pixel on each side, ready for the next frame inside.
void Frame3D(QPainter& p, QRect& r, const QColor& topLeft, const QColor& bottomRight);

class TPanel : public QWidget {
 public:
  explicit TPanel(QWidget* parent);

  void SetBevelOuter(TBevelCut cut);
  void SetBevelInner(TBevelCut cut);
  void SetBorderWidth(int pixels);
  /// A sunken two-pixel edge around the panel; children are placed inside it.
  void SetSingleBorder(bool on);
  QString Caption() const { return FCaption; }
  void SetCaption(const QString& text);

  /// Places child with left, top, width and height given within the panel's client area
  /// (inside the single-line border, if any), as a stored layout gives them.
  void Place(QWidget* child, int left, int top, int width, int height) const;
  /// The area that a child filling the panel takes: inside the border and both bevels.
  QRect FillRect() const;
  /// The size of the area Place() measures from: inside the single-line border, if any.
  QSize ClientSize() const { return size() - QSize(2 * EdgeWidth(), 2 * EdgeWidth()); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int EdgeWidth() const { return FSingleBorder ? 2 : 0; }

  TBevelCut FBevelOuter = TBevelCut::bvRaised;
  TBevelCut FBevelInner = TBevelCut::bvNone;
  int FBorderWidth = 0;
  bool FSingleBorder = false;
  QString FCaption;
};
