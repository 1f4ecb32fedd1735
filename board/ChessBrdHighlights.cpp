// Square marks: what each square shows between its background and its piece is worked out
// from the game and the input state, and only the squares whose marks changed are drawn
// again, so a move's redraw stays a handful of squares.

#include "ChessBrd.h"

void TChessBrd::SetHighlightLastMove(bool value) {
  FHighlightLastMove = value;
  Paint();
}

void TChessBrd::SetHighlightCheck(bool value) {
  FHighlightCheck = value;
  Paint();
}

void TChessBrd::SetShowLegalTargets(bool value) {
  FShowLegalTargets = value;
  Paint();
}

bool TChessBrd::LastMoveShown(Square& from, Square& to) const {
  const MoveInfo* entry =
      WhiteToMove() ? HistoryEntry(CurrentMove() - 1, false) : HistoryEntry(CurrentMove(), true);
  if (entry == nullptr || entry->From == Square::None) return false;
  // A position written over the game keeps its history: a move whose piece is not where it
  // went did not lead here.
  if (PieceColor(entry->To) != (WhiteToMove() ? 0 : 1)) return false;
  from = entry->From;
  to = entry->To;
  return true;
}

Square TChessBrd::KingInCheck() const {
  const bool white = WhiteToMove();
  // Without a move (no squares) the tests judge the board as it stands.
  const bool attacked = white ? WhiteKingAttackedAfter(Square::None, Square::None)
                              : BlackKingAttackedAfter(Square::None, Square::None);
  if (!attacked) return Square::None;
  const char king = white ? 'K' : 'k';
  for (int n = 1; n <= kSquareCount; ++n)
    if (PieceAt(SquareFromNumber(n)) == king) return SquareFromNumber(n);
  return Square::None;
}

void TChessBrd::WantedMarks(MarkArray& marks) const {
  marks.fill(MarkSet{});
  const auto mark = [&marks](Square square, SquareMark what) {
    if (square != Square::None) marks[static_cast<std::size_t>(SquareNumber(square))].Include(what);
  };
  // A line's position shown over the game has none of the game's marks.
  if (preview_) {
    if (cursorShown_ && hasFocus()) mark(FCursorSquare, SquareMark::Cursor);
    return;
  }
  if (arrows_[static_cast<std::size_t>(ArrowKind::Hint)].From != Square::None)
    mark(arrows_[static_cast<std::size_t>(ArrowKind::Hint)].From, SquareMark::Hint);
  Square from = Square::None;
  Square to = Square::None;
  if (FHighlightLastMove && LastMoveShown(from, to)) {
    mark(from, SquareMark::LastMove);
    mark(to, SquareMark::LastMove);
  }
  if (FHighlightCheck) mark(KingInCheck(), SquareMark::Check);
  const Square selected = Selection();
  mark(selected, SquareMark::Selected);
  const Square moving = liftedSquare_ != Square::None ? liftedSquare_ : selected;
  if (FShowLegalTargets && moving != Square::None) {
    mark(liftedSquare_, SquareMark::Selected);
    // No drop is taken while the computer thinks, so no square is offered then.
    if (!Thinking())
      for (int n = 1; n <= kSquareCount; ++n)
        if (IsLegalMove(moving, SquareFromNumber(n))) mark(SquareFromNumber(n), SquareMark::Target);
  }
  if (cursorShown_ && hasFocus()) mark(FCursorSquare, SquareMark::Cursor);
}

bool TChessBrd::RedrawChangedMarks() {
  MarkArray wanted;
  WantedMarks(wanted);
  TCanvasBatch batch(Canvas());
  bool drawn = false;
  for (int n = 1; n <= kSquareCount; ++n) {
    const auto i = static_cast<std::size_t>(n);
    if (wanted[i] == shownMarks_[i]) continue;
    shownMarks_[i] = wanted[i];
    RedrawSquare(SquareFromNumber(n));
    drawn = true;
  }
  return drawn;
}

void TChessBrd::RefreshMarks() {
  TCanvasBatch batch(Canvas());
  if (RedrawChangedMarks()) DrawBoardLines();
  RepairArrows();
}

void TChessBrd::RedrawSquare(Square square) {
  DrawSquare(square);
  if (square != liftedSquare_ && ShownPieceAt(square) != ' ') DrawPiece(square, ShownPieceAt(square));
  if (PromotionChooserOpen() && chooser_.CellAt(square) >= 0) DrawChooserCell(square);
}

void TChessBrd::DrawMarks(Square square) {
  const MarkSet marks = shownMarks_[static_cast<std::size_t>(SquareNumber(square))];
  if (marks == MarkSet{}) return;
  int x = 0;
  int y = 0;
  SquareOrigin(square, x, y);
  const qreal ratio = Image().devicePixelRatio();
  const bool occupied = ShownPieceAt(square) != ' ';
  for (const SquareMark mark : {SquareMark::LastMove, SquareMark::Check, SquareMark::Selected,
                                SquareMark::Hint, SquareMark::Target, SquareMark::Cursor})
    if (marks.Contains(mark))
      Canvas().DrawImage(x, y, markPictures_.Picture(mark, occupied, FSizeOfSquare, ratio));
}

void TChessBrd::DrawAllMarks() {
  TCanvas& canvas = Canvas();
  for (int n = 1; n <= kSquareCount; ++n) {
    const Square square = SquareFromNumber(n);
    if (shownMarks_[static_cast<std::size_t>(n)] == MarkSet{}) continue;
    int x = 0;
    int y = 0;
    SquareOrigin(square, x, y);
    canvas.SaveState();
    canvas.IntersectClipRect(x, y, x + FSizeOfSquare, y + FSizeOfSquare);
    DrawMarks(square);
    canvas.RestoreState();
  }
}

void TChessBrd::PositionShown() {
  // A move or step ends the choice of a promotion piece made on the position before it, and
  // what an analysis showed of the position before it.
  if (chooser_.Open && chooser_.Stamp != PositionStamp()) CloseChooser();
  ForgetAnalysis();
  RefreshMarks();
  DescribeCursor();
}
