// The built-in pieces on squares of other sizes than their set's own: drawn afresh from
// their shapes at their share of the square, so that they stay sharp at every size.

#include <QTimer>
#include <algorithm>
#include <array>

#include "ChessBrd.h"

namespace {

constexpr std::int64_t kLargestDrawnPiece = 1000;  // as large as the board may be made

struct SetDrawing {
  art::Style Style;
  int Size;  // the cell side the set is made with; 0: the set is not drawn from the shapes
};

// How each built-in set is drawn from the piece shapes, in the order of StandardSet; the
// hand-set 16-pixel set is not.
constexpr std::array<SetDrawing, 7> kSetDrawings = {{{art::Style::Outline, 0},
                                                     {art::Style::Outline, 32},
                                                     {art::Style::Outline, 40},
                                                     {art::Style::Outline, 64},
                                                     {art::Style::Outline, 80},
                                                     {art::Style::Wooden, 36},
                                                     {art::Style::Shaded, 40}}};

constexpr int kRestingMilliseconds = 150;  // a size kept this long is drawn

}  // namespace

void TChessBrd::SetNativeSquare(int value) {
  FNativeSquare = std::max(0, value);
  if (pieceDrawing_ == nullptr && !FDesigning) {
    pieceDrawing_ = new QTimer(this);
    pieceDrawing_->setSingleShot(true);
    pieceDrawing_->setInterval(kRestingMilliseconds);
    connect(pieceDrawing_, &QTimer::timeout, this, [this] {
      drawingDue_ = true;
      Paint();
      drawingDue_ = false;
    });
  }
  Paint();
}

void TChessBrd::FitPieceImages() {
  const auto ordinal = static_cast<std::size_t>(FStandardSize);
  if (ordinal >= kSetDrawings.size()) return;
  const SetDrawing& drawing = kSetDrawings[ordinal];
  std::int64_t wanted = 0;  // the side of the pieces to draw; 0 for the set's bitmap
  if (drawing.Size > 0 && FNativeSquare > 0 && FSizeOfSquare > 0 && FSizeOfSquare != FNativeSquare &&
      !IsPieceSetBitmap(&FCustomPieceSet)) {
    const std::int64_t share = std::int64_t{drawing.Size} * FSizeOfSquare;
    wanted = std::clamp<std::int64_t>((share + FNativeSquare / 2) / FNativeSquare, 1, kLargestDrawnPiece);
  }
  // A finer screen gets the pieces drawn also at twice the size, as the built-in sets come.
  const bool fine = wanted > 0 && devicePixelRatioF() > 1;
  const bool shown = wanted == drawnPieceSize_ && fine == drawnFine_;
  if (shown && !piecesStretched_) return;
  if (wanted == 0) return BuildPieceImages();

  const int side = static_cast<int>(wanted);
  if (!drawnPieces_) drawnPieces_ = std::make_unique<TDrawnPieces>();
  const bool ready = drawnPieces_->Holds(drawing.Style, drawing.Size, side) &&
                     (!fine || drawnPieces_->Holds(drawing.Style, drawing.Size, 2 * side));
  if (!ready && !FDesigning && !drawingDue_) {
    // Drawing a size anew takes longer than a frame: while the window is being resized the
    // set's own pictures stand in, stretched, and the drawing follows once the size rests.
    if (!shown) {
      const bool hasFiner = !StandardSetBitmap.Image2x().isNull();
      const QImage& sheet = hasFiner ? StandardSetBitmap.Image2x() : StandardSetBitmap.Image();
      const int cell = (hasFiner ? 2 : 1) * StandardSetBitmap.Height() / 4;
      ShowPieceCells(side, StretchedPieces(sheet, cell, side),
                     fine ? StretchedPieces(sheet, cell, 2 * side) : TPieceCells{});
      piecesStretched_ = true;
    }
    pieceDrawing_->start();
    return;
  }
  const TPieceCells cells = drawnPieces_->Pieces(drawing.Style, drawing.Size, side);
  ShowPieceCells(side, cells,
                 fine ? drawnPieces_->Pieces(drawing.Style, drawing.Size, 2 * side) : TPieceCells{});
  piecesStretched_ = false;
}

void TChessBrd::ShowPieceCells(int side, const TPieceCells& cells, const TPieceCells& cells2x) {
  const bool fine = !cells2x[0].Image.isNull();
  FPieceSize = side;
  FPieceImages.Reset(side, side);
  for (int c = 0; c < 2; ++c)
    for (int k = 0; k < 6; ++k) {
      const auto i = static_cast<std::size_t>(c * 6 + k);
      PieceIndexTable[c][k] =
          fine ? FPieceImages.Add(cells[i].Image, cells[i].Mask, cells2x[i].Image, cells2x[i].Mask)
               : FPieceImages.Add(cells[i].Image, cells[i].Mask);
    }
  drawnPieceSize_ = side;
  drawnFine_ = fine;
}
