// The slide of a move the user did not drag (the computer's): the moving piece's image
// travels one pixel per step from the source square's top-left corner to the target's,
// over the parent window, as the drag image of PieceImages. Each step is on screen before
// the next one; the user interface does not react until the slide is over.

#include <chrono>
#include <cstdint>
#include <cstdlib>

#include "ChessBrd.h"

namespace {

/// Milliseconds on a monotonic counter: only differences mean anything.
std::int64_t TickCount() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

/// Shows the image at (x, y); with a delay, holds it until the tick counter has advanced
/// by more than delay milliseconds since the step began.
void Step(TImageList& images, int x, int y, int delay) {
  const std::int64_t t0 = TickCount();
  images.DragMove(x, y);
  images.ShowDragImage();
  if (delay <= 0) return;
  while (TickCount() - t0 <= delay) {
  }
}

/// A step at every value from start to end inclusive, towards end; at(v) gives its position.
template <class Position>
void Walk(int start, int end, Position at) {
  const int direction = start <= end ? 1 : -1;
  for (int v = start;; v += direction) {
    at(v);
    if (v == end) break;
  }
}

}  // namespace

void TChessBrd::SlideMovingPiece(Square from, Square to) {
  if (!FAnimateMoves || (from == DragFromSquare && to == DropSquare)) return;
  DrawBoardLines();
  AnimateMove(from, to, FAnimationDelay);
}

void TChessBrd::AnimateMove(Square from, Square to, int delay) {
  // A drag image already up belongs to the user's drag: it is ended instead of sliding,
  // and the drag's next move starts a new one.
  if (!FPieceImages.Dragging()) {
    const char letter = PieceAt(from);
    FPieceImages.SetDragImage(PieceImageIndex(letter), 0, 0);
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    SquareOrigin(from, x1, y1);
    SquareOrigin(to, x2, y2);
    x1 += Left();
    y1 += Top();
    x2 += Left();
    y2 += Top();
    FPieceImages.DragLock(parentWidget(), x1, y1);
    FPieceImages.ShowDragImage();
    FPieceImages.BeginDrag(parentWidget(), QPoint(0, 0));
    if (letter == 'n' || letter == 'N') {
      // The knight's L: along the source rank, then along the target file.
      AnimateHorizontal(x1, x2, y1, delay);
      AnimateVertical(y1, y2, x2, delay);
    } else {
      AnimateStraight(x1, y1, x2, y2, delay);
    }
  }
  FPieceImages.FinishImageDrag();
}

void TChessBrd::AnimateHorizontal(int xStart, int xEnd, int y, int delay) {
  Walk(xStart, xEnd, [&](int x) { Step(FPieceImages, x, y, delay); });
}

void TChessBrd::AnimateVertical(int yStart, int yEnd, int x, int delay) {
  Walk(yStart, yEnd, [&](int y) { Step(FPieceImages, x, y, delay); });
}

void TChessBrd::AnimateStraight(int x1, int y1, int x2, int y2, int delay) {
  if (x1 == x2 && y1 == y2) return;
  // One step per pixel of the longer axis; the other coordinate runs in floating point
  // and is truncated toward zero at each step.
  if (std::abs(y2 - y1) > std::abs(x2 - x1)) {
    const double slope = static_cast<double>(x2 - x1) / std::abs(y2 - y1);
    double xr = x1;
    Walk(y1, y2, [&](int y) {
      Step(FPieceImages, static_cast<int>(xr), y, delay);
      xr += slope;
    });
  } else {
    const double slope = static_cast<double>(y2 - y1) / std::abs(x2 - x1);
    double yr = y1;
    Walk(x1, x2, [&](int x) {
      Step(FPieceImages, x, static_cast<int>(yr), delay);
      yr += slope;
    });
  }
}
