/*
 * Holds the smallest pieces as character pictures and turns them into images. PixelPiece fetches
 * the picture for a kind through PictureOf, then decides each pixel from its character and its
 * four neighbours. The outline is therefore not stored: changing a '.' or an 'X' moves it by
 * itself.
 */
#include <array>

#include "PieceSets.h"

namespace art {
namespace {

// Sixteen-pixel pieces set by hand, because outlines scaled down that far blur.
// 'X' is inside the piece, '+' a line drawn inside it, '.' outside. The outline is
// derived: every inside pixel that touches the outside. The king has 14 columns.
using Picture = std::array<const char*, 16>;

// clang-format off
constexpr Picture kPawn = {
    "................",
    "................",
    "................",
    "......XXXX......",
    ".....XXXXXX.....",
    ".....XXXXXX.....",
    ".....XXXXXX.....",
    "......XXXX......",
    ".....X++++X.....",
    "......XXXX......",
    "......XXXX......",
    ".....XXXXXX.....",
    "....X++++++X....",
    "...XXXXXXXXXX...",
    "...XXXXXXXXXX...",
    "................"};
// The '.' inside row 8 counts as outside, so the pixels to its left and right and the one above it
// become outline.
constexpr Picture kKnight = {
    "................",
    "................",
    "......X.X.......",
    ".....XXXXX......",
    "....XXXXXXX.....",
    "...XX+XXXXXX....",
    "..XXXXXXXXXXX...",
    ".XXXXXXXXXXXX...",
    ".XXXX.XXXXXXXX..",
    "..XX..XXXXXXXX..",
    ".....XXXXXXXXX..",
    "....XXXXXXXXX...",
    "...X++++++++X...",
    "...XXXXXXXXXX...",
    "...XXXXXXXXXX...",
    "................"};
// The two '+' form a slanted slit. Neither touches a '.', so both show in the ink colour.
constexpr Picture kBishop = {
    "................",
    "................",
    ".......XX.......",
    "......XXXX......",
    ".....XXXXXX.....",
    ".....XXX+XX.....",
    "....XXX+XXXX....",
    ".....XXXXXX.....",
    "......XXXX......",
    ".....X++++X.....",
    "......XXXX......",
    ".....XXXXXX.....",
    "....X++++++X....",
    "...XXXXXXXXXX...",
    "...XXXXXXXXXX...",
    "................"};
// The gaps between the battlements are '.' too, so the outline follows them down to row 4.
constexpr Picture kRook = {
    "................",
    "................",
    "...XX.XXXX.XX...",
    "...XX.XXXX.XX...",
    "...XXXXXXXXXX...",
    "...XXXXXXXXXX...",
    "...X++++++++X...",
    "....XXXXXXXX....",
    "....XXXXXXXX....",
    "....XXXXXXXX....",
    "....XXXXXXXX....",
    "...X++++++++X...",
    "..XXXXXXXXXXXX..",
    "..XXXXXXXXXXXX..",
    "..XXXXXXXXXXXX..",
    "................"};
// The points of the crown are one pixel wide at the top, so there they consist of outline alone.
constexpr Picture kQueen = {
    "................",
    "..X...X..X...X..",
    "..X..XX..XX..X..",
    "..XX.XXXXXX.XX..",
    "...XXXXXXXXXX...",
    "...XXXXXXXXXX...",
    "....XXXXXXXX....",
    "....X++++++X....",
    ".....XXXXXX.....",
    ".....XXXXXX.....",
    ".....XXXXXX.....",
    "....XXXXXXXX....",
    "...X++++++++X...",
    "..XXXXXXXXXXXX..",
    "..XXXXXXXXXXXX..",
    "................"};
// Each row has 14 characters, not 16. Rows within one picture must be equally long, because the
// width is taken from the first row and used for all of them.
constexpr Picture kKing = {
    "......XX......",
    ".....XXXX.....",
    "......XX......",
    "..XXX.XX.XXX..",
    ".XXXXXXXXXXXX.",
    ".XXXXXXXXXXXX.",
    "..XXXXXXXXXX..",
    "...XXXXXXXX...",
    "...X++++++X...",
    "....XXXXXX....",
    "....XXXXXX....",
    "...XXXXXXXX...",
    "..X++++++++X..",
    ".XXXXXXXXXXXX.",
    ".XXXXXXXXXXXX.",
    ".............."};
// clang-format on

const Picture& PictureOf(Kind kind) {
  switch (kind) {
    case Kind::Pawn:
      return kPawn;
    case Kind::Knight:
      return kKnight;
    case Kind::Bishop:
      return kBishop;
    case Kind::Rook:
      return kRook;
    case Kind::Queen:
      return kQueen;
    case Kind::King:
      return kKing;
  }
  // Reached only if `kind` holds none of the listed values; the function still has to return a
  // reference to something that lasts.
  return kPawn;
}

}  // namespace

QImage PixelPiece(Kind kind, bool black) {
  const Picture& picture = PictureOf(kind);
  const int height = static_cast<int>(picture.size());
  const int width = static_cast<int>(std::char_traits<char>::length(picture[0]));
  // The bounds are tested before the array is read, so neighbours at -1 or at the width are simply
  // outside. A shape that touches the border, like the king's top row, still gets its outline
  // there.
  const auto inside = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < width && y < height && picture[y][x] != '.';
  };
  QImage cell(width, height, QImage::Format_ARGB32);
  // Pixels marked '.' keep alpha 0, while qRgb writes alpha 255, so no pixel is ever half
  // transparent.
  cell.fill(Qt::transparent);
  // Ink is the opposite of the fill, so inner lines are white on a black piece and black on a
  // white one.
  const QRgb ink = black ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
  const QRgb fill = black ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      if (!inside(x, y)) continue;
      // Diagonal neighbours do not count. In the pawn, (6, 4) is filled although (5, 3) is
      // outside, because its four direct neighbours are all inside.
      const bool edge = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
      // The edge test comes before the '+' test, so a '+' beside a '.' would turn into black
      // outline for either colour.
      if (edge)
        cell.setPixel(x, y, qRgb(0, 0, 0));
      else
        cell.setPixel(x, y, picture[y][x] == '+' ? ink : fill);
    }
  return cell;
}

}  // namespace art
