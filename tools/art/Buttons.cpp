/*
 * Draws the pictures of the six buttons in code and returns them as pairs of file name and image.
 * DrawButtons passes one painting function per picture to Picture, which makes the transparent
 * canvas, sets up a scaled painter and runs the function on it. Each function gets a fresh
 * painter, so a pen, brush or transform that it leaves set cannot reach the next picture. Inside a
 * function later shapes cover earlier ones, so the order of the calls is part of the drawing.
 */
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <functional>
#include <numbers>

#include "Pictures.h"

namespace art {
namespace {

constexpr int kButton = 32;
const QColor kInk(40, 40, 48);

// The drawings below are in the button's own 32 x 32 pixels, whatever the scale.
QImage Picture(int scale, const std::function<void(QPainter&)>& paint) {
  QImage image(kButton * scale, kButton * scale, QImage::Format_ARGB32);
  // A new QImage holds undefined pixels, and antialiased edges blend with what lies below them, so
  // the canvas must be cleared before painting.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // The painter scales coordinates and pen widths alike: at scale 2 the point (16, 16) lands on
  // (32, 32) and a 1.2 pen covers 2.4 pixels, so the picture gets finer instead of blockier.
  painter.scale(scale, scale);
  paint(painter);
  return image;
}

QPen InkPen(double width = 1.2) { return QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// Both ends have x = 0, so the colour depends on y alone. Above `top` and below `bottom` the end
// colours simply continue.
QBrush VerticalGradient(double top, double bottom, QColor upper, QColor lower) {
  QLinearGradient gradient(0, top, 0, bottom);
  gradient.setColorAt(0, upper);
  gradient.setColorAt(1, lower);
  return gradient;
}

// A broad arrow pointing left; the right arrow is its mirror image.
void PaintArrow(QPainter& painter, bool right) {
  // Qt applies the transform set last to the points first, so x becomes -x and then 32 - x: the
  // tip at 3 lands on 29. In the other order the arrow would fall outside the canvas.
  if (right) {
    painter.translate(kButton, 0);
    painter.scale(-1, 1);
  }
  QPainterPath arrow;
  arrow.moveTo(3, 16);
  arrow.lineTo(15, 4.5);
  arrow.lineTo(15, 11);
  arrow.lineTo(28, 11);
  arrow.quadTo(29.5, 11, 29.5, 12.5);
  arrow.lineTo(29.5, 19.5);
  arrow.quadTo(29.5, 21, 28, 21);
  arrow.lineTo(15, 21);
  arrow.lineTo(15, 27.5);
  arrow.closeSubpath();
  painter.setPen(InkPen());
  painter.setBrush(VerticalGradient(4, 28, QColor(120, 200, 110), QColor(30, 120, 40)));
  painter.drawPath(arrow);
}

// An open hand raised with the palm outwards: four fingers, a thumb and the palm.
void PaintHand(QPainter& painter) {
  QPainterPath hand;
  // Fingers are 4 wide and start 4.3 apart, which leaves a gap of 0.3: the first ends at 12.5 and
  // the second starts at 12.8.
  constexpr double fingerX[] = {8.5, 12.8, 17.1, 21.4};
  constexpr double fingerTop[] = {7, 3.5, 3, 5.5};
  for (int i = 0; i < 4; ++i) {
    QPainterPath finger;
    // The height is 18 minus the top, so every finger ends at y = 18, well inside the palm that
    // starts at 13, and the union leaves no seam.
    finger.addRoundedRect(QRectF(fingerX[i], fingerTop[i], 4.0, 18 - fingerTop[i]), 2, 2);
    hand = hand.united(finger);
  }
  QPainterPath palm;
  palm.addRoundedRect(QRectF(8.5, 13, 17, 16), 5, 5);
  hand = hand.united(palm);
  QPainterPath thumb;
  thumb.moveTo(9, 22);
  thumb.lineTo(4.5, 15.5);
  thumb.quadTo(3.5, 12.5, 6.5, 13);
  thumb.lineTo(12, 19);
  thumb.closeSubpath();
  // Merging everything into one outline keeps the pen from drawing edges where thumb, fingers and
  // palm overlap.
  hand = hand.united(thumb).simplified();
  painter.setPen(InkPen());
  painter.setBrush(VerticalGradient(3, 29, QColor(255, 222, 186), QColor(222, 160, 112)));
  painter.drawPath(hand);
  painter.setPen(QPen(QColor(170, 110, 70), 0.8, Qt::SolidLine, Qt::RoundCap));
  // Short creases at the left edges of the last three fingers carry the gaps between them down
  // into the palm.
  for (double x : {12.8, 17.1, 21.4}) painter.drawLine(QPointF(x, 12), QPointF(x, 16));
}

// A monitor with a lit screen on a stand, and a keyboard in front of it.
void PaintComputer(QPainter& painter) {
  painter.setPen(InkPen());
  painter.setBrush(VerticalGradient(3, 21, QColor(236, 236, 228), QColor(180, 180, 170)));
  painter.drawRoundedRect(QRectF(4, 3, 24, 18), 2, 2);
  painter.setBrush(VerticalGradient(5, 18, QColor(90, 160, 240), QColor(20, 60, 150)));
  painter.drawRect(QRectF(6.5, 5.5, 19, 12.5));
  painter.setPen(QPen(QColor(230, 240, 255, 200), 1.0));
  painter.drawLine(QPointF(8.5, 8.5), QPointF(15, 8.5));
  painter.drawLine(QPointF(8.5, 11), QPointF(19, 11));
  painter.setPen(InkPen());
  painter.setBrush(QColor(190, 190, 180));
  painter.drawRect(QRectF(13, 21, 6, 3));
  painter.setBrush(VerticalGradient(24, 29, QColor(230, 230, 222), QColor(170, 170, 160)));
  painter.drawRoundedRect(QRectF(3, 24.5, 26, 5), 1.5, 1.5);
  painter.setPen(QPen(QColor(110, 110, 104), 0.8));
  // Eight dashes, starting at 5.5, 8.5 and so on up to 26.5; the last ends at 28, inside the
  // keyboard's right edge at 29.
  for (double x = 5.5; x < 27; x += 3) painter.drawLine(QPointF(x, 26.2), QPointF(x + 1.5, 26.2));
}

// A globe with a magic wand laid across it, sparks at the wand's tip: a new game.
void PaintGlobeAndWand(QPainter& painter) {
  const QPointF centre(14, 17);
  constexpr double kRadius = 11.5;
  // The light falls from the upper left, centred on (10, 13). The radius of 18.4 exceeds the 17.2
  // or so to the farthest point of the rim, so the darkest blue is not quite reached.
  QRadialGradient sea(centre - QPointF(4, 4), kRadius * 1.6);
  sea.setColorAt(0, QColor(140, 200, 255));
  sea.setColorAt(1, QColor(20, 70, 170));
  painter.setPen(InkPen());
  painter.setBrush(sea);
  painter.drawEllipse(centre, kRadius, kRadius);
  QPainterPath land;
  land.moveTo(7, 11);
  land.cubicTo(10, 7, 15, 9, 14, 13);
  land.cubicTo(13, 16, 9, 15, 10, 20);
  land.cubicTo(10, 24, 6, 21, 5, 17);
  land.closeSubpath();
  // A second subpath in the same path, so both land masses share one pen, one brush and one draw
  // call.
  land.moveTo(17, 15);
  land.cubicTo(21, 12, 25, 16, 23, 20);
  land.cubicTo(22, 25, 18, 26, 17, 22);
  land.closeSubpath();
  painter.setPen(QPen(QColor(30, 90, 30), 0.7));
  painter.setBrush(QColor(90, 170, 70));
  painter.drawPath(land);
  painter.setPen(QPen(QColor(255, 255, 255, 110), 0.7));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(centre, kRadius * 0.45, kRadius);
  painter.drawLine(QPointF(centre.x() - kRadius, centre.y()), QPointF(centre.x() + kRadius, centre.y()));
  // The wand, from the lower right up to a white tip above the globe.
  painter.setPen(QPen(kInk, 3.2, Qt::SolidLine, Qt::RoundCap));
  // The same line is stroked twice, 3.2 wide and then 2.0, so 0.6 of ink stays visible on each
  // side as an outline.
  painter.drawLine(QPointF(29, 29), QPointF(21, 8));
  painter.setPen(QPen(QColor(30, 30, 30), 2.0, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(29, 29), QPointF(21, 8));
  painter.setPen(QPen(Qt::white, 2.0, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(21.8, 10), QPointF(21, 8));
  painter.setPen(QPen(QColor(250, 200, 30), 1.1, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 4; ++i) {
    // The angles are 0, 45, 90 and 135 degrees. Each line runs both ways through (21, 5), so four
    // lines make eight rays.
    const double angle = i * std::numbers::pi / 4;
    const QPointF ray(3.5 * std::cos(angle), 3.5 * std::sin(angle));
    painter.drawLine(QPointF(21, 5) - ray, QPointF(21, 5) + ray);
  }
}

// A printer with a sheet coming out of its top and a printed page in front.
void PaintPrinter(QPainter& painter) {
  painter.setPen(InkPen());
  painter.setBrush(Qt::white);
  // Drawn before the body, which starts at y = 11 and hides the sheet's lower end, so the paper
  // seems to come out of it.
  painter.drawRect(QRectF(9, 3, 14, 10));
  painter.setBrush(VerticalGradient(11, 24, QColor(215, 215, 210), QColor(140, 140, 136)));
  painter.drawRoundedRect(QRectF(3, 11, 26, 13), 2.5, 2.5);
  painter.setBrush(QColor(60, 60, 64));
  painter.drawRect(QRectF(7, 19.5, 18, 2.5));
  painter.setBrush(QColor(90, 210, 90));
  painter.drawEllipse(QPointF(25, 15), 1.3, 1.3);
  painter.setBrush(Qt::white);
  painter.drawRect(QRectF(9, 21, 14, 8.5));
  painter.setPen(QPen(QColor(90, 90, 120), 0.9));
  // The lines at 23.5 and 25.5 run to x = 21; the one at 27.5 stops at 17, like the last line of a
  // paragraph.
  for (double y : {23.5, 25.5, 27.5}) painter.drawLine(QPointF(11, y), QPointF(y < 27 ? 21 : 17, y));
}

}  // namespace

// PaintArrow takes a second argument, so lambdas bind its direction; the other functions already
// fit Picture's signature.
std::vector<NamedImage> DrawButtons(int scale) {
  return {
      {"voltar.png", Picture(scale, [](QPainter& p) { PaintArrow(p, false); })},
      {"parar.png", Picture(scale, PaintHand)},
      {"avancar.png", Picture(scale, [](QPainter& p) { PaintArrow(p, true); })},
      {"pensar.png", Picture(scale, PaintComputer)},
      {"novo.png", Picture(scale, PaintGlobeAndWand)},
      {"imprimir.png", Picture(scale, PaintPrinter)},
  };
}

}  // namespace art
