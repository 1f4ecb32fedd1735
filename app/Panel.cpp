/*
 * Draws a panel with bevelled edges and a centred caption, and presents it to assistive
 * technology. Painting works from the outside in: each frame shrinks the rectangle handed on to
 * the next, and the caption gets what is left. The setters store a value and ask for a repaint,
 * and SetCaption also announces the new text.
 */
#include "Panel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

void Frame3D(QPainter& p, QRect& r, const QColor& topLeft, const QColor& bottomRight) {
  p.setPen(topLeft);
  p.drawLine(r.topLeft(), r.topRight());
  p.drawLine(r.topLeft(), r.bottomLeft());
  p.setPen(bottomRight);
  p.drawLine(r.bottomLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomRight());
  // Shrinks the caller's rectangle by one pixel on each side, so that the next frame lands inside
  // this one.
  r.adjust(1, 1, -1, -1);
}

namespace {

void Bevel(QPainter& p, QRect& r, TBevelCut cut, const QPalette& pal) {
  if (cut == TBevelCut::bvRaised) Frame3D(p, r, pal.color(QPalette::Light), pal.color(QPalette::Dark));
  if (cut == TBevelCut::bvLowered) Frame3D(p, r, pal.color(QPalette::Dark), pal.color(QPalette::Light));
}

// Has to match what Bevel takes off the rectangle, because FillRect computes with it what
// paintEvent reaches by drawing.
int BevelWidth(TBevelCut cut) { return cut == TBevelCut::bvNone ? 0 : 1; }

// What assistive technology sees of a panel: a frame, or, once it shows a caption, a text
// read as a label reads (the status line is the program's main feedback).
class TPanelAccessible final : public QAccessibleWidget {
 public:
  explicit TPanelAccessible(TPanel* panel) : QAccessibleWidget(panel), panel_(panel) {}

  QAccessible::Role role() const override {
    return panel_->Caption().isEmpty() ? QAccessible::Pane : QAccessible::StaticText;
  }
  QString text(QAccessible::Text kind) const override {
    // A name set explicitly on the widget wins over the caption.
    if (kind == QAccessible::Name && panel_->accessibleName().isEmpty()) return panel_->Caption();
    return QAccessibleWidget::text(kind);
  }

 private:
  TPanel* panel_;
};

QAccessibleInterface* PanelAccessible(const QString& /*className*/, QObject* object) {
  auto* panel = dynamic_cast<TPanel*>(object);
  // Null for other objects lets Qt go on to its other factories.
  return panel != nullptr ? new TPanelAccessible(panel) : nullptr;
}

}  // namespace

TPanel::TPanel(QWidget* parent) : QWidget(parent) {
  // A static local, so the factory is installed once, with the first panel, however many follow.
  [[maybe_unused]] static const bool factoryInstalled = (QAccessible::installFactory(PanelAccessible), true);
}

void TPanel::SetBevelOuter(TBevelCut cut) {
  FBevelOuter = cut;
  update();
}

void TPanel::SetBevelInner(TBevelCut cut) {
  FBevelInner = cut;
  update();
}

void TPanel::SetBorderWidth(int pixels) {
  FBorderWidth = pixels;
  update();
}

void TPanel::SetSingleBorder(bool on) {
  FSingleBorder = on;
  update();
}

void TPanel::SetCaption(const QString& text) {
  // The same text again causes neither a repaint nor a second announcement.
  if (text == FCaption) return;
  FCaption = text;
  update();
  // A screen reader announces the new text as it would a label's.
  QAccessibleEvent changed(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&changed);
}

void TPanel::Place(QWidget* child, int left, int top, int width, int height) const {
  child->setGeometry(left + EdgeWidth(), top + EdgeWidth(), width, height);
}

QRect TPanel::FillRect() const {
  // Adds up the same layers as paintEvent. Two bevels around a border of 2 take 1 + 2 + 1 = 4
  // pixels per side beyond EdgeWidth().
  const int inset = EdgeWidth() + BevelWidth(FBevelOuter) + FBorderWidth + BevelWidth(FBevelInner);
  return rect().adjusted(inset, inset, -inset, -inset);
}

void TPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QPalette& pal = palette();
  QRect r = rect();
  p.fillRect(r, pal.color(QPalette::Window));
  if (FSingleBorder) {  // the sunken client edge: grey over white, then black over face
    Frame3D(p, r, pal.color(QPalette::Dark), pal.color(QPalette::Light));
    Frame3D(p, r, pal.color(QPalette::Shadow), pal.color(QPalette::Midlight));
  }
  Bevel(p, r, FBevelOuter, pal);
  r.adjust(FBorderWidth, FBorderWidth, -FBorderWidth, -FBorderWidth);
  Bevel(p, r, FBevelInner, pal);
  if (!FCaption.isEmpty()) {
    p.setPen(pal.color(QPalette::WindowText));
    p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, FCaption);
  }
}
