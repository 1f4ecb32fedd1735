// The main window on a screen with two device pixels per pixel (QT_SCALE_FACTOR=2): the
// button pictures and the about picture are their finer drawings, not the ordinary ones
// blown up.

#include <QLabel>

#include "AppTestSupport.h"
#include "Sobre.h"
#include "SpeedButton.h"

namespace {

using HiDpiWindow = AppTest;

/// Pixels where a finer picture is opaque and differs from its ordinary picture doubled.
int FinerPixels(const QImage& finer, const QImage& ordinary) {
  int count = 0;
  for (int y = 0; y < finer.height(); ++y)
    for (int x = 0; x < finer.width(); ++x)
      count += qAlpha(finer.pixel(x, y)) == 255 && finer.pixel(x, y) != ordinary.pixel(x / 2, y / 2);
  return count;
}

TEST_F(HiDpiWindow, ButtonsShowTheirFinerPictures) {
  if (Window->devicePixelRatioF() != 2.0) GTEST_SKIP() << "needs QT_SCALE_FACTOR=2";
  const struct {
    TSpeedButton* button;
    const char* picture;
    int margin;  // from the top of the button to the picture
  } kButtons[] = {
      {Window->btVoltar, "voltar", 8}, {Window->btNovo, "novo", 6}, {Window->btoutro, "imprimir", 5}};
  for (const auto& row : kButtons) {
    const QString name = QStringLiteral(":/buttons/%1").arg(QLatin1String(row.picture));
    const QImage finer = QImage(name + QStringLiteral("@2x.png")).convertToFormat(QImage::Format_ARGB32);
    const QImage ordinary = QImage(name + QStringLiteral(".png")).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(finer.size(), QSize(64, 64)) << row.picture;
    EXPECT_GT(FinerPixels(finer, ordinary), 64) << row.picture;

    const QImage shown = row.button->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(shown.devicePixelRatio(), 2.0);
    const QPoint corner(2 * ((row.button->width() - 32) / 2), 2 * row.margin);
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) {
        if (qAlpha(finer.pixel(x, y)) != 255) continue;  // blended with the button's face
        ASSERT_EQ(shown.pixel(corner + QPoint(x, y)), finer.pixel(x, y))
            << row.picture << " at " << x << ", " << y;
      }
  }
}

TEST_F(HiDpiWindow, TheAboutWindowShowsTheFinerPicture) {
  if (Window->devicePixelRatioF() != 2.0) GTEST_SKIP() << "needs QT_SCALE_FACTOR=2";
  const QImage finer = QImage(QStringLiteral(":/about/about@2x.png")).convertToFormat(QImage::Format_RGB32);
  const QImage ordinary = QImage(QStringLiteral(":/about/about.png")).convertToFormat(QImage::Format_RGB32);
  EXPECT_GT(FinerPixels(finer, ordinary), finer.width() * finer.height() / 4);
  const QImage shown = Window->frmSobre->Image1->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(shown.devicePixelRatio(), 2.0);
  EXPECT_EQ(shown, finer);
}

}  // namespace
