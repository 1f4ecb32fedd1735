/*
 * Paints a two-coloured bar from a share and an orientation, and asks for a repaint only when one
 * of them changes.
 */
#include "EvalBar.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

TEvalBar::TEvalBar(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Avaliacao1"));
  setAccessibleName(tr("Barra de avaliação"));
}

void TEvalBar::SetShare(double whiteShare, const QString& score) {
  // std::clamp would let a NaN through, so a share that is not finite becomes the even half first.
  const double share = std::clamp(std::isfinite(whiteShare) ? whiteShare : 0.5, 0.0, 1.0);
  // Set before the early return, as the score can change while the share does not: "M5" and "M3"
  // both fill the bar.
  setAccessibleDescription(score);
  if (share == share_) return;
  share_ = share;
  update();
}

void TEvalBar::SetWhiteOnTop(bool whiteOnTop) {
  if (whiteOnTop == whiteOnTop_) return;
  whiteOnTop_ = whiteOnTop;
  update();
}

void TEvalBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect all = rect();
  const int white = static_cast<int>(std::lround(share_ * all.height()));
  painter.fillRect(all, QColor(40, 40, 40));
  // QRect::bottom() is top + height - 1, hence the + 1: at height 200 and share 0.75, white is 150
  // high and starts at 199 + 1 - 150 = 50.
  const QRect whitePart = whiteOnTop_ ? QRect(all.left(), all.top(), all.width(), white)
                                      : QRect(all.left(), all.bottom() + 1 - white, all.width(), white);
  painter.fillRect(whitePart, QColor(245, 245, 240));
  painter.setPen(QColor(120, 120, 120));
  painter.drawRect(all.adjusted(0, 0, -1, -1));
}
