#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "Indexed.h"
#include "Pictures.h"

namespace art {
namespace {

constexpr int kTile = 160;
constexpr int kColours = 16;

// A small fixed generator, so the grain is the same on every machine and every run.
class Random {
 public:
  explicit Random(std::uint32_t seed) : state_(seed) {}
  double Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return (state_ >> 8) / double(1u << 24);
  }

 private:
  std::uint32_t state_;
};

// Smooth noise on a lattice that wraps around the tile, so it repeats with the tile.
// `columns` x `rows` lattice cells cover the tile; both divide 160.
class TileNoise {
 public:
  TileNoise(int columns, int rows, Random& random) : columns_(columns), rows_(rows) {
    for (int i = 0; i < columns * rows; ++i) values_[static_cast<std::size_t>(i)] = random.Next();
  }
  double At(double x, double y) const {
    const double u = x / kTile * columns_, v = y / kTile * rows_;
    const int i = static_cast<int>(std::floor(u)), j = static_cast<int>(std::floor(v));
    const double fu = Smooth(u - i), fv = Smooth(v - j);
    const double top = Lerp(Value(i, j), Value(i + 1, j), fu);
    const double bottom = Lerp(Value(i, j + 1), Value(i + 1, j + 1), fu);
    return Lerp(top, bottom, fv);
  }

 private:
  static double Smooth(double t) { return t * t * (3 - 2 * t); }
  static double Lerp(double a, double b, double t) { return a + (b - a) * t; }
  double Value(int i, int j) const {
    const int wrappedI = ((i % columns_) + columns_) % columns_;
    const int wrappedJ = ((j % rows_) + rows_) % rows_;
    return values_[static_cast<std::size_t>(wrappedJ * columns_ + wrappedI)];
  }
  int columns_, rows_;
  std::array<double, 64 * 64> values_{};
};

QRgb Mix(QRgb a, QRgb b, double t) {
  const auto channel = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
  return qRgb(channel(qRed(a), qRed(b)), channel(qGreen(a), qGreen(b)), channel(qBlue(a), qBlue(b)));
}

}  // namespace

QImage DrawWood(bool dark, int scale) {
  Random random(dark ? 0x5eed1234u : 0x0a11ce55u);
  // Broad bends of the grain, then long fibres stretched along it.
  const TileNoise warp(2, 2, random);
  const TileNoise bend(4, 4, random);
  const TileNoise fibres(4, 80, random);
  const TileNoise flecks(16, 40, random);
  constexpr double kRings = 7;  // whole growth rings over the tile's height, so it tiles

  const QRgb pale = dark ? qRgb(140, 84, 44) : qRgb(240, 212, 160);
  const QRgb deep = dark ? qRgb(72, 38, 18) : qRgb(190, 138, 82);
  QList<QRgb> palette;
  for (int i = 0; i < kColours; ++i) palette << Mix(pale, deep, i / double(kColours - 1));

  // The grain is a function of the place on the tile, sampled once per device pixel.
  QImage grain(kTile * scale, kTile * scale, QImage::Format_RGB32);
  for (int row = 0; row < grain.height(); ++row)
    for (int column = 0; column < grain.width(); ++column) {
      const double x = double(column) / scale, y = double(row) / scale;
      const double drift = 0.8 * warp.At(x, y) + 0.25 * bend.At(x, y);
      const double ring = y / double(kTile) * kRings + drift;
      const double phase = ring - std::floor(ring);
      // Late wood: a narrow dark band at the end of every ring.
      const double late = std::pow(phase, 6.0);
      const double fibre = 0.7 * fibres.At(x, y) + 0.3 * flecks.At(x, y);
      const double tone =
          std::clamp(0.2 + 0.5 * late + 0.45 * (fibre - 0.5) + 0.2 * (bend.At(x, y) - 0.5), 0.0, 1.0);
      grain.setPixel(column, row, Mix(pale, deep, tone));
    }
  return ToIndexed(grain, palette);
}

}  // namespace art
