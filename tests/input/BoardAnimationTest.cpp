// The slide of a move made through MakeMove (the computer's moves): the path of the drag
// image over the window, step by step, as each step was painted.

#include <cstdlib>
#include <optional>

#include "HostedBoard.h"
#include "RowName.h"

namespace {

// White rook a1 and king e1, black rook a8 and king e8: Ra1xa8 crosses seven squares.
constexpr const char* kRooks = "r   k                                                   R   K   ";
// The opening position without the pawn on d7: the bishop on c8 has the long diagonal.
constexpr const char* kOpenBishop = "rnbqkbnrppp ppppp                               PPPPPPPPRNBQKBNR";

struct Slide {
  const char* name;
  const char* position;  // null: the opening position
  bool whiteToMove;
  bool whiteOnTop;
  Square from;
  Square to;
  QPoint start;  // top-left corners of the squares, board coordinates
  QPoint end;
  std::optional<QPoint> corner;  // where the knight turns from the rank to the file
  int steps;                     // distinct positions on the way
};

void PrintTo(const Slide& s, std::ostream* os) { *os << s.name; }

// clang-format off
const Slide kSlides[] = {
    {"PawnE7E5", nullptr, false, false, Square::E7, Square::E5,
     {184, 64}, {184, 144}, std::nullopt, 81},
    {"KnightG8F6AlongTheRankThenTheFile", nullptr, false, false, Square::G8, Square::F6,
     {264, 24}, {224, 104}, QPoint(224, 24), 41 + 80},
    {"PawnE7E5OnTheTurnedBoard", nullptr, false, true, Square::E7, Square::E5,
     {144, 264}, {144, 184}, std::nullopt, 81},
    {"BishopC8H3Diagonally", kOpenBishop, false, false, Square::C8, Square::H3,
     {104, 24}, {304, 224}, std::nullopt, 201},
    {"RookA1A8OverACapture", kRooks, true, false, Square::A1, Square::A8,
     {24, 304}, {24, 24}, std::nullopt, 281},
};
// clang-format on

class Slides : public HostedBoard, public ::testing::WithParamInterface<Slide> {};

TEST_P(Slides, MoveTheImageOnePixelAStepBetweenTheSquaresCorners) {
  const Slide& s = GetParam();
  if (s.position != nullptr) board.SetPosition(s.position);
  board.SetWhiteToMove(s.whiteToMove);
  board.SetWhiteOnTop(s.whiteOnTop);
  const char piece = board.PieceAt(s.from);
  trace.Clear();

  ASSERT_TRUE(board.MakeMove(s.from, s.to));

  const QPoint offset(kLeft, kTop);
  const std::vector<QPoint> path = trace.Path();
  ASSERT_EQ(static_cast<int>(path.size()), s.steps);
  EXPECT_EQ(path.front(), s.start + offset);
  EXPECT_EQ(path.back(), s.end + offset);
  bool turned = false;
  for (std::size_t i = 0; i < path.size(); ++i) {
    const QPoint p = path[i] - offset;
    if (i > 0) {
      const QPoint step = path[i] - path[i - 1];
      EXPECT_LE(std::max(std::abs(step.x()), std::abs(step.y())), 1) << "step " << i;
    }
    if (s.corner) {
      EXPECT_TRUE(turned ? p.x() == s.end.x() : p.y() == s.start.y()) << "step " << i;
      turned = turned || p == *s.corner;
    } else {
      const QPoint d = s.end - s.start;
      EXPECT_EQ((p.x() - s.start.x()) * d.y(), (p.y() - s.start.y()) * d.x()) << "off the line at step " << i;
    }
  }
  EXPECT_EQ(trace.Overlay(), nullptr) << "the slide ends with the image";
  EXPECT_EQ(ShownOn(s.to), PieceColourOf(piece));
}

INSTANTIATE_TEST_SUITE_P(Moves, Slides, ::testing::ValuesIn(kSlides), RowName());

class BoardAnimation : public HostedBoard {};

TEST_F(BoardAnimation, WithAnimateMovesOffTheMoveShowsAtOnce) {
  board.SetAnimateMoves(false);
  board.SetWhiteToMove(false);
  ASSERT_TRUE(board.MakeMove(Square::E7, Square::E5));
  EXPECT_TRUE(trace.Painted().empty());
  EXPECT_EQ(ShownOn(Square::E7), EmptyColourOf(Square::E7));
  EXPECT_EQ(ShownOn(Square::E5), PieceColourOf('p'));
}

TEST_F(BoardAnimation, AMoveArrivingDuringADragEndsItsImageAndTheDragGoesOn) {
  board.SetWhiteToMove(false);
  const QPoint press = Centre(Square::E2);
  QTest::mousePress(&board, Qt::LeftButton, {}, press);
  QTest::mouseMove(&board, press + QPoint(0, -20));
  ASSERT_TRUE(trace.OverlayShown());
  trace.Clear();

  ASSERT_TRUE(board.MakeMove(Square::E7, Square::E5));  // as the thinking thread hands it over
  EXPECT_TRUE(trace.Painted().empty()) << "no slide over the user's drag";
  EXPECT_FALSE(trace.OverlayShown());
  EXPECT_EQ(ShownOn(Square::E5), PieceColourOf('p'));

  QTest::mouseMove(&board, Centre(Square::E4));
  ASSERT_TRUE(trace.OverlayShown()) << "the drag picks its image up again";
  EXPECT_EQ(trace.Overlay()->pos(), QPoint(kLeft, kTop) + Centre(Square::E4) - QPoint(20, 20));
  QTest::mouseRelease(&board, Qt::LeftButton, {}, Centre(Square::E4));
  EXPECT_EQ(board.PieceAt(Square::E4), 'P');
  EXPECT_EQ(ShownOn(Square::E4), PieceColourOf('P'));
  EXPECT_EQ(ShownOn(Square::E2), EmptyColourOf(Square::E2));
  EXPECT_EQ(moves.size(), 2u);
  EXPECT_FALSE(trace.OverlayShown());
}

}  // namespace
