// Painting figures of the board control: a full Paint of the main window's board (wood
// textures, shaded 40-pixel set, 368 pixels, or as a 1200 x 900 window lays it out), the
// partial redraw one move makes, and a move with its step back as the game makes them,
// without and with the square marks.

#include <benchmark/benchmark.h>

#include "ChessBrd.h"
#include "DrawnPieces.h"
#include "WoodLook.h"

namespace {

/// large: the board of a 1200 x 900 window (91-pixel squares, a 55-pixel border, the pieces
/// drawn for that square); otherwise the form's 368 pixels.
void SizeAsTheWindow(TChessBrd& board, bool large) {
  board.SetNativeSquare(40);
  if (!large) return;
  board.SetSizeOfBorder(55);
  board.SetSizeOfSquare(91);
  board.SetHeight(board.Width());
  board.Paint();  // draws the pieces for the square once, as the window does
}

void FullPaint(benchmark::State& state) {
  TChessBrd board(nullptr, true);
  UseWoodLook(board);
  SizeAsTheWindow(board, state.range(1) != 0);
  board.SetBoardLines(state.range(0) != 0);
  for (auto _ : state) {
    board.Paint();
    benchmark::DoNotOptimize(board.Image().constBits());
  }
}
BENCHMARK(FullPaint)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"lines", "large"})
    ->Unit(benchmark::kMicrosecond);

// What a quiet move redraws: both squares, the piece on its target, then the grid lines.
void OneMoveRedraw(benchmark::State& state) {
  TChessBrd board(nullptr, true);
  UseWoodLook(board);
  SizeAsTheWindow(board, state.range(0) != 0);
  board.SetBoardLines(true);
  for (auto _ : state) {
    board.DrawSquare(Square::E2);
    board.DrawSquare(Square::E4);
    board.DrawPiece(Square::E4, 'P');
    board.DrawBoardLines();
    benchmark::DoNotOptimize(board.Image().constBits());
  }
}
BENCHMARK(OneMoveRedraw)->Arg(0)->Arg(1)->ArgName("large")->Unit(benchmark::kMicrosecond);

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

// One step of a window being resized: the board at a square one pixel larger, painted in full
// with the set's stretched pictures standing in for pieces not drawn yet at that size.
void ResizeStep(benchmark::State& state) {
  TChessBrd board;  // at run time, where a new size waits to be drawn
  UseWoodLook(board);
  board.SetNativeSquare(40);
  int square = 60;
  for (auto _ : state) {
    square = square == 91 ? 60 : square + 1;
    board.SetSizeOfBorder(square * 3 / 5);
    board.SetSizeOfSquare(square);
    board.SetHeight(board.Width());
    board.Paint();
    benchmark::DoNotOptimize(board.Image().constBits());
  }
}
BENCHMARK(ResizeStep)->Unit(benchmark::kMicrosecond);

// Drawing the twelve pieces of a style for a new square size: the reason a window being
// resized shows the set's stretched pictures until its size rests.
void DrawPiecesForANewSize(benchmark::State& state) {
  const auto style = static_cast<art::Style>(state.range(0));
  for (auto _ : state) {
    TDrawnPieces pieces;
    benchmark::DoNotOptimize(pieces.Pieces(style, 40, 91));
  }
}
BENCHMARK(DrawPiecesForANewSize)
    ->Arg(static_cast<int>(art::Style::Outline))
    ->Arg(static_cast<int>(art::Style::Wooden))
    ->Arg(static_cast<int>(art::Style::Shaded))
    ->ArgName("style")
    ->Unit(benchmark::kMillisecond);

}  // namespace
