// The drag image of the image list: shown over a window's controls, moved synchronously,
// transparent to the mouse and to the masked part of the picture.

#include <gtest/gtest.h>

#include <QPalette>
#include <QTest>
#include <memory>

#include "ImageList.h"
#include "OverlayTrace.h"

namespace {

// Colours without alpha, to match what Shown returns.
constexpr QRgb kBlue = 0x0000FF;
constexpr QRgb kRed = 0xFF0000;

/// A window with a red control over most of it and an image list whose one 20 x 20 image
/// is blue on its left half and masked out on its right half.
class DragImage : public ::testing::Test {
 protected:
  void SetUp() override {
    window.resize(200, 200);
    // The control covers 10 to 189 both ways, so every point tested lies on red unless the picture
    // covers it.
    panel = new QWidget(&window);
    panel->setGeometry(10, 10, 180, 180);
    QPalette red;
    red.setColor(QPalette::Window, Qt::red);
    panel->setPalette(red);
    panel->setAutoFillBackground(true);

    QImage picture(20, 20, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QImage mask(20, 20, QImage::Format_RGB32);
    // White in the mask lets the background through and black shows the picture. The mask starts
    // all white, then columns 0 to 9 are blackened.
    mask.fill(Qt::white);
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 10; ++x) mask.setPixel(x, y, qRgb(0, 0, 0));
    images.Add(picture, mask);

    window.show();
    // The tests read painted pixels, so the window has to be on screen before the first one is
    // taken.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }

  QRgb Shown(int x, int y) { return window.grab().toImage().pixel(x, y) & 0xFFFFFFu; }

  QWidget window;
  QWidget* panel = nullptr;
  TImageList images{20, 20};
  // Declared after the window it watches, so it is built later and destroyed earlier.
  OverlayTrace trace{window};
};

TEST_F(DragImage, ShowsThePictureAboveTheControlsAtItsHotSpotAndLetsTheMouseThrough) {
  // With the hot spot at (5, 5) and the position at (50, 60), the picture covers x 45 to 64 and y
  // 55 to 74. Blue ends at x = 54, so 55 is the first masked column and 44 is just outside.
  images.SetDragImage(0, 5, 5);
  images.DragLock(&window, 50, 60);
  images.BeginDrag(&window, QPoint(5, 5));
  EXPECT_TRUE(images.Dragging());
  EXPECT_EQ(Shown(45, 55), kBlue) << "top-left corner of the picture, 5 up and left of the position";
  EXPECT_EQ(Shown(54, 74), kBlue);
  EXPECT_EQ(Shown(55, 60), kRed) << "the masked half shows the control underneath";
  EXPECT_EQ(Shown(44, 60), kRed);
  EXPECT_EQ(window.childAt(50, 60), panel) << "the mouse goes to the control under the picture";
}

TEST_F(DragImage, EveryMoveIsOnScreenBeforeDragMoveReturns) {
  images.SetDragImage(0, 0, 0);
  images.DragLock(&window, 50, 50);
  images.BeginDrag(&window, QPoint(0, 0));
  // Forgets the painting done by BeginDrag, so that only the three moves remain in the path.
  trace.Clear();
  // No events are processed between the calls, so a repaint left to the event loop would be
  // missing from the path or merged into one.
  images.DragMove(51, 50);
  images.DragMove(52, 51);
  images.DragMove(120, 130);
  const std::vector<QPoint> expected{{51, 50}, {52, 51}, {120, 130}};
  EXPECT_EQ(trace.Path(), expected);
  EXPECT_EQ(Shown(55, 55), kRed) << "the place left behind is repainted";
  EXPECT_EQ(Shown(121, 131), kBlue);
}

TEST_F(DragImage, HiddenAndShownAgainInPlace) {
  images.SetDragImage(0, 0, 0);
  images.DragLock(&window, 50, 50);
  images.BeginDrag(&window, QPoint(0, 0));
  images.HideDragImage();
  EXPECT_EQ(Shown(52, 52), kRed);
  // The move is remembered although nothing is drawn: the picture comes back at (80, 80), not
  // where it was hidden.
  images.DragMove(80, 80);
  EXPECT_EQ(Shown(82, 82), kRed) << "a hidden picture stays hidden when moved";
  images.ShowDragImage();
  EXPECT_EQ(Shown(82, 82), kBlue);
}

TEST_F(DragImage, FinishingTakesThePictureOffTheWindow) {
  images.SetDragImage(0, 0, 0);
  images.DragLock(&window, 50, 50);
  images.BeginDrag(&window, QPoint(0, 0));
  images.FinishImageDrag();
  EXPECT_FALSE(images.Dragging());
  EXPECT_EQ(trace.Overlay(), nullptr);
  EXPECT_EQ(Shown(52, 52), kRed);
}

TEST_F(DragImage, AnIndexOutsideTheListShowsNothing) {
  // With no such image the drag still counts as running, but nothing covers the red control.
  images.SetDragImage(-1, 0, 0);
  images.DragLock(&window, 50, 50);
  images.BeginDrag(&window, QPoint(0, 0));
  images.DragMove(60, 60);
  EXPECT_TRUE(images.Dragging());
  EXPECT_EQ(Shown(62, 62), kRed);
  images.FinishImageDrag();
}

TEST(DragImageLifetime, AWindowThatGoesAwayTakesThePictureWithIt) {
  TImageList images(20, 20);
  // The pixels are never set, since this test looks only at lifetimes and not at colours.
  images.Add(QImage(20, 20, QImage::Format_RGB32), QImage(20, 20, QImage::Format_RGB32));
  auto window = std::make_unique<QWidget>();
  images.SetDragImage(0, 0, 0);
  images.DragLock(window.get(), 10, 10);
  images.BeginDrag(window.get(), QPoint(0, 0));
  // The window is destroyed in the middle of the drag, while the image list lives on. The calls
  // that follow must cope without it, and finishing must still end the drag.
  window.reset();
  images.DragMove(20, 20);
  images.ShowDragImage();
  images.FinishImageDrag();
  EXPECT_FALSE(images.Dragging());
}

}  // namespace
