// Piece sets: the built-in sets, custom sets and the masked images cut from them.

#include <gtest/gtest.h>

#include "BoardTestSupport.h"
#include "RowName.h"

namespace {

// White pieces have the indexes 0 to 5 and black ones 6 to 11, so 'K' at 5 has its black partner
// at 11. A character that stands for no piece must give -1.
struct LetterCase {
  const char* name;
  char letter;
  int index;
};

class LetterToImage : public ::testing::TestWithParam<LetterCase> {};

TEST_P(LetterToImage, FollowsTheOrderOfTheSet) {
  TChessBrd board(nullptr, true);
  EXPECT_EQ(board.PieceImageIndex(GetParam().letter), GetParam().index);
}

const LetterCase kLetters[] = {
    {"WhitePawn", 'P', 0},   {"WhiteKing", 'K', 5},  {"BlackPawn", 'p', 6},
    {"BlackBishop", 'b', 8}, {"BlackKing", 'k', 11}, {"Blank", ' ', -1},
    {"Unknown", 'x', -1},    {"Filler", '_', -1},    {"NoCharacter", '\0', -1},
};

INSTANTIATE_TEST_SUITE_P(Letters, LetterToImage, ::testing::ValuesIn(kLetters), RowName());

struct SetCase {
  const char* name;
  StandardSet set;
  int pieceSize;
};

class BuiltInSet : public ::testing::TestWithParam<SetCase> {};

TEST_P(BuiltInSet, GivesTwelvePiecesOfItsSize) {
  TChessBrd board(nullptr, true);
  board.SetStandardSize(GetParam().set);
  EXPECT_EQ(board.PieceSize(), GetParam().pieceSize);
  EXPECT_EQ(board.PieceImages().Count(), 12);
  for (int i = 0; i < 12; ++i) {
    const QImage image = board.PieceImages().Image(i);
    ASSERT_EQ(image.width(), GetParam().pieceSize);
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) opaque += qAlpha(image.pixel(x, y)) == 255;
    // A 16-pixel image has 256 pixels, so the limits work out at 25 and 230 and a count of 26 to
    // 229 passes. A mask lost altogether would fail on one side or the other.
    EXPECT_GT(opaque, image.width() * image.height() / 10) << "piece " << i << " shows little";
    EXPECT_LT(opaque, image.width() * image.height() * 9 / 10) << "piece " << i << " hides its square";
  }
}

const SetCase kSets[] = {
    {"Set16", StandardSet::Size16, 16},
    {"Set32", StandardSet::Size32, 32},
    {"Set40", StandardSet::Size40, 40},
    {"Set64", StandardSet::Size64, 64},
    {"Set80", StandardSet::Size80, 80},
    {"SetCm36", StandardSet::SizeCm36, 36},
    {"SetVelmor40", StandardSet::SizeVelmor40, 40},
};

INSTANTIATE_TEST_SUITE_P(Sets, BuiltInSet, ::testing::ValuesIn(kSets), RowName());

TEST(BuiltInSet, TheNarrowSixteenPixelKingIsSeeThroughPastTheBitmap) {
  TChessBrd board(nullptr, true);
  board.SetStandardSize(StandardSet::Size16);
  for (int index : {board.PieceImageIndex('K'), board.PieceImageIndex('k')}) {
    const QImage king = board.PieceImages().Image(index);
    ASSERT_EQ(king.width(), 16);
    // The image is a full 16 pixels wide, but its last two columns must be clear in every row, for
    // either king.
    for (int y = 0; y < 16; ++y) {
      EXPECT_EQ(qAlpha(king.pixel(14, y)), 0);
      EXPECT_EQ(qAlpha(king.pixel(15, y)), 0);
    }
  }
}

TEST(CustomPieceSet, AThreeByTwoBitmapReplacesTheBuiltInSet) {
  TChessBrd board(nullptr, true);
  const TBitmap set = MakePieceSet(50);
  ASSERT_EQ(set.Width(), 300);
  board.SetCustomPieceSet(&set);
  EXPECT_EQ(board.PieceSize(), 50);
  EXPECT_EQ(board.CustomPieceSet().Width(), 300);
  // 'q' has the index 6 + 4 = 10, the cell MakePieceSet fills with qRgb(170, 220, 123). qRgb sets
  // full alpha, so the comparison also proves the middle of the piece opaque.
  EXPECT_EQ(board.PieceImages().Image(board.PieceImageIndex('q')).pixel(25, 25), PieceColour(1, 4));

  board.SetStandardSize(StandardSet::Size80);  // the custom set stays in front
  EXPECT_EQ(board.PieceSize(), 50);

  // Null drops the custom set. The size becomes 80 because the board remembered the standard set
  // chosen while the custom one was in front.
  board.SetCustomPieceSet(nullptr);
  EXPECT_TRUE(board.CustomPieceSet().Empty());
  EXPECT_EQ(board.PieceSize(), 80);
}

TEST(CustomPieceSet, OtherShapesAreIgnoredAndChangeNothing) {
  TChessBrd board(nullptr, true);
  const TBitmap set = MakePieceSet(50);
  board.SetCustomPieceSet(&set);
  // A deep copy, so that later painting by the board cannot alter the picture it is compared with.
  const QImage before = board.Image().copy();
  // A set is six cells wide and four high: 300 by 201 is one row too many, and 200 by 300 has its
  // sides swapped. Each refusal must keep the custom set already there, not fall back to the
  // built-in one.
  for (const QSize size : {QSize(300, 201), QSize(0, 0), QSize(200, 300)}) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    const TBitmap wrong(image);
    board.SetCustomPieceSet(&wrong);
    EXPECT_EQ(board.CustomPieceSet().Width(), 300);
    EXPECT_EQ(board.PieceSize(), 50);
  }
  EXPECT_EQ(board.Image(), before) << "a refused set does not repaint";
}

TEST(CustomPieceSet, AHeightNotAMultipleOfFourUsesWholeCells) {
  TChessBrd board(nullptr, true);
  QImage image(306, 204, QImage::Format_RGB32);  // cells of 51
  image.fill(Qt::black);
  const TBitmap set(image);
  board.SetCustomPieceSet(&set);
  EXPECT_EQ(board.PieceSize(), 51);
}

TEST(CustomPieceSet, TheCallerKeepsItsBitmap) {
  TChessBrd board(nullptr, true);
  TBitmap set = MakePieceSet(50);
  board.SetCustomPieceSet(&set);
  // Emptying the caller's bitmap must not reach the set the board holds.
  set.Clear();
  EXPECT_EQ(board.CustomPieceSet().Width(), 300);
}

}  // namespace
