// Geometry of the board control: squares and pixels, the size that follows the control,
// and resizing with the mouse.

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "BoardTestSupport.h"
#include "RowName.h"

namespace {

/// A design-mode board with the mouse handlers within reach.
class MouseBoard : public TChessBrd {
 public:
  MouseBoard() : TChessBrd(nullptr, true) {}
  using TChessBrd::MouseMove;
  using TChessBrd::MouseUp;
};

// A board straight from its constructor in design mode, with no setter and no Paint in between.
// The sizes agree with each other: 8 squares of 40 and two borders of 24 make 368.
TEST(BoardConstruction, StartsWithTheDefaultsOfTheControl) {
  TChessBrd board(nullptr, true);
  EXPECT_EQ(board.Width(), 368);
  EXPECT_EQ(board.Height(), 368);
  EXPECT_EQ(board.SizeOfSquare(), 40);
  EXPECT_EQ(board.SizeOfBorder(), 24);
  EXPECT_EQ(board.StandardSize(), StandardSet::Size40);
  EXPECT_EQ(board.SquareColorDark(), clGray);
  EXPECT_EQ(board.SquareColorLight(), clSilver);
  EXPECT_EQ(board.BorderColor(), clBlack);
  EXPECT_EQ(board.DisplayCoords(), CoordSet{});
  EXPECT_FALSE(board.BoardLines());
  EXPECT_FALSE(board.WhiteOnTop());
  EXPECT_TRUE(board.AnimateMoves());
  EXPECT_EQ(board.AnimationDelay(), 0);
  EXPECT_EQ(board.ResizeMinSize(), 100);
  EXPECT_EQ(board.ResizeMaxSize(), 1000);
  EXPECT_FALSE(board.Resizable());
  EXPECT_EQ(board.CoordFont().Name(), "Arial");
  EXPECT_EQ(board.CoordFont().Size(), 7);
  EXPECT_EQ(board.CoordFont().Height(), -9);
  EXPECT_EQ(board.CoordFont().Color(), clWhite);
  EXPECT_EQ(board.LineStyle(), TPen{});
  // An unset bitmap reads as empty; the plain colours above are then what fills the squares and
  // the border.
  EXPECT_TRUE(board.SquareDark().Empty() && board.SquareLight().Empty() && board.BorderBitmap().Empty());
  EXPECT_TRUE(board.CustomPieceSet().Empty());
  EXPECT_EQ(board.Position(), kInitialPosition);
  EXPECT_FALSE(board.Thinking());
}

class SquareRoundTrip : public ::testing::TestWithParam<bool> {};

// Goes through all 64 squares in both orientations, taking each origin from SquareOrigin and
// handing it back to SquareAtPoint, so the two mappings cannot drift apart unnoticed.
TEST_P(SquareRoundTrip, SquareAtPointInvertsSquareOriginOnEveryPixelCorner) {
  TChessBrd board(nullptr, true);
  board.SetWhiteOnTop(GetParam());
  const int s = board.SizeOfSquare();
  for (int n = 1; n <= 64; ++n) {
    const Square square = SquareFromNumber(n);
    int x = 0;
    int y = 0;
    board.SquareOrigin(square, x, y);
    EXPECT_EQ(board.SquareAtPoint(x, y), square);
    // The last pixel of a square is s - 1 from its origin. One pixel further belongs to the
    // neighbour or the border, so an off-by-one in the division shows up here.
    EXPECT_EQ(board.SquareAtPoint(x + s - 1, y + s - 1), square);
  }
}

// Without the lambda the two runs would carry bare index numbers as names.
INSTANTIATE_TEST_SUITE_P(BothOrientations, SquareRoundTrip, ::testing::Bool(),
                         [](const auto& row) { return row.param ? "WhiteOnTop" : "WhiteAtBottom"; });

// The corner squares start at 24, right after the border, or at 24 + 7 * 40 = 304. Turning the
// board swaps both axes, so A1 goes from (24, 304) to (304, 24).
TEST(BoardGeometry, TurningTheBoardPutsA1TopRightAndH8BottomLeft) {
  TChessBrd board(nullptr, true);
  int x = 0;
  int y = 0;
  board.SquareOrigin(Square::A1, x, y);
  EXPECT_EQ(QPoint(x, y), QPoint(24, 304));
  board.SetWhiteOnTop(true);
  board.SquareOrigin(Square::A1, x, y);
  EXPECT_EQ(QPoint(x, y), QPoint(304, 24));
  board.SquareOrigin(Square::H8, x, y);
  EXPECT_EQ(QPoint(x, y), QPoint(24, 304));
}

struct PointCase {
  const char* name;
  int x, y;
  bool whiteOnTop;
  Square expected;
};

class PointToSquare : public ::testing::TestWithParam<PointCase> {};

TEST_P(PointToSquare, GivesTheSquareOrNone) {
  const PointCase& c = GetParam();
  TChessBrd board(nullptr, true);
  board.SetWhiteOnTop(c.whiteOnTop);
  EXPECT_EQ(board.SquareAtPoint(c.x, c.y), c.expected);
}

// With a border of 24 and squares of 40 the playing area covers pixels 24 to 343 on both axes: 23
// is still border and 24 + 320 = 344 is border again. The turned rows hit the same two corner
// pixels and expect the opposite corner square.
const PointCase kPoints[] = {
    {"BorderLeft", 23, 100, false, Square::None},
    {"BorderTop", 100, 23, false, Square::None},
    {"JustPastTheLastFile", 24 + 320, 100, false, Square::None},
    {"JustBelowTheLastRank", 100, 24 + 320, false, Square::None},
    {"FirstPlayingPixel", 24, 24, false, Square::A8},
    {"LastPlayingPixel", 343, 343, false, Square::H1},
    {"LastPlayingPixelTurned", 343, 343, true, Square::A8},
    {"FirstPlayingPixelTurned", 24, 24, true, Square::H1},
    {"FarOutside", -100000, 2000000000, false, Square::None},
};

INSTANTIATE_TEST_SUITE_P(Points, PointToSquare, ::testing::ValuesIn(kPoints), RowName());

struct SizeCase {
  const char* name;
  int width, height, border;
  int square, side;
};

class SizeFromControl : public ::testing::TestWithParam<SizeCase> {};

// Paint takes the mean of width and height, removes both borders and divides by 8, rounding down;
// the control then becomes exactly 8 squares plus the borders. For 400 by 300 that is 350 - 48 =
// 302, a square of 37 and a side of 8 * 37 + 48 = 344.
TEST_P(SizeFromControl, PaintDerivesTheSquareAndMakesTheControlSquare) {
  const SizeCase& c = GetParam();
  TChessBrd board(nullptr, true);
  // The border is set before the bounds because writing it changes the control's width as well.
  board.SetSizeOfBorder(c.border);
  board.SetBounds(0, 0, c.width, c.height);
  board.Paint();
  EXPECT_EQ(board.SizeOfSquare(), c.square);
  EXPECT_EQ(board.Width(), c.side);
  EXPECT_EQ(board.Height(), c.side);
}

// In the 30 by 30 row the borders alone need 48, so the square stops at 0 instead of going
// negative and the side is the 48 of the ring. Without a border 100 / 8 gives 12, and the 4 pixels
// left over are dropped.
const SizeCase kSizes[] = {
    {"Unchanged", 368, 368, 24, 40, 368},
    {"WiderThanHigh", 400, 300, 24, 37, 344},
    {"SmallerThanTheBorderRing", 30, 30, 24, 0, 48},
    {"NoBorder", 100, 100, 0, 12, 96},
};

INSTANTIATE_TEST_SUITE_P(Sizes, SizeFromControl, ::testing::ValuesIn(kSizes), RowName());

// Writing the square size changes the width alone, to 8 * 50 + 48 = 448, while the height stays
// 368. The next Paint works from the mean of the two, 408, and (408 - 48) / 8 gives 45 rather than
// the 50 asked for.
TEST(BoardGeometry, WritingTheSquareSizeMovesTheBoardHalfwayOnTheNextPaint) {
  TChessBrd board(nullptr, true);
  board.SetSizeOfSquare(50);
  EXPECT_EQ(board.Width(), 448);
  EXPECT_EQ(board.Height(), 368);
  board.Paint();
  EXPECT_EQ(board.SizeOfSquare(), 45);
  EXPECT_EQ(board.Width(), 408);
  EXPECT_EQ(board.Height(), 408);
}

TEST(BoardGeometry, ASizeChangeRepaintsOnceControlReturnsToTheEventLoop) {
  TChessBrd board(nullptr, true);
  board.SetWidth(500);
  // The test never calls Paint itself; running the event loop is what lets the pending repaint
  // square the control.
  QCoreApplication::processEvents();
  EXPECT_EQ(board.Width(), board.Height());
  EXPECT_EQ(board.Width(), 8 * board.SizeOfSquare() + 48);
  EXPECT_EQ(board.Image().width(), board.Width());
}

// The squares keep their 40 pixels, so the width becomes 320 + 2 * 10 = 340 and the playing area
// starts at 10.
TEST(BoardGeometry, WritingTheBorderMovesThePlayingArea) {
  TChessBrd board(nullptr, true);
  board.SetSizeOfBorder(10);
  EXPECT_EQ(board.Width(), 340);
  int x = 0;
  int y = 0;
  board.SquareOrigin(Square::A8, x, y);
  EXPECT_EQ(QPoint(x, y), QPoint(10, 10));
}

// A minimum of 2000 stops at the current maximum of 1000, and a maximum of 50 stops at the current
// minimum of 100. The minimum is put back to 100 in between, or the second clamp would be measured
// against 1000.
TEST(ResizeLimits, EachLimitIsClampedAgainstTheOther) {
  TChessBrd board(nullptr, true);
  board.SetResizeMinSize(2000);
  EXPECT_EQ(board.ResizeMinSize(), 1000);
  board.SetResizeMinSize(100);
  board.SetResizeMaxSize(50);
  EXPECT_EQ(board.ResizeMaxSize(), 100);
  board.SetResizeMaxSize(700);
  EXPECT_EQ(board.ResizeMaxSize(), 700);
}

// One continuous gesture: the steps depend on the cursor, width and drag state left by those
// before them. While dragging, the larger pointer coordinate becomes the width, held between the
// limits of 100 and 1000.
TEST(MouseResize, DraggingTheCornerSetsTheWidthWithinTheLimits) {
  MouseBoard board;
  board.SetResizable(true);
  // A cursor other than the default shows that leaving the corner zone restores the cursor that
  // was set.
  board.SetCursor(crHandPoint);

  board.MouseMove(0, 100, 100);
  EXPECT_EQ(board.Cursor(), crHandPoint);
  board.MouseMove(0, 360, 365);  // corner zone, no button: the cursor only
  EXPECT_EQ(board.Cursor(), crSizeNWSE);
  board.MouseMove(0, 200, 200);
  EXPECT_EQ(board.Cursor(), crHandPoint);

  board.MouseMove(ssLeft, 368, 368);  // corner zone with the button down: resizing
  board.MouseMove(ssLeft, 500, 700);
  EXPECT_EQ(board.Width(), 700);
  // 1500 is cut to the maximum of 1000; in the next step the larger coordinate, 50, is raised to
  // the minimum of 100.
  board.MouseMove(ssLeft, 1500, 20);
  EXPECT_EQ(board.Width(), 1000);
  board.MouseMove(ssLeft, 20, 50);
  EXPECT_EQ(board.Width(), 100);
  board.MouseMove(ssLeft, 500, 700);
  // The release of the right button ends the drag too, although it ran with the left one down.
  board.MouseUp(TMouseButton::mbRight, 0, 500, 700);
  board.MouseMove(0, 900, 900);  // after the release nothing follows the pointer
  EXPECT_EQ(board.Width(), 700);
  EXPECT_EQ(board.Cursor(), crHandPoint);

  // Dragging has left the height at 368, so the mean is 534, the square (534 - 48) / 8 = 60 and
  // the side 8 * 60 + 48 = 528.
  board.Paint();  // square from the mean of 700 and 368
  EXPECT_EQ(board.Width(), 528);
  EXPECT_EQ(board.Height(), 528);
}

// The same press and drag in the corner as above, on a board left at its default of not resizable:
// neither width nor cursor reacts.
TEST(MouseResize, NothingHappensUnlessResizable) {
  MouseBoard board;
  board.MouseMove(ssLeft, 368, 368);
  board.MouseMove(ssLeft, 500, 700);
  EXPECT_EQ(board.Width(), 368);
  EXPECT_EQ(board.Cursor(), crDefault);
}

}  // namespace
