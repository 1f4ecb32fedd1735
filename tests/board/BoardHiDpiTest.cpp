// On a screen with two device pixels per pixel the board draws at the screen's resolution
// while its geometry stays in logical pixels. Run with QT_SCALE_FACTOR=2.

#include <gtest/gtest.h>

#include "BoardTestSupport.h"

namespace {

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

}  // namespace
