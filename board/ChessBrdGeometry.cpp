// Board geometry: squares to pixels and back in both orientations, the square size that
// follows the control's size, and resizing with the mouse from the bottom-right corner.

#include <algorithm>
#include <cstdint>

#include "ChessBrd.h"

namespace {
constexpr int kResizeCorner = 10;  // side of the bottom-right zone that starts a resize

/// 8 squares and two border widths, kept within int whatever values were written.
int BoardSide(int square, int border) {
  const std::int64_t side = 8 * std::int64_t{square} + 2 * std::int64_t{border};
  return static_cast<int>(std::clamp<std::int64_t>(side, 0, INT32_MAX));
}
}  // namespace

void TChessBrd::SquareOrigin(Square square, int& X, int& Y) const {
  int col = FileOf(square) - 1;
  int row = 8 - RankOf(square);
  if (FWhiteOnTop) {
    col = 7 - col;
    row = 7 - row;
  }
  // Wide arithmetic: a square size written but not yet fitted by Paint may be anything.
  X = static_cast<int>(std::int64_t{col} * FSizeOfSquare + BoardLeft);
  Y = static_cast<int>(std::int64_t{row} * FSizeOfSquare + BoardTop);
}

Square TChessBrd::SquareAtPoint(int X, int Y) const {
  const std::int64_t dx = std::int64_t{X} - BoardLeft;
  const std::int64_t dy = std::int64_t{Y} - BoardTop;
  const std::int64_t extent = 8 * std::int64_t{FSizeOfSquare};
  if (dx < 0 || dx >= extent || dy < 0 || dy >= extent) return Square::None;
  int col =
      static_cast<int>(std::min<std::int64_t>(7, dx / FSizeOfSquare));  // extent > 0, so the size is too
  int row = static_cast<int>(std::min<std::int64_t>(7, dy / FSizeOfSquare));
  if (FWhiteOnTop) {
    col = 7 - col;
    row = 7 - row;
  }
  return SquareFromNumber(row * 8 + col + 1);
}

void TChessBrd::FitSquareSize() {
  // The mean of width and height, less the border ring, cut to whole squares. A control
  // smaller than its border ring gets no squares at all.
  const std::int64_t half = (std::int64_t{Width()} + Height()) / 2;
  const std::int64_t inner = half - 2 * std::int64_t{FSizeOfBorder};
  FSizeOfSquare = inner > 0 ? static_cast<int>(inner / 8) : 0;
  SetWidth(BoardSide(FSizeOfSquare, FSizeOfBorder));
  SetHeight(Width());
}

void TChessBrd::SetSizeOfSquare(int value) {
  FSizeOfSquare = value;
  SetWidth(BoardSide(value, FSizeOfBorder));
}

void TChessBrd::SetSizeOfBorder(int value) {
  FSizeOfBorder = value;
  BoardLeft = value;
  BoardTop = value;
  SetWidth(BoardSide(FSizeOfSquare, value));
}

void TChessBrd::SetResizeMinSize(int value) {
  FResizeMinSize = value < FResizeMaxSize ? value : FResizeMaxSize;
}

void TChessBrd::SetResizeMaxSize(int value) {
  FResizeMaxSize = value > FResizeMinSize ? value : FResizeMinSize;
}

void TChessBrd::MouseMove(TShiftState Shift, int X, int Y) {
  TGraphicControl::MouseMove(Shift, X, Y);
  const TCursor current = Cursor();
  if (current != crSizeNS && current != crSizeNWSE && current != crSizeWE) NormalCursor = current;

  const bool inCorner =
      Width() - kResizeCorner <= X && X <= Width() && Height() - kResizeCorner <= Y && Y <= Height();
  if (FResizable && inCorner) {
    SetCursor(crSizeNWSE);
    if (Shift & ssLeft) Resizing = true;
  } else if (FResizable && !Resizing) {
    SetCursor(NormalCursor);
  }

  if (FResizable && Resizing) {
    const int n = std::min(std::max(std::max(X, Y), FResizeMinSize), FResizeMaxSize);
    if (n != Width()) SetWidth(n);
  }
}

void TChessBrd::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TGraphicControl::MouseUp(Button, Shift, X, Y);
  Resizing = false;
}
