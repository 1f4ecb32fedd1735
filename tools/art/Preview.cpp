#include <algorithm>

#include "Pictures.h"

namespace art {
namespace {

constexpr int kMargin = 12;
const QColor kPaper(214, 214, 206);

// The piece of a set's cell with its mask applied, as the board would show it. Pixels
// beyond the bitmap's right edge (the narrow king of the smallest set) stay transparent.
QImage MaskedPiece(const QImage& set, int column, int colour) {
  const int size = set.height() / 4;
  QImage piece(size, size, QImage::Format_ARGB32);
  piece.fill(Qt::transparent);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size && column * size + x < set.width(); ++x) {
      const bool opaque = qGray(set.pixel(column * size + x, (2 * colour + 1) * size + y)) < 128;
      if (opaque) piece.setPixel(x, y, set.pixel(column * size + x, 2 * colour * size + y));
    }
  return piece;
}

// Two rows of six squares in the board's wood, white pieces above and black below;
// the wood is tiled from the strip's corner as the board tiles it from its own.
QImage BoardStrip(const QImage& set, const QImage& lightWood, const QImage& darkWood, int zoom) {
  const int size = set.height() / 4;
  const int square = std::max(40, size);
  QImage strip(6 * square, 2 * square, QImage::Format_ARGB32);
  QPainter painter(&strip);
  for (int row = 0; row < 2; ++row)
    for (int column = 0; column < 6; ++column) {
      const QRect cell(column * square, row * square, square, square);
      const QImage& wood = (row + column) % 2 == 0 ? lightWood : darkWood;
      for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
          strip.setPixel(x, y, wood.pixel(x % wood.width(), y % wood.height()));
      const int offset = (square - size) / 2;
      painter.drawImage(cell.topLeft() + QPoint(offset, offset), MaskedPiece(set, column, row));
    }
  painter.end();
  return strip.scaled(strip.size() * zoom);
}

QImage Tiled(const QImage& texture) {
  QImage twice(2 * texture.width(), 2 * texture.height(), QImage::Format_RGB32);
  for (int y = 0; y < twice.height(); ++y)
    for (int x = 0; x < twice.width(); ++x)
      twice.setPixel(x, y, texture.pixel(x % texture.width(), y % texture.height()));
  return twice;
}

}  // namespace

QImage DrawPreview(const std::vector<PieceSet>& sets, const QImage& lightWood, const QImage& darkWood,
                   const std::vector<NamedImage>& buttons, const QImage& icon, const QImage& about) {
  std::vector<std::pair<QImage, QImage>> rows;  // a board strip and the raw bitmap beside it
  for (const PieceSet& set : sets) {
    rows.emplace_back(BoardStrip(set.Image, lightWood, darkWood, 1), set.Image);
    if (set.Image.height() < 100) rows.emplace_back(BoardStrip(set.Image, lightWood, darkWood, 3), QImage());
  }
  int width = 0, height = kMargin;
  for (const auto& [strip, raw] : rows) {
    width = std::max(width, strip.width() + raw.width() + 3 * kMargin);
    height += std::max(strip.height(), raw.height()) + kMargin;
  }
  const int textures = 2 * lightWood.height();
  const int pictures = std::max(icon.height(), about.height());
  height += textures + kMargin + pictures + kMargin;
  width = std::max(width, 2 * (2 * lightWood.width()) + 3 * kMargin);

  QImage sheet(width, height, QImage::Format_RGB32);
  sheet.fill(kPaper);
  QPainter painter(&sheet);
  int y = kMargin;
  for (const auto& [strip, raw] : rows) {
    painter.drawImage(kMargin, y, strip);
    if (!raw.isNull()) painter.drawImage(2 * kMargin + strip.width(), y, raw);
    y += std::max(strip.height(), raw.height()) + kMargin;
  }
  painter.drawImage(kMargin, y, Tiled(lightWood));
  painter.drawImage(2 * kMargin + 2 * lightWood.width(), y, Tiled(darkWood));
  y += textures + kMargin;
  int x = kMargin;
  for (const NamedImage& button : buttons) {
    painter.fillRect(x, y, 71, 70, QColor(192, 192, 192));
    painter.drawImage(x + (71 - button.Image.width()) / 2, y + 8, button.Image);
    x += 71;
  }
  painter.drawImage(kMargin, y + 80, icon.scaled(48, 48, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  painter.drawImage(x + kMargin, y, icon);
  painter.drawImage(x + 2 * kMargin + icon.width(), y, about);
  return sheet;
}

}  // namespace art
