#pragma once
// The look the program's main window gives its board: the two wood textures, the square
// colours stored beside them, and the shaded 40-pixel piece set. The window, the pictures of
// the documentation and the painting benchmark all show this board.

class TChessBrd;

void UseWoodLook(TChessBrd& board);
