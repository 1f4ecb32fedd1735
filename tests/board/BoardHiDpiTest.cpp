// On a screen with two device pixels per pixel the board draws at the screen's resolution
// while its geometry stays in logical pixels, and every picture it shows is its finer
// drawing rather than the ordinary one blown up. Run with QT_SCALE_FACTOR=2; the tests of the
// pictures themselves set the pixel ratio on their images and need no scaled screen.

#include <gtest/gtest.h>

#include <QWidget>

#include "BoardTestSupport.h"
#include "Canvas.h"
#include "RowName.h"
#include "WoodLook.h"

namespace {

/// A picture whose every pixel differs from its neighbours: red = x, green = y.
QImage Gradient(int size) {
  QImage image(size, size, QImage::Format_RGB32);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) image.setPixel(x, y, qRgb(10 * x, 10 * y, 200));
  return image;
}

QImage Solid(int size, QColor colour) {
  QImage image(size, size, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

TEST(BoardHiDpi, TheImageFollowsTheDevicePixelRatio) {
  TChessBrd board(nullptr, true);
  if (board.devicePixelRatioF() != 2.0) GTEST_SKIP() << "needs QT_SCALE_FACTOR=2";
  board.SetPosition("");
  board.SetBoardLines(true);
  board.SetLineStyle(TPen{clRed, 1, TPenStyle::psSolid});
  const QImage& image = board.Image();
  EXPECT_EQ(image.size(), QSize(736, 736));
  EXPECT_EQ(image.devicePixelRatio(), 2.0);
  EXPECT_EQ(board.SquareAtPoint(343, 343), Square::H1);
  // A one-pixel line is two device pixels wide, and nothing is blurred next to it.
  EXPECT_EQ(image.pixel(128, 100) & 0xFFFFFFu, Rgb(clRed));
  EXPECT_EQ(image.pixel(129, 100) & 0xFFFFFFu, Rgb(clRed));
  EXPECT_EQ(image.pixel(127, 100) & 0xFFFFFFu, Rgb(clSilver));
  EXPECT_EQ(image.pixel(130, 100) & 0xFFFFFFu, Rgb(clGray));
}

// The main window's board: every device pixel of a square with a piece is either the
// piece's finer picture, where its finer mask holds it, or the finer wood tiled from the
// control's corner.
TEST(BoardHiDpi, PiecesAndWoodShowTheirFinerPictures) {
  TChessBrd board(nullptr, true);
  if (board.devicePixelRatioF() != 2.0) GTEST_SKIP() << "needs QT_SCALE_FACTOR=2";
  UseWoodLook(board);
  board.SetBoardLines(false);
  board.SetPosition(kInitialPosition);
  const QImage sheet(QStringLiteral(":/SETVELMOR40@2x"));
  const QImage sheet1x(QStringLiteral(":/SETVELMOR40"));
  const QImage lightWood(QStringLiteral(":/WOOD_LIGHT@2x"));
  const QImage darkWood(QStringLiteral(":/WOOD_DARK@2x"));
  ASSERT_EQ(sheet.size(), 2 * sheet1x.size());
  ASSERT_EQ(lightWood.size(), QSize(320, 320));
  ASSERT_EQ(darkWood.size(), QSize(320, 320));

  const QImage& image = board.Image();
  const int s = board.SizeOfSquare();
  const int cell = 2 * board.PieceSize();
  const struct {
    Square square;
    int column, row;  // of the piece's cell in the set
  } kPieces[] = {{Square::E1, 5, 0}, {Square::D8, 4, 2}, {Square::G1, 1, 0}, {Square::C7, 0, 2}};
  for (const auto& piece : kPieces) {
    int x = 0, y = 0;
    board.SquareOrigin(piece.square, x, y);
    const int offset = 2 * ((s - board.PieceSize()) / 2);
    const QImage& wood = IsLightSquare(piece.square) ? lightWood : darkWood;
    int finer = 0;  // pixels where the finer picture is not the ordinary one blown up
    for (int j = 0; j < 2 * s; ++j)
      for (int i = 0; i < 2 * s; ++i) {
        const int px = 2 * x + i, py = 2 * y + j;
        const int cx = i - offset, cy = j - offset;
        const bool inCell = cx >= 0 && cy >= 0 && cx < cell && cy < cell;
        const int sx = piece.column * cell + cx, sy = piece.row * cell + cy;
        const bool opaque = inCell && qGray(sheet.pixel(sx, sy + cell)) < 128;
        const QRgb expected = opaque ? sheet.pixel(sx, sy) : wood.pixel(px % 320, py % 320);
        ASSERT_EQ(image.pixel(px, py) & 0xFFFFFFu, expected & 0xFFFFFFu)
            << "device pixel (" << i << ", " << j << ") of the square";
        if (opaque && sheet.pixel(sx, sy) != sheet1x.pixel(sx / 2, sy / 2)) ++finer;
      }
    EXPECT_GT(finer, cell) << "the finer picture should be more than the ordinary one doubled";
  }
}

struct RatioCase {
  const char* name;
  qreal ratio;
  bool finer;  // the finer picture is expected
};

class CanvasPicture : public ::testing::TestWithParam<RatioCase> {};

// A bitmap with a finer picture is drawn from the picture that suits the image it lands on,
// at the same place and size in the layout's pixels.
TEST_P(CanvasPicture, DrawsThePictureForTheImagesPixelRatio) {
  const qreal ratio = GetParam().ratio;
  TBitmap bitmap;
  bitmap.SetImages(Solid(3, Qt::red), Gradient(6));
  ASSERT_FALSE(bitmap.Image2x().isNull());
  QImage target(QSize(8, 8) * ratio, QImage::Format_ARGB32_Premultiplied);
  target.setDevicePixelRatio(ratio);
  target.fill(Qt::white);
  {
    TCanvas canvas(&target, {});
    canvas.Draw(2, 2, bitmap);
  }
  const int first = static_cast<int>(2 * ratio);
  const int last = static_cast<int>(5 * ratio) - 1;
  EXPECT_EQ(target.pixel(first - 1, first - 1), qRgb(255, 255, 255));
  EXPECT_EQ(target.pixel(last + 1, last + 1), qRgb(255, 255, 255));
  if (GetParam().finer) {
    for (int j = 0; j < 6; ++j)
      for (int i = 0; i < 6; ++i) ASSERT_EQ(target.pixel(first + i, first + j), Gradient(6).pixel(i, j));
  } else {
    EXPECT_EQ(target.pixel(first, first), qRgb(255, 0, 0));
    EXPECT_EQ(target.pixel(last, last), qRgb(255, 0, 0));
  }
}

const RatioCase kRatios[] = {{"OnePixelPerPixel", 1.0, false}, {"TwoDevicePixels", 2.0, true}};
INSTANTIATE_TEST_SUITE_P(Ratios, CanvasPicture, ::testing::ValuesIn(kRatios), RowName());

TEST(FinerPictures, ABitmapKeepsOnlyAFinerPictureOfTwiceItsSize) {
  TBitmap bitmap;
  bitmap.SetImages(Solid(3, Qt::red), Solid(5, Qt::blue));
  EXPECT_TRUE(bitmap.Image2x().isNull()) << "not twice the size";
  EXPECT_EQ(bitmap.ImageFor(2.0).pixel(0, 0), qRgb(255, 0, 0));

  bitmap.SetImages(Solid(3, Qt::red), Solid(6, Qt::blue));
  EXPECT_EQ(bitmap.Image2x().devicePixelRatio(), 2.0);
  EXPECT_EQ(bitmap.ImageFor(1.0).pixel(0, 0), qRgb(255, 0, 0));
  EXPECT_EQ(bitmap.ImageFor(1.5).pixel(0, 0), qRgb(0, 0, 255));
  TBitmap copy;
  copy.Assign(&bitmap);
  EXPECT_EQ(copy.ImageFor(2.0).pixel(0, 0), qRgb(0, 0, 255)) << "a copy keeps the finer picture";

  bitmap.SetImage(Solid(3, Qt::green));
  EXPECT_TRUE(bitmap.Image2x().isNull()) << "a new image drops the finer picture of the old one";
  EXPECT_EQ(bitmap.ImageFor(2.0).pixel(0, 0), qRgb(0, 255, 0));
}

TEST(FinerPictures, ResourcesBringTheirFinerPictures) {
  struct Resource {
    const char* name;
    int size;
  };
  for (const Resource& resource : {Resource{"SET16", 64}, Resource{"WOOD_DARK", 160},
                                   Resource{"buttons/novo.png", 32}, Resource{"about/about.png", 185}}) {
    TBitmap bitmap;
    ASSERT_TRUE(bitmap.LoadFromResource(QString::fromLatin1(resource.name))) << resource.name;
    EXPECT_EQ(bitmap.Height(), resource.size) << resource.name;
    EXPECT_EQ(bitmap.Image2x().height(), 2 * resource.size) << resource.name;
    EXPECT_EQ(bitmap.Image2x().deviceIndependentSize(), bitmap.Image().deviceIndependentSize())
        << resource.name;
  }
  TBitmap icon;
  ASSERT_TRUE(icon.LoadFromResource(QStringLiteral("icon/zarquel.png")));
  EXPECT_TRUE(icon.Image2x().isNull()) << "the icon has no finer picture";
}

// The drag image shows the finer picture under its own finer mask on a scaled screen.
TEST(BoardHiDpi, TheDragImageShowsTheFinerPicture) {
  QWidget window;
  window.resize(100, 100);
  window.setAutoFillBackground(true);
  QPalette white;
  white.setColor(QPalette::Window, Qt::white);
  window.setPalette(white);
  if (window.devicePixelRatioF() != 2.0) GTEST_SKIP() << "needs QT_SCALE_FACTOR=2";

  TImageList images(10, 10);
  QImage mask2x = Solid(20, Qt::black);
  for (int y = 0; y < 20; ++y)
    for (int x = 10; x < 20; ++x) mask2x.setPixel(x, y, qRgb(255, 255, 255));
  images.Add(Solid(10, Qt::blue), Solid(10, Qt::black), Gradient(20), mask2x);
  images.SetDragImage(0, 0, 0);
  images.DragLock(&window, 20, 30);

  const QImage shown = window.grab().toImage();
  ASSERT_EQ(shown.devicePixelRatio(), 2.0);
  for (int j = 0; j < 20; ++j)
    for (int i = 0; i < 20; ++i) {
      const QRgb expected = i < 10 ? Gradient(20).pixel(i, j) : qRgb(255, 255, 255);
      ASSERT_EQ(shown.pixel(40 + i, 60 + j) | 0xFF000000u, expected) << "(" << i << ", " << j << ")";
    }
  images.DragUnlock();
}

}  // namespace
