// Painting figures of the board control: a full Paint of the main window's board (wood
// textures, shaded 40-pixel set, 368 pixels) and the partial redraw one move makes.

#include <benchmark/benchmark.h>

#include "ChessBrd.h"
#include "WoodLook.h"

namespace {

void FullPaint(benchmark::State& state) {
  TChessBrd board(nullptr, true);
  UseWoodLook(board);
  board.SetBoardLines(state.range(0) != 0);
  for (auto _ : state) {
    board.Paint();
    benchmark::DoNotOptimize(board.Image().constBits());
  }
}
BENCHMARK(FullPaint)->Arg(0)->Arg(1)->ArgName("lines")->Unit(benchmark::kMicrosecond);

// What a quiet move redraws: both squares, the piece on its target, then the grid lines.
void OneMoveRedraw(benchmark::State& state) {
  TChessBrd board(nullptr, true);
  UseWoodLook(board);
  board.SetBoardLines(true);
  for (auto _ : state) {
    board.DrawSquare(Square::E2);
    board.DrawSquare(Square::E4);
    board.DrawPiece(Square::E4, 'P');
    board.DrawBoardLines();
    benchmark::DoNotOptimize(board.Image().constBits());
  }
}
BENCHMARK(OneMoveRedraw)->Unit(benchmark::kMicrosecond);

}  // namespace
