#include "WoodLook.h"

#include "ChessBrd.h"

SquareColours ColoursOf(BoardColours colours) {
  switch (colours) {
    case BoardColours::Green:
      return {RGBColor(238, 238, 210), RGBColor(118, 150, 86)};
    case BoardColours::Blue:
      return {RGBColor(222, 227, 230), RGBColor(140, 162, 173)};
    case BoardColours::Grey:
      return {RGBColor(220, 220, 220), RGBColor(150, 150, 150)};
    case BoardColours::Wood:
      break;
  }
  // The colours are never seen under the textures; they are kept as the stored layout has them.
  return {8421440, 16711808};
}

void UseBoardColours(TChessBrd& board, BoardColours colours) {
  const SquareColours squares = ColoursOf(colours);
  board.SetSquareColorDark(squares.Dark);
  board.SetSquareColorLight(squares.Light);
  TBitmap texture;  // none for plain squares: the board fills them with their colour
  if (colours == BoardColours::Wood) texture.LoadFromResource(QStringLiteral("WOOD_DARK"));
  board.SetSquareDark(&texture);
  if (colours == BoardColours::Wood) texture.LoadFromResource(QStringLiteral("WOOD_LIGHT"));
  board.SetSquareLight(&texture);
}

void UseWoodLook(TChessBrd& board) {
  UseBoardColours(board, BoardColours::Wood);
  board.SetStandardSize(StandardSet::SizeVelmor40);
}
