// Painting figures of the board control: a full Paint of the main window's board (wood
// textures, shaded 40-pixel set, 368 pixels), the partial redraw one move makes, and a move
// with its step back as the game makes them, without and with the square marks.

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

// Two redraws per iteration: a quiet move and the step back over it. With the marks the last
// move's tint moves between four squares each time and the legal moves are judged afresh.
void MoveAndStepBack(benchmark::State& state) {
  TChessBrd board(nullptr, true);
  UseWoodLook(board);
  board.SetBoardLines(true);
  board.SetAnimateMoves(false);
  const bool marks = state.range(0) != 0;
  board.SetHighlightLastMove(marks);
  board.SetHighlightCheck(marks);
  board.SetShowLegalTargets(marks);
  board.MakeMove(Square::E2, Square::E4);
  for (auto _ : state) {
    board.MakeMove(Square::G8, Square::F6);
    board.MoveBack();
    benchmark::DoNotOptimize(board.Image().constBits());
  }
}
BENCHMARK(MoveAndStepBack)->Arg(0)->Arg(1)->ArgName("marks")->Unit(benchmark::kMicrosecond);

}  // namespace
