// The built-in pieces on squares of other sizes than their set's own: drawn afresh from their
// shapes at their share of the square, never stretched, and back to the set's bitmap on the
// square the set is made for.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include "BoardTestSupport.h"
#include "RowName.h"

namespace {

constexpr int kNative = 40;  // the square the sets are made for, as the main window has it

/// A board of the window's proportions: a 24-pixel border to a 40-pixel square.
void SizeBoard(TChessBrd& board, int square) {
  board.SetSizeOfBorder(square * 3 / 5);
  board.SetSizeOfSquare(square);
  board.SetHeight(board.Width());
  board.Paint();
}

struct ScaleCase {
  const char* name;
  StandardSet set;
  int nativeSquare;
  int square;
  int pieceSize;
};

class ScaledPieces : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ScaledPieces, TakeTheirShareOfTheSquareWithOneBitEdges) {
  TChessBrd board(nullptr, true);
  board.SetStandardSize(GetParam().set);
  board.SetNativeSquare(GetParam().nativeSquare);
  SizeBoard(board, GetParam().square);
  ASSERT_EQ(board.PieceSize(), GetParam().pieceSize);
  ASSERT_EQ(board.PieceImages().Count(), 12);

  // Every opaque pixel of the white king is on the board as it is in its image: centred on
  // e1, neither blended nor stretched.
  const QImage king = board.PieceImages().Image(board.PieceImageIndex('K'));
  ASSERT_EQ(king.width(), GetParam().pieceSize);
  int x0 = 0;
  int y0 = 0;
  board.SquareOrigin(Square::E1, x0, y0);
  const int offset = (board.SizeOfSquare() - board.PieceSize()) / 2;
  int opaque = 0;
  for (int y = 0; y < king.height(); ++y)
    for (int x = 0; x < king.width(); ++x) {
      const int alpha = qAlpha(king.pixel(x, y));
      ASSERT_TRUE(alpha == 0 || alpha == 255) << "a soft edge at " << x << "," << y;
      if (alpha == 0) continue;
      ++opaque;
      ASSERT_EQ(PixelAt(board, x0 + offset + x, y0 + offset + y), king.pixel(x, y) & 0xFFFFFFu)
          << x << "," << y;
    }
  EXPECT_GT(opaque, king.width() * king.height() / 10);
}

const ScaleCase kScales[] = {
    {"OwnSquare", StandardSet::SizeVelmor40, kNative, 40, 40},
    {"ShadedOneAndAHalf", StandardSet::SizeVelmor40, kNative, 60, 60},
    {"ShadedTwice", StandardSet::SizeVelmor40, kNative, 80, 80},
    {"OutlineLarge", StandardSet::Size40, kNative, 93, 93},
    {"OutlineSmaller", StandardSet::Size40, kNative, 30, 30},
    {"WoodenKeepsItsMargin", StandardSet::SizeCm36, kNative, 100, 90},
    {"HandSetSixteenStays", StandardSet::Size16, kNative, 80, 16},
    {"NoNativeSquareKeepsBitmaps", StandardSet::SizeVelmor40, 0, 80, 40},
};

INSTANTIATE_TEST_SUITE_P(Sets, ScaledPieces, ::testing::ValuesIn(kScales), RowName());

struct FinerCase {
  const char* name;
  StandardSet set;
  const char* resource;
};

class TwiceTheSquare : public ::testing::TestWithParam<FinerCase> {};

// The sets come with a picture at twice their resolution, drawn from the same shapes: the
// pieces drawn for a square twice as large are those pictures, pixel for pixel.
TEST_P(TwiceTheSquare, ShowsTheSetsOwnFinerPictures) {
  TChessBrd board(nullptr, true);
  board.SetStandardSize(GetParam().set);
  board.SetNativeSquare(kNative);
  SizeBoard(board, 2 * kNative);
  TBitmap set;
  set.LoadFromResource(QString::fromLatin1(GetParam().resource));
  const QImage& finer = set.Image2x();
  ASSERT_FALSE(finer.isNull());
  const int s = board.PieceSize();
  ASSERT_EQ(s, finer.height() / 4);
  for (int c = 0; c < 2; ++c)
    for (int k = 0; k < 6; ++k) {
      const QImage piece = board.PieceImages().Image(c * 6 + k);
      for (int y = 0; y < s; ++y)
        for (int x = 0; x < s; ++x) {
          const bool opaque = qGray(finer.pixel(k * s + x, (2 * c + 1) * s + y)) < 128;
          const QRgb expected = opaque ? finer.pixel(k * s + x, 2 * c * s + y) | 0xFF000000u : 0u;
          ASSERT_EQ(piece.pixel(x, y), expected) << "piece " << c * 6 + k << " at " << x << "," << y;
        }
    }
}

const FinerCase kFiner[] = {
    {"Outline", StandardSet::Size40, "SET40"},
    {"Wooden", StandardSet::SizeCm36, "SETCM36"},
};

INSTANTIATE_TEST_SUITE_P(Sets, TwiceTheSquare, ::testing::ValuesIn(kFiner), RowName());

TEST(ScaledPieces, BackOnTheirOwnSquareTheBoardIsAsNeverScaled) {
  TChessBrd untouched(nullptr, true);
  untouched.SetStandardSize(StandardSet::SizeVelmor40);
  untouched.SetNativeSquare(kNative);
  SizeBoard(untouched, kNative);

  TChessBrd board(nullptr, true);
  board.SetStandardSize(StandardSet::SizeVelmor40);
  board.SetNativeSquare(kNative);
  for (const int square : {80, 55, kNative}) SizeBoard(board, square);
  EXPECT_EQ(board.Image(), untouched.Image());
}

// A board at run time (not designing) draws a new size once the size has rested: until then
// the set's own pictures stand in, stretched.
TEST(ScaledPieces, WhileTheSizeChangesTheSetsPicturesStandIn) {
  TChessBrd drawn(nullptr, true);
  drawn.SetNativeSquare(kNative);
  SizeBoard(drawn, 60);

  TChessBrd board;
  board.SetNativeSquare(kNative);
  SizeBoard(board, 60);
  const int king = board.PieceImageIndex('K');
  EXPECT_EQ(board.PieceSize(), 60);
  EXPECT_NE(board.PieceImages().Image(king), drawn.PieceImages().Image(king)) << "not drawn yet";

  auto* rest = board.findChild<QTimer*>();
  ASSERT_NE(rest, nullptr);
  ASSERT_TRUE(rest->isActive());
  rest->start(0);  // the size has rested
  QCoreApplication::processEvents();
  EXPECT_FALSE(rest->isActive());
  EXPECT_EQ(board.PieceImages().Image(king), drawn.PieceImages().Image(king));

  SizeBoard(board, kNative);  // the set's own square: its bitmap, at once
  EXPECT_EQ(board.PieceImages().Image(king), TChessBrd(nullptr, true).PieceImages().Image(king));
}

TEST(ScaledPieces, ACustomSetKeepsItsBitmapOnAnySquare) {
  TChessBrd board(nullptr, true);
  board.SetNativeSquare(kNative);
  const TBitmap custom = MakePieceSet(30);
  board.SetCustomPieceSet(&custom);
  SizeBoard(board, 80);
  EXPECT_EQ(board.PieceSize(), 30);
  board.SetCustomPieceSet(nullptr);  // back to the built-in set, drawn for the square
  EXPECT_EQ(board.PieceSize(), 80);
}

}  // namespace
