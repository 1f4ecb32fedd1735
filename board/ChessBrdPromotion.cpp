// The promotion chooser: a human's move that promotes waits, with the pawn on its square,
// while the four pieces it may become stand on its file in the current piece set. The piece
// picked is handed to the move, so the OnPromotion handler finds it as NewPiece; a press
// anywhere else, or Escape, takes the chooser away and leaves the position as it was.

#include "ChessBrd.h"

namespace {

bool Promotes(char piece, Square to) {
  return (piece == 'P' && RankOf(to) == 8) || (piece == 'p' && RankOf(to) == 1);
}

}  // namespace

bool TChessBrd::PromotionChooserOpen() const { return chooser_.Open && chooser_.Stamp == PositionStamp(); }

bool TChessBrd::PlayHumanMove(Square from, Square to) {
  if (FHeld.load()) return false;
  if (FChoosePromotion && Promotes(PieceAt(from), to) && !Thinking() && IsLegalMove(from, to)) {
    OpenChooser(from, to);
    return true;
  }
  return PlayerMove(from, to);
}

void TChessBrd::OpenChooser(Square from, Square to) {
  chooser_ = TPromotionChooser{.From = from, .To = to, .Stamp = PositionStamp(), .Open = true};
  TCanvasBatch batch(Canvas());
  // A drag took the pawn off its square: it stands there again until the choice is made.
  RedrawSquare(from);
  DrawBoardLines();
  for (const Square cell : chooser_.Cells()) DrawChooserCell(cell);
  DescribeCursor();
}

void TChessBrd::CloseChooser() {
  if (!chooser_.Open) return;
  chooser_.Open = false;
  TCanvasBatch batch(Canvas());
  for (const Square cell : chooser_.Cells()) RedrawSquare(cell);
  DrawBoardLines();
  DescribeCursor();
}

void TChessBrd::ChooseAt(Square square) {
  const int cell = chooser_.CellAt(square);
  const Square from = chooser_.From;
  const Square to = chooser_.To;
  CloseChooser();
  if (cell >= 0) PlayerMove(from, to, TPromotionChooser::kPieces[static_cast<std::size_t>(cell)]);
}

void TChessBrd::DrawChooserCell(Square square) {
  const int cell = chooser_.CellAt(square);
  if (cell < 0) return;
  int x = 0;
  int y = 0;
  SquareOrigin(square, x, y);
  TCanvas& canvas = Canvas();
  TCanvasBatch batch(canvas);
  canvas.SaveState();
  canvas.IntersectClipRect(x, y, x + FSizeOfSquare, y + FSizeOfSquare);
  const qreal ratio = Image().devicePixelRatio();
  canvas.DrawImage(x, y, markPictures_.Picture(TMarkPictures::Kind::ChooserCell, FSizeOfSquare, ratio));
  // The pieces in the mover's colour, centred as on the board but kept inside their cells.
  const char piece = TPromotionChooser::kPieces[static_cast<std::size_t>(cell)];
  const char letter = RankOf(chooser_.To) == 8 ? static_cast<char>(piece - 32) : piece;
  const int offset = (FSizeOfSquare - FPieceSize) / 2;
  FPieceImages.Draw(canvas, x + offset, y + offset, PieceImageIndex(letter));
  if (cursorShown_ && hasFocus() && square == FCursorSquare)
    canvas.DrawImage(x, y, markPictures_.Picture(TMarkPictures::Kind::Cursor, FSizeOfSquare, ratio));
  canvas.RestoreState();
}
