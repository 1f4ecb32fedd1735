/*
 * Turns true-colour drawings into palette images, enlarges those and writes images as PNG.
 * ToIndexed looks up each distinct colour once through NearestIndex and keeps the answer in a
 * cache for the rest of the image. Blocky copies palette indices, not colours, so no new matching
 * is needed.
 */
#include "Indexed.h"

#include <QHash>
#include <QImageWriter>
#include <limits>

namespace art {

QList<QRgb> VgaPalette() {
  return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
          qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
          qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
          qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

namespace {

int NearestIndex(QRgb colour, const QList<QRgb>& palette) {
  int best = 0;
  int bestDistance = std::numeric_limits<int>::max();
  for (int i = 0; i < palette.size(); ++i) {
    const int dr = qRed(colour) - qRed(palette[i]);
    const int dg = qGreen(colour) - qGreen(palette[i]);
    const int db = qBlue(colour) - qBlue(palette[i]);
    // Green differences weigh most and blue least. The largest possible sum is 9 * 255 * 255 =
    // 585225, which fits an int easily.
    const int distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
    // The strict comparison gives a tie to the lower index, so the order of the palette can affect
    // the result.
    if (distance < bestDistance) {
      bestDistance = distance;
      best = i;
    }
  }
  return best;
}

}  // namespace

QImage ToIndexed(const QImage& image, const QList<QRgb>& palette) {
  // RGB32 stores one QRgb per pixel, which is what allows the scan lines to be read through a QRgb
  // pointer below.
  const QImage source = image.convertToFormat(QImage::Format_RGB32);
  QImage indexed(source.size(), QImage::Format_Indexed8);
  indexed.setColorTable(palette);
  QHash<QRgb, int> cache;
  for (int y = 0; y < source.height(); ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
    uchar* out = indexed.scanLine(y);
    for (int x = 0; x < source.width(); ++x) {
      // The alpha byte is forced to opaque so that equal colours always share one cache key.
      const QRgb colour = in[x] | 0xff000000u;
      auto found = cache.constFind(colour);
      if (found == cache.constEnd()) found = cache.insert(colour, NearestIndex(colour, palette));
      out[x] = static_cast<uchar>(*found);
    }
  }
  return indexed;
}

QImage Blocky(const QImage& indexed, int scale) {
  QImage blocks(indexed.size() * scale, QImage::Format_Indexed8);
  blocks.setColorTable(indexed.colorTable());
  for (int y = 0; y < blocks.height(); ++y) {
    // Integer division repeats each source row `scale` times: at scale 3, rows 0 to 2 read source
    // row 0 and rows 3 to 5 read row 1.
    const uchar* in = indexed.constScanLine(y / scale);
    uchar* out = blocks.scanLine(y);
    for (int x = 0; x < blocks.width(); ++x) out[x] = in[x / scale];
  }
  return blocks;
}

bool SavePng(QImage image, const QString& path) {
  constexpr int kDotsPerMetre = 3780;  // 96 dots per inch
  image.setDotsPerMeterX(kDotsPerMetre);
  image.setDotsPerMeterY(kDotsPerMetre);
  QImageWriter writer(path, "png");
  writer.setQuality(0);  // for PNG: the smallest file
  return writer.write(image);
}

}  // namespace art
