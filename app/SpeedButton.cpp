/*
 * Paints the button entirely by hand: each paint reads the pressed and hover states afresh, picks
 * the frame from them, then lays the picture and caption out from the top down.
 */
#include "SpeedButton.h"

#include <QPainter>

#include "Panel.h"

TSpeedButton::TSpeedButton(const QString& caption, const QString& hint, const TBitmap& glyph, int margin,
                           QWidget* parent, int spacing)
    : QAbstractButton(parent), FGlyph(glyph), FMargin(margin), FSpacing(spacing) {
  setText(caption);
  setToolTip(hint);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::NoFocus);  // speed buttons never take the keyboard focus
  // Has Qt repaint on pointer enter and leave; without it the frame drawn for underMouse() could
  // appear or vanish late.
  setAttribute(Qt::WA_Hover);
}

void TSpeedButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QPalette& pal = palette();
  const bool sunken = isDown();
  if (sunken || underMouse()) {
    QRect r = rect();
    Frame3D(p, r, pal.color(sunken ? QPalette::Dark : QPalette::Light),
            pal.color(sunken ? QPalette::Light : QPalette::Dark));
  }
  const int shift = sunken ? 1 : 0;  // the content follows the press
  const QSize glyph = FGlyph.Image().deviceIndependentSize().toSize();
  const QPoint glyphAt((width() - glyph.width()) / 2 + shift, FMargin + shift);
  p.drawImage(glyphAt, FGlyph.ImageFor(devicePixelRatioF()));
  // Margin 4, a 24-pixel picture and spacing 4 put the caption at y = 32, or 33 while pressed.
  const QRect textRect(shift, glyphAt.y() + glyph.height() + FSpacing, width(), fontMetrics().height());
  p.setPen(pal.color(QPalette::ButtonText));
  p.drawText(textRect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextShowMnemonic, text());
}
