// Compares two pictures pixel by pixel: exit 0 when they have the same size and every colour
// channel differs by at most one level. The raster engine rounds the antialiased edges of the
// vector drawings differently on processors with wider vector units, so a picture drawn on one
// machine may differ from the committed one by a level here and there while looking the same.
//
// Usage: zarquel_pictures_alike <made.png> <committed.png>

#include <QImage>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <made> <committed>\n", argv[0]);
    return 2;
  }
  const QImage made = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32);
  const QImage committed = QImage(QString::fromLocal8Bit(argv[2])).convertToFormat(QImage::Format_ARGB32);
  if (made.isNull() || committed.isNull() || made.size() != committed.size()) return 1;
  constexpr int kTolerance = 1;
  for (int y = 0; y < made.height(); ++y) {
    const auto* a = reinterpret_cast<const QRgb*>(made.constScanLine(y));
    const auto* b = reinterpret_cast<const QRgb*>(committed.constScanLine(y));
    for (int x = 0; x < made.width(); ++x) {
      if (std::abs(qRed(a[x]) - qRed(b[x])) > kTolerance ||
          std::abs(qGreen(a[x]) - qGreen(b[x])) > kTolerance ||
          std::abs(qBlue(a[x]) - qBlue(b[x])) > kTolerance ||
          std::abs(qAlpha(a[x]) - qAlpha(b[x])) > kTolerance) {
        std::fprintf(stderr, "pixel (%d, %d) differs\n", x, y);
        return 1;
      }
    }
  }
  return 0;
}
