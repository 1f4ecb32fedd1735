#pragma once

#include <QPainterPath>
#include <vector>

namespace art {

// The six kinds in the column order of a piece-set bitmap.
enum class Kind { Pawn, Knight, Bishop, Rook, Queen, King };
inline constexpr Kind kAllKinds[] = {Kind::Pawn, Kind::Knight, Kind::Bishop,
                                     Kind::Rook, Kind::Queen,  Kind::King};

// How a part is lit by the shaded styles: a turned solid (lit across its width) or a ball.
enum class Solid { Turned, Ball };

struct Part {
  QPainterPath Path;
  Solid Form = Solid::Turned;
};

// A piece drawn in a 100 x 100 design box, standing on y = 93, centred on x = 50.
// Parts are listed back to front: each one is painted over the previous ones with its
// own outline, which is what draws the lines between foot, body, collar and head.
// `Details` are open strokes inside the silhouette (eye, mitre slit, mane).
struct PieceShape {
  std::vector<Part> Parts;
  QPainterPath Details;

  QPainterPath Silhouette() const;
};

PieceShape ShapeOf(Kind kind);

}  // namespace art
