// What an analysis shows on the board, read from its pixels beside a board that never showed
// it: an arrow covers exactly the squares it crosses and goes with the position, taking one
// away spares another it crossed, a hint also tints its piece's square, and a line's pieces shown over the
// game leave the game as it was.

#include <gtest/gtest.h>

#include <set>

#include "BoardTestSupport.h"
#include "RowName.h"

namespace {

using Kind = TChessBrd::ArrowKind;

struct ArrowCase {
  const char* name;
  Kind kind;
  Square from;
  Square to;
  bool whiteOnTop;
  std::set<Square> covered;  // the squares whose pixels the arrow (and a hint's tint) change
};

class Arrows : public ::testing::TestWithParam<ArrowCase> {};

TEST_P(Arrows, CoverTheirSquaresAndGoWithThePosition) {
  const ArrowCase& c = GetParam();
  TChessBrd plain(nullptr, true);
  TChessBrd marked(nullptr, true);
  for (TChessBrd* board : {&plain, &marked}) {
    board->SetAnimateMoves(false);
    board->SetWhiteOnTop(c.whiteOnTop);
    board->Paint();
  }
  marked.ShowArrow(c.kind, c.from, c.to);
  EXPECT_EQ(DifferingSquares(plain, plain.Image(), marked.Image()), c.covered);
  // Halfway along the arrow's path is the arrow's colour, not the board's.
  int x1 = 0;
  int y1 = 0;
  int x2 = 0;
  int y2 = 0;
  marked.SquareOrigin(c.from, x1, y1);
  marked.SquareOrigin(c.to, x2, y2);
  const int x = (x1 + x2 + marked.SizeOfSquare()) / 2;
  const int y = (y1 + y2 + marked.SizeOfSquare()) / 2;
  EXPECT_NE(PixelAt(marked, x, y), PixelAt(plain, x, y));

  // A move takes it away, leaving the pixels of a board that never had it.
  for (TChessBrd* board : {&plain, &marked}) ASSERT_TRUE(board->MakeMove(Square::G1, Square::F3));
  EXPECT_EQ(marked.Image(), plain.Image());
  EXPECT_EQ(marked.ArrowFrom(c.kind), Square::None);
}

const ArrowCase kArrows[] = {
    {"BestMoveUpTheBoard",
     Kind::BestMove,
     Square::E2,
     Square::E4,
     false,
     {Square::E2, Square::E3, Square::E4}},
    {"BestMoveWhiteOnTop",
     Kind::BestMove,
     Square::E2,
     Square::E4,
     true,
     {Square::E2, Square::E3, Square::E4}},
    {"KnightHintTintsItsPiece",
     Kind::Hint,
     Square::B1,
     Square::C3,
     false,
     {Square::B1, Square::B2, Square::C2, Square::C3}},
};
INSTANTIATE_TEST_SUITE_P(Kinds, Arrows, ::testing::ValuesIn(kArrows), RowName());

TEST(Arrows, TakenAwayLeaveNothingBehindAndSpareTheArrowsUnderThem) {
  TChessBrd plain(nullptr, true);
  TChessBrd onlyBest(nullptr, true);
  TChessBrd marked(nullptr, true);
  for (TChessBrd* board : {&plain, &onlyBest, &marked}) board->Paint();
  onlyBest.ShowArrow(Kind::BestMove, Square::D2, Square::D4);
  marked.ShowArrow(Kind::BestMove, Square::A1, Square::H8);
  marked.ShowArrow(Kind::BestMove, Square::D2, Square::D4);  // moved elsewhere
  marked.ShowArrow(Kind::Hint, Square::C1, Square::E3);      // across it
  marked.ShowArrow(Kind::Hint, Square::None, Square::None);
  EXPECT_EQ(marked.Image(), onlyBest.Image());
  marked.ShowArrow(Kind::BestMove, Square::None, Square::None);
  EXPECT_EQ(marked.Image(), plain.Image());
}

TEST(Preview, ShowsALinesPiecesWithoutTouchingTheGameAndAPressEndsIt) {
  TChessBrd plain(nullptr, true);
  TChessBrd board(nullptr, true);
  plain.SetAnimateMoves(false);
  board.SetAnimateMoves(false);
  plain.Paint();
  board.Paint();
  ASSERT_TRUE(plain.MakeMove(Square::E2, Square::E4));
  const QImage afterTheMove = plain.Image();
  plain.MoveBack();

  const std::string game = board.Position();
  const std::uint64_t stamp = board.PositionStamp();
  int ended = 0;
  board.OnPreviewEnded = [&ended] { ++ended; };
  board.ShowArrow(Kind::BestMove, Square::E2, Square::E4);
  rules::BoardArray line = rules::BoardFromText(game.data(), game.size());
  line[SquareNumber(Square::E4)] = 'P';
  line[SquareNumber(Square::E2)] = ' ';
  board.ShowPreview(line);
  EXPECT_TRUE(board.Previewing());
  EXPECT_EQ(board.Image(), afterTheMove);  // the line's position, without the game's arrow
  EXPECT_EQ(board.Position(), game);
  EXPECT_EQ(board.PositionStamp(), stamp);

  board.EndPreview();
  EXPECT_FALSE(board.Previewing());
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(board.Image(), plain.Image());
}

}  // namespace
