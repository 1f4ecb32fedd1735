#include "PieceShapes.h"

namespace art {
namespace {

constexpr double kCentre = 50.0;
constexpr double kGround = 93.0;

QPainterPath RoundedBox(double left, double top, double right, double bottom, double radius) {
  QPainterPath path;
  path.addRoundedRect(QRectF(left, top, right - left, bottom - top), radius, radius);
  return path;
}

QPainterPath CentredBox(double halfWidth, double top, double bottom, double radius) {
  return RoundedBox(kCentre - halfWidth, top, kCentre + halfWidth, bottom, radius);
}

QPainterPath Ellipse(double cx, double cy, double rx, double ry) {
  QPainterPath path;
  path.addEllipse(QPointF(cx, cy), rx, ry);
  return path;
}

// A flared stem: from a wide bottom up to a narrow waist, with concave sides, the
// profile every turned piece shares.
QPainterPath Stem(double bottomHalf, double bottom, double topHalf, double top, double flare) {
  const double midY = bottom - (bottom - top) * flare;
  QPainterPath path;
  path.moveTo(kCentre - bottomHalf, bottom);
  path.quadTo(kCentre - topHalf, midY, kCentre - topHalf, top);
  path.lineTo(kCentre + topHalf, top);
  path.quadTo(kCentre + topHalf, midY, kCentre + bottomHalf, bottom);
  path.closeSubpath();
  return path;
}

// Foot and plinth shared by every piece; `halfWidth` is half the foot's width.
void AddBase(PieceShape& shape, double halfWidth) {
  shape.Parts.push_back({CentredBox(halfWidth, kGround - 9, kGround, 3.5), Solid::Turned});
  shape.Parts.push_back({CentredBox(halfWidth - 5, kGround - 15, kGround - 8, 2.5), Solid::Turned});
}

void AddCollar(PieceShape& shape, double y, double halfWidth) {
  shape.Parts.push_back({Ellipse(kCentre, y, halfWidth, 4.0), Solid::Turned});
}

PieceShape Pawn() {
  PieceShape shape;
  AddBase(shape, 25);
  shape.Parts.push_back({Stem(19, kGround - 14, 7, 55, 0.55), Solid::Turned});
  AddCollar(shape, 55, 14);
  shape.Parts.push_back({Ellipse(kCentre, 39, 13, 13), Solid::Ball});
  return shape;
}

PieceShape Rook() {
  PieceShape shape;
  AddBase(shape, 29);
  shape.Parts.push_back({Stem(21, kGround - 14, 16, 40, 0.3), Solid::Turned});
  shape.Parts.push_back({CentredBox(21, 35, 43, 2), Solid::Turned});
  // The turret with three merlons: two notches cut out of its top.
  QPainterPath turret = CentredBox(24, 13, 37, 1.5);
  QPainterPath notches;
  notches.addRect(QRectF(33.5, 10, 7, 11));
  notches.addRect(QRectF(59.5, 10, 7, 11));
  shape.Parts.push_back({turret.subtracted(notches), Solid::Turned});
  shape.Details.moveTo(28, 29);
  shape.Details.lineTo(72, 29);
  return shape;
}

PieceShape Bishop() {
  PieceShape shape;
  AddBase(shape, 26);
  shape.Parts.push_back({Stem(19, kGround - 14, 7, 50, 0.5), Solid::Turned});
  AddCollar(shape, 51, 15);
  shape.Parts.push_back({CentredBox(11, 44, 49, 2), Solid::Turned});
  QPainterPath mitre;
  mitre.moveTo(kCentre, 13);
  mitre.cubicTo(63, 22, 68, 34, 61, 45);
  mitre.lineTo(39, 45);
  mitre.cubicTo(32, 34, 37, 22, kCentre, 13);
  mitre.closeSubpath();
  shape.Parts.push_back({mitre, Solid::Ball});
  shape.Parts.push_back({Ellipse(kCentre, 11, 4.5, 4.5), Solid::Ball});
  // The slit of the mitre, cut from the upper right towards the centre.
  shape.Details.moveTo(61, 24);
  shape.Details.lineTo(50, 34);
  return shape;
}

PieceShape Queen() {
  PieceShape shape;
  AddBase(shape, 30);
  shape.Parts.push_back({Stem(21, kGround - 14, 9, 42, 0.45), Solid::Turned});
  AddCollar(shape, 42, 16);
  // The coronet: five points rising from a band, each carrying a ball.
  constexpr double tipX[] = {24, 36, 50, 64, 76};
  constexpr double tipY[] = {18, 13, 11, 13, 18};
  constexpr double valleyX[] = {31, 43, 57, 69};
  constexpr double valleyY = 29;
  QPainterPath crown;
  crown.moveTo(36, 39);
  crown.lineTo(tipX[0], tipY[0]);
  for (int i = 0; i < 4; ++i) {
    crown.lineTo(valleyX[i], valleyY);
    crown.lineTo(tipX[i + 1], tipY[i + 1]);
  }
  crown.lineTo(64, 39);
  crown.closeSubpath();
  shape.Parts.push_back({crown, Solid::Turned});
  for (int i = 0; i < 5; ++i) shape.Parts.push_back({Ellipse(tipX[i], tipY[i] - 1.5, 4, 4), Solid::Ball});
  shape.Details.moveTo(38, 34);
  shape.Details.lineTo(62, 34);
  return shape;
}

PieceShape King() {
  PieceShape shape;
  AddBase(shape, 30);
  shape.Parts.push_back({Stem(21, kGround - 14, 9, 44, 0.45), Solid::Turned});
  AddCollar(shape, 44, 16);
  QPainterPath cup;
  cup.moveTo(37, 40);
  cup.cubicTo(24, 30, 28, 19, 40, 21);
  cup.quadTo(kCentre, 23, 60, 21);
  cup.cubicTo(72, 19, 76, 30, 63, 40);
  cup.closeSubpath();
  shape.Parts.push_back({cup, Solid::Ball});
  QPainterPath cross = RoundedBox(46.5, 3, 53.5, 24, 1);
  cross = cross.united(RoundedBox(40, 8.5, 60, 15, 1));
  shape.Parts.push_back({cross, Solid::Turned});
  shape.Details.moveTo(39, 34);
  shape.Details.quadTo(kCentre, 31, 61, 34);
  return shape;
}

PieceShape Knight() {
  PieceShape shape;
  AddBase(shape, 28);
  // The horse's head and neck, facing left, in one outline.
  QPainterPath head;
  head.moveTo(29, 78.5);
  head.cubicTo(28, 68, 36, 61, 46, 55);    // chest up to the throat
  head.cubicTo(38, 57, 30, 61, 24, 62);    // lower jaw to the chin
  head.cubicTo(16, 63, 13, 56, 16, 51);    // chin round to the nose
  head.cubicTo(22, 41, 30, 32, 36, 24);    // front of the face
  head.lineTo(38, 8);                      // forelock up to the ear's tip
  head.lineTo(47, 17);                     // back of the ear
  head.cubicTo(64, 17, 76, 32, 76, 52);    // crest of the mane
  head.cubicTo(76, 64, 73, 72, 71, 78.5);  // back of the neck down to the plinth
  head.closeSubpath();
  shape.Parts.push_back({head, Solid::Turned});
  shape.Details.addEllipse(QPointF(35, 34), 2.6, 2.0);
  shape.Details.addEllipse(QPointF(20, 53), 1.4, 1.4);
  shape.Details.moveTo(49, 21);  // the mane, following the crest
  shape.Details.cubicTo(62, 24, 69, 38, 69, 56);
  return shape;
}

}  // namespace

QPainterPath PieceShape::Silhouette() const {
  QPainterPath all;
  for (const Part& part : Parts) all = all.united(part.Path);
  return all.simplified();
}

PieceShape ShapeOf(Kind kind) {
  switch (kind) {
    case Kind::Pawn:
      return Pawn();
    case Kind::Knight:
      return Knight();
    case Kind::Bishop:
      return Bishop();
    case Kind::Rook:
      return Rook();
    case Kind::Queen:
      return Queen();
    case Kind::King:
      return King();
  }
  return {};
}

}  // namespace art
