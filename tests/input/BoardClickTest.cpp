// Click moves on the board control: the marks of a selected or carried piece, the refusal of
// a click on a piece that may not move, and the promotion chooser in the current piece set.

#include <set>

#include "HostedBoard.h"

namespace {

class BoardClicks : public HostedBoard {
 protected:
  // The options and the piece set come before the snapshot, so that Changed reports only what a
  // test's own clicks do to the picture.
  void SetUp() override {
    HostedBoard::SetUp();
    const TBitmap pieces = MakePieceSet(40, 4);  // a square's tint shows around its piece
    board.SetCustomPieceSet(&pieces);
    board.SetClickToMove(true);
    board.SetShowLegalTargets(true);
    // A deep copy, so later painting on the board cannot alter the picture compared against.
    before = board.Image().copy();
  }

  void Click(Square s) { QTest::mouseClick(&board, Qt::LeftButton, {}, Centre(s)); }
  std::set<Square> Changed() const { return DifferingSquares(board, before, board.Image()); }

  QImage before;
};

TEST_F(BoardClicks, ASelectedOrCarriedPieceMarksWhereItMayGo) {
  Click(Square::G1);
  EXPECT_EQ(board.Selection(), Square::G1);
  // The knight's own square is marked along with its two targets; e2 is held by a pawn of its own
  // side.
  EXPECT_EQ(Changed(), (std::set<Square>{Square::G1, Square::F3, Square::H3}));
  Click(Square::G1);
  EXPECT_TRUE(Changed().empty()) << "a second click on the piece ends the selection";

  QTest::mousePress(&board, Qt::LeftButton, {}, Centre(Square::E2));
  // Ten pixels are enough to start a drag but stay within the 40-pixel square, so e2 is still
  // under the pointer.
  QTest::mouseMove(&board, Centre(Square::E2) + QPoint(0, -10));
  EXPECT_EQ(Changed(), (std::set<Square>{Square::E2, Square::E3, Square::E4}));
  QTest::mouseRelease(&board, Qt::LeftButton, {}, Centre(Square::E2));
  EXPECT_TRUE(Changed().empty());
  EXPECT_TRUE(illegal.empty());
  EXPECT_TRUE(moves.empty());
}

TEST_F(BoardClicks, APieceThatMayNotMoveIsRefusedAndASelectedPieceIsPlayedByAClick) {
  // White is to move, so the black pawn is reported as illegal and does not become the selection.
  Click(Square::E7);
  EXPECT_EQ(illegal, std::vector<Square>{Square::E7});
  EXPECT_EQ(board.Selection(), Square::None);

  // The first click selects the knight and the second plays it; only the second reports a move.
  Click(Square::B1);
  Click(Square::C3);
  EXPECT_EQ((moves), (std::vector<std::pair<Square, Square>>{{Square::B1, Square::C3}}));
  EXPECT_EQ(ShownOn(Square::C3), PieceColourOf('N'));
  EXPECT_EQ(ShownOn(Square::B1), EmptyColourOf(Square::B1));
  EXPECT_FALSE(trace.OverlayShown()) << "the slide is over";
}

TEST_F(BoardClicks, TheChooserOffersTheFourPiecesAndTheHandlerSeesThePick) {
  // clang-format off
  board.SetPosition("    k   "
                    "  P   p "
                    "        "
                    "        "
                    "        "
                    "        "
                    "        "
                    "    K   ");
  // clang-format on
  board.SetChoosePromotion(true);
  // A blank is no piece letter, so it would show that the handler never ran.
  char offered = ' ';
  // The handler gets the piece by reference and could change it; here it only notes it, so the
  // user's pick stands.
  board.OnPromotion = [&](TObject*, Square, Square, char& piece) { offered = piece; };
  Drag(Square::C7, Square::C8);

  ASSERT_TRUE(board.PromotionChooserOpen());
  // The choices run down the file from the promotion square, covering whatever the board shows
  // there: queen, rook, bishop, knight.
  EXPECT_EQ(ShownOn(Square::C8), PieceColourOf('Q'));
  EXPECT_EQ(ShownOn(Square::C7), PieceColourOf('R'));
  EXPECT_EQ(ShownOn(Square::C6), PieceColourOf('B'));
  EXPECT_EQ(ShownOn(Square::C5), PieceColourOf('N'));
  // The move is not reported while the choice is still open.
  EXPECT_TRUE(moves.empty());

  Click(Square::C6);
  // The handler sees the lower-case letter even for White; the piece put on the board is the
  // upper-case 'B'.
  EXPECT_EQ(offered, 'b');
  EXPECT_EQ(board.PieceAt(Square::C8), 'B');
  EXPECT_EQ(ShownOn(Square::C8), PieceColourOf('B'));
  // The square that offered the bishop shows as empty again, so the chooser has gone from the
  // board.
  EXPECT_EQ(ShownOn(Square::C6), EmptyColourOf(Square::C6));
  EXPECT_EQ(board.PromotionPiece(), 'q') << "the pick was for that move only";
}

}  // namespace
