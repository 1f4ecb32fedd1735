// Moving a piece with the mouse: the board's side of the drag, read from its events, its
// position and the pixels of its image and of the window.

#include <QSet>

#include "HostedBoard.h"

namespace {

// Checks the drag image in window coordinates: kLeft and kTop shift a board point into the window,
// and 20 is half of a 40-pixel square, which centres the picture on the pointer.
class BoardDrag : public HostedBoard {
 protected:
  // Grabs the whole window, so the drag image over the board is included. The mask clears the
  // alpha byte, which the expected colours do not carry.
  QRgb OnWindow(QPoint p) { return window.grab().toImage().pixel(p) & 0xFFFFFFu; }
  /// Where the drag image goes for the pointer at p (board coordinates).
  static QPoint ImageAt(QPoint p) { return QPoint(kLeft + p.x() - 20, kTop + p.y() - 20); }
};

TEST_F(BoardDrag, ALegalDragMakesTheMoveAndDoesNotSlideIt) {
  // The first point is 6 pixels from the press, enough to start the drag; the second lies on e3,
  // on the way to e4.
  const std::vector<QPoint> path{Centre(Square::E2) + QPoint(0, -6), QPoint(204, 250), Centre(Square::E4)};
  Drag(Square::E2, path);

  EXPECT_EQ(moves, (std::vector<std::pair<Square, Square>>{{Square::E2, Square::E4}}));
  EXPECT_TRUE(illegal.empty());
  EXPECT_EQ(board.PieceAt(Square::E4), 'P');
  EXPECT_EQ(ShownOn(Square::E4), PieceColourOf('P'));
  EXPECT_EQ(ShownOn(Square::E2), EmptyColourOf(Square::E2));
  EXPECT_FALSE(trace.OverlayShown());
  // The picture only ever stood where the pointer put it: the move was not slid.
  QSet<QPoint> pointer;
  for (const QPoint& p : path) pointer.insert(ImageAt(p));
  // Without this the loop below would pass on an empty list, that is, when no drag image was
  // painted at all.
  ASSERT_FALSE(trace.Painted().empty());
  for (const QPoint& p : trace.Painted()) EXPECT_TRUE(pointer.contains(p)) << p.x() << "," << p.y();
}

TEST_F(BoardDrag, ThePieceLeavesItsSquareAndHangsHalfASquareUpAndLeftOfThePointer) {
  const QPoint press = Centre(Square::E2);
  QTest::mousePress(&board, Qt::LeftButton, {}, press);
  // Together with the step to 5 pixels below, this pins the threshold from both sides: 4 leaves
  // the piece on its square, 5 lifts it.
  QTest::mouseMove(&board, press + QPoint(4, 0));
  EXPECT_EQ(trace.Overlay(), nullptr) << "4 pixels do not start the drag";
  EXPECT_EQ(ShownOn(Square::E2), PieceColourOf('P'));

  QTest::mouseMove(&board, press + QPoint(5, 0));
  ASSERT_TRUE(trace.OverlayShown());
  EXPECT_EQ(trace.Overlay()->pos(), ImageAt(press + QPoint(5, 0)));
  EXPECT_EQ(ShownOn(Square::E2), EmptyColourOf(Square::E2));

  // A point over the empty square b5, so a pawn's colour there can only come from the drag image.
  const QPoint far(100, 150);
  QTest::mouseMove(&board, far);
  EXPECT_EQ(trace.Overlay()->pos(), ImageAt(far));
  EXPECT_EQ(OnWindow(ImageAt(far) + QPoint(20, 20)), PieceColourOf('P')) << "the piece shows over the board";
  // childAt skips widgets that are transparent to the mouse; otherwise it would return the picture
  // and the board would lose the pointer.
  EXPECT_EQ(window.childAt(kLeft + far.x(), kTop + far.y()), &board) << "the picture lets the mouse through";
  // Ends the drag, so that the fixture is not taken down with a piece still in the air.
  QTest::mouseRelease(&board, Qt::LeftButton, {}, far);
}

// One way to drop a piece where it may not go; the outcome has to be the same for every row.
struct RefusedDrop {
  const char* name;
  Square from;
  QPoint release;  // board coordinates; the pointer goes there through a point 6 pixels below the press
  // When false, the pointer goes straight to the release point, so the row can stay below the
  // distance that starts a drag.
  bool movesFirst;
};

// Lets a failing test show the row's name instead of its raw bytes.
void PrintTo(const RefusedDrop& r, std::ostream* os) { *os << r.name; }

// The squares begin 24 pixels in, so x = 10 lies on the border and x = -8 is left of the control.
// The first row moves only 4 pixels each way: no drag starts, yet the square is still reported.
const RefusedDrop kRefused[] = {
    {"ReleasedWithinFivePixels", Square::E2, Centre(Square::E2) + QPoint(4, -4), false},
    {"OnAnIllegalSquare", Square::E2, Centre(Square::E5), true},
    {"OnTheBorder", Square::E2, QPoint(10, 200), true},
    {"OutsideTheBoard", Square::E2, QPoint(-8, 200), true},
    {"PieceOfTheSideNotToMove", Square::E7, Centre(Square::E5), true},
    {"OntoAPieceOfItsOwnSide", Square::G1, Centre(Square::E2), true},
};

class RefusedDrops : public BoardDrag, public ::testing::WithParamInterface<RefusedDrop> {};

TEST_P(RefusedDrops, PutThePieceBackAndReportTheSquareItCameFrom) {
  const RefusedDrop& r = GetParam();
  const char piece = board.PieceAt(r.from);
  // A copy of the whole position, so that a change on any square would be noticed, not only on the
  // one the piece came from.
  const std::string before = board.Position();
  if (r.movesFirst)
    Drag(r.from, {Centre(r.from) + QPoint(0, 6), r.release});
  else
    Drag(r.from, {r.release});

  EXPECT_EQ(illegal, std::vector<Square>{r.from});
  EXPECT_TRUE(moves.empty());
  EXPECT_EQ(board.Position(), before);
  EXPECT_EQ(ShownOn(r.from), PieceColourOf(piece));
  // Two of the rows release over e5, and no piece may be left painted there.
  EXPECT_EQ(ShownOn(Square::E5), EmptyColourOf(Square::E5));
  EXPECT_FALSE(trace.OverlayShown());
}

// The names become part of the test names, so they must be unique and made of letters and digits
// only.
INSTANTIATE_TEST_SUITE_P(Drops, RefusedDrops, ::testing::ValuesIn(kRefused),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(BoardDrag, DroppingAPieceBackOnItsSquareRedrawsItAndReportsNothing) {
  TObject* endTarget = nullptr;
  // Notes the target handed over at the end of the drag: the board itself when the drop is
  // accepted. It starts out null, so a handler that never runs fails the check below.
  board.OnEndDrag = [&](TObject*, TObject* target, int, int) { endTarget = target; };
  // The pointer passes over e4, a legal target, before it returns; only the square of the release
  // may count.
  Drag(Square::E2, {Centre(Square::E2) + QPoint(0, -10), Centre(Square::E4), Centre(Square::E2)});

  EXPECT_TRUE(illegal.empty());
  EXPECT_TRUE(moves.empty());
  EXPECT_EQ(endTarget, static_cast<TObject*>(&board)) << "the drop was taken";
  EXPECT_EQ(ShownOn(Square::E2), PieceColourOf('P'));
  EXPECT_FALSE(trace.OverlayShown());
}

TEST_F(BoardDrag, PressingOnAnEmptySquareOrTheBorderStartsNoDrag) {
  int clicks = 0;
  board.OnClick = [&](TObject*) { ++clicks; };
  // An empty square and a corner of the border. The move of 30 pixels each way is well past the
  // threshold, so only the lack of a piece prevents a drag.
  for (const QPoint press : {Centre(Square::E4), QPoint(10, 10)}) {
    QTest::mousePress(&board, Qt::LeftButton, {}, press);
    QTest::mouseMove(&board, press + QPoint(30, 30));
    QTest::mouseRelease(&board, Qt::LeftButton, {}, press + QPoint(30, 30));
  }
  EXPECT_EQ(trace.Overlay(), nullptr);
  EXPECT_TRUE(illegal.empty());
  EXPECT_EQ(clicks, 2) << "without a drag the release is a click";
}

TEST_F(BoardDrag, AHandlerThatTakesEveryDropStillLeavesAnIllegalMoveUnmadeAndThePieceVisible) {
  // The handler leaves its bool& untouched, and that counts as accepting. The rules are still
  // checked at the drop, so e2 to e5 is not played, but it is not reported as refused either.
  board.OnDragOver = [](TObject*, TObject*, int, int, TDragState, bool&) {};
  Drag(Square::E2, Square::E5);

  EXPECT_TRUE(moves.empty());
  EXPECT_TRUE(illegal.empty()) << "the drop was taken, so nothing was refused";
  EXPECT_EQ(board.PieceAt(Square::E2), 'P');
  EXPECT_EQ(ShownOn(Square::E2), PieceColourOf('P'));
}

class BoardDragWhileThinking : public HostedBoard {
 protected:
  BoardDragWhileThinking() : HostedBoard(false) {}
};

TEST_F(BoardDragWhileThinking, EveryDropIsRefusedEvenOnThePiecesOwnSquare) {
  board.SetSearchDepth(8);  // long enough to stay thinking through the drags
  board.SetComputerPlaysWhite(true);
  // The drags must not begin before the search does, or the first one would be an ordinary legal
  // move; after five seconds the test gives up.
  ASSERT_TRUE(QTest::qWaitFor([&] { return board.Thinking(); }, 5000));

  Drag(Square::E2, Square::E4);
  // At other times a drop on the piece's own square reports nothing; during the search it is
  // refused like the drop on e4, hence e2 twice in the list below.
  Drag(Square::E2, {Centre(Square::E2) + QPoint(0, -10), Centre(Square::E2)});

  EXPECT_EQ(illegal, (std::vector<Square>{Square::E2, Square::E2}));
  EXPECT_TRUE(moves.empty());
  EXPECT_EQ(board.PieceAt(Square::E2), 'P');
  EXPECT_EQ(ShownOn(Square::E2), PieceColourOf('P'));
}

}  // namespace
