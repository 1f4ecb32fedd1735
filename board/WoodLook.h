#pragma once
// The look the program's main window gives its board: the two wood textures, the square
// colours stored beside them, and the shaded 40-pixel piece set. The window, the pictures of
// the documentation and the painting benchmark all show this board. Besides the wood, the
// player may choose plain squares in one of a few colour pairs.

#include <array>

#include "Graphics.h"

class TChessBrd;

void UseWoodLook(TChessBrd& board);

/// The squares the player may choose: the wood textures, or a pair of plain colours.
enum class BoardColours { Wood, Green, Blue, Grey };

inline constexpr std::array<BoardColours, 4> kAllBoardColours = {BoardColours::Wood, BoardColours::Green,
                                                                 BoardColours::Blue, BoardColours::Grey};

/// The plain colours of the light and of the dark squares (for the wood, those stored under
/// its textures, never seen).
struct SquareColours {
  TColor Light;
  TColor Dark;
};
SquareColours ColoursOf(BoardColours colours);

/// Paints the board's squares in those colours; the pieces and the size stay as they are.
void UseBoardColours(TChessBrd& board, BoardColours colours);
