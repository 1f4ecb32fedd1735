#include "WoodLook.h"

#include "ChessBrd.h"

void UseWoodLook(TChessBrd& board) {
  // The colours are never seen under the textures; they are kept as the stored layout has them.
  board.SetSquareColorDark(16711808);
  board.SetSquareColorLight(8421440);
  TBitmap wood;
  wood.LoadFromResource(QStringLiteral("WOOD_DARK"));
  board.SetSquareDark(&wood);
  wood.LoadFromResource(QStringLiteral("WOOD_LIGHT"));
  board.SetSquareLight(&wood);
  board.SetStandardSize(StandardSet::SizeVelmor40);
}
