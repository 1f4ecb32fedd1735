// Piece sets: the built-in bitmaps, custom ones, and the masked image list cut from them.
//
// A piece-set bitmap is six cells wide and four high, cell side = height / 4: row 0 the
// white pieces, row 1 their masks, row 2 the black pieces, row 3 their masks; columns
// P N B R Q K. A mask is black where the piece is opaque.

#include <QPainter>
#include <array>
#include <cstring>

#include "ChessBrd.h"

namespace {

constexpr std::array<const char*, 7> kSetResources = {"SET16", "SET32",   "SET40",      "SET64",
                                                      "SET80", "SETCM36", "SETVELMOR40"};
constexpr const char* kPieceLetters = "PNBRQKpnbrqk";
constexpr int kKinds = 6;
/// A cell of a piece-set bitmap as a size x size image, pixel for pixel whatever the
/// bitmap's pixel ratio. Parts of the cell beyond the bitmap (the 16-pixel set is two pixels
/// narrower than six cells) are white: in a mask, see-through.
QImage Cell(const QImage& set, int left, int top, int size) {
  QImage cell(size, size, QImage::Format_RGB32);
  cell.fill(Qt::white);
  QPainter painter(&cell);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(QRectF(0, 0, size, size), set, QRectF(left, top, size, size));
  return cell;
}

}  // namespace

void TChessBrd::SetStandardSize(StandardSet value) {
  FStandardSize = value;
  LoadStandardSet();
  BuildPieceImages();
  Paint();
}

void TChessBrd::SetCustomPieceSet(const TBitmap* value) {
  if (value != nullptr && !IsPieceSetBitmap(value)) return;
  FCustomPieceSet.Assign(value);
  BuildPieceImages();
  Paint();
}

bool TChessBrd::IsPieceSetBitmap(const TBitmap* bitmap) {
  return bitmap != nullptr && bitmap->Width() > 0 && bitmap->Height() > 0 &&
         std::int64_t{bitmap->Width()} * 2 == std::int64_t{bitmap->Height()} * 3;
}

void TChessBrd::LoadStandardSet() {
  const auto ordinal = static_cast<std::size_t>(FStandardSize);
  if (ordinal >= kSetResources.size()) return;
  resourceName_ = QString::fromLatin1(kSetResources[ordinal]);
  // A missing resource leaves the bitmap empty: the board then shows no pieces.
  StandardSetBitmap.LoadFromResource(resourceName_);
}

void TChessBrd::BuildPieceImages() {
  drawnPieceSize_ = 0;
  drawnFine_ = false;
  const TBitmap& active = IsPieceSetBitmap(&FCustomPieceSet) ? FCustomPieceSet : StandardSetBitmap;
  FPieceSize = active.Height() / 4;
  FPieceImages.Reset(FPieceSize, FPieceSize);
  for (auto& row : PieceIndexTable)
    for (int& index : row) index = -1;
  if (FPieceSize <= 0) return;

  // A set drawn also at twice the resolution gives every piece its finer picture, cut
  // from the same places at twice the coordinates.
  const QImage& sheet2x = active.Image2x();
  const int s = FPieceSize;
  for (int c = 0; c < 2; ++c) {
    for (int k = 0; k < kKinds; ++k) {
      const QImage image = Cell(active.Image(), k * s, 2 * c * s, s);
      const QImage mask = Cell(active.Image(), k * s, 2 * c * s + s, s);
      if (sheet2x.isNull()) {
        PieceIndexTable[c][k] = FPieceImages.Add(image, mask);
        continue;
      }
      const QImage image2x = Cell(sheet2x, 2 * k * s, 4 * c * s, 2 * s);
      const QImage mask2x = Cell(sheet2x, 2 * k * s, 4 * c * s + 2 * s, 2 * s);
      PieceIndexTable[c][k] = FPieceImages.Add(image, mask, image2x, mask2x);
    }
  }
}

int TChessBrd::PieceImageIndex(char letter) const {
  if (letter == '\0') return -1;
  const char* found = std::strchr(kPieceLetters, letter);
  if (found == nullptr) return -1;
  const auto i = static_cast<int>(found - kPieceLetters);
  return PieceIndexTable[i / kKinds][i % kKinds];
}
