// Painting: the full repaint and the partial drawing of single squares, pieces and grid
// lines that moves, navigation and dragging use. A square's marks (ChessBrdHighlights.cpp)
// belong to its background. All of it goes through Canvas() into the control's image.

#include <cstdint>

#include "ChessBrd.h"

namespace {

/// No control is larger than this (Qt's widget size limit), so a text placed this far off
/// cannot show; skipping it keeps far-off coordinates out of the painter's arithmetic.
constexpr std::int64_t kFarAway = std::int64_t{1} << 24;

bool Near(std::int64_t v) { return v > -kFarAway && v < kFarAway; }

/// (v >> 1) of v taken as an unsigned 32-bit number: a negative v lands far off.
std::int64_t UnsignedHalf(std::int64_t v) { return static_cast<std::uint32_t>(v) >> 1; }

}  // namespace

bool TChessBrd::BitmapUsable(const TBitmap& bitmap) { return bitmap.Width() > 0 && bitmap.Height() > 0; }

void TChessBrd::Paint() {
  if (!FDesigning) Fire(OnPaint, this);
  if (!FirstPaintDone) {
    FirstPaintDone = true;
    StartThinking();
  }
  FitSquareSize();
  FitPieceImages();
  WantedMarks(shownMarks_);
  if (chooser_.Open && !PromotionChooserOpen()) chooser_.Open = false;  // the position moved on
  TCanvasBatch batch(Canvas());
  DrawBorder();
  DrawAllSquares();
  DrawAllPieces();
  if (PromotionChooserOpen())
    for (const Square cell : chooser_.Cells()) DrawChooserCell(cell);
  DrawArrows();
}

void TChessBrd::TileBitmap(const TBitmap& bitmap) {
  const int bw = bitmap.Width();
  const int bh = bitmap.Height();
  const QRect clip = Canvas().ClipBoundingRect();
  // Only the tiles that meet the clip: the others would be clipped away entirely.
  for (int i = clip.top() / bh; i <= Height() / bh && i * bh <= clip.bottom(); ++i)
    for (int j = clip.left() / bw; j <= Width() / bw && j * bw <= clip.right(); ++j)
      Canvas().Draw(j * bw, i * bh, bitmap);
}

void TChessBrd::DrawBorder() {
  TCanvas& canvas = Canvas();
  const int W = Width();
  const int H = Height();
  const int B = FSizeOfBorder;
  canvas.SaveState();
  canvas.Brush().Style = TBrushStyle::bsSolid;
  canvas.Brush().Color = FBorderColor;
  canvas.ExcludeClipRect(B, B, W - B, H - B);
  if (BitmapUsable(FBorderBitmap))
    TileBitmap(FBorderBitmap);
  else
    canvas.FillRect(canvas.ClipBoundingRect());

  canvas.Font() = FCoordFont;
  const char* files = FWhiteOnTop ? "HGFEDCBA" : "ABCDEFGH";
  // The font size in points stands in for the glyph size in pixels.
  const std::int64_t F = FCoordFont.Size();
  const std::int64_t S = FSizeOfSquare;
  const std::int64_t b = UnsignedHalf(B - F) + 1;
  const std::int64_t a = UnsignedHalf(S - F);
  const std::int64_t c = canvas.TextHeight(QStringLiteral("0")) / 4;
  canvas.SetTransparentText(true);
  const auto text = [&canvas](std::int64_t x, std::int64_t y, const QString& s) {
    if (Near(x) && Near(y)) canvas.TextOut(static_cast<int>(x), static_cast<int>(y), s);
  };
  for (int i = 0; i < 8; ++i) {
    const QString rank = QString::number(FWhiteOnTop ? i + 1 : 8 - i);
    const QString file = QString(QChar::fromLatin1(files[i]));
    const std::int64_t along = i * S + B + a;
    if (FDisplayCoords.Contains(::DisplayCoords::West)) text(b, along, rank);
    if (FDisplayCoords.Contains(::DisplayCoords::East)) text(W - B + b, along, rank);
    if (FDisplayCoords.Contains(::DisplayCoords::North)) text(along, b - c, file);
    if (FDisplayCoords.Contains(::DisplayCoords::South)) text(along, H - B + b - c, file);
  }

  // Both frames use W for the height as well: the control is square by now.
  canvas.Pen() = FLineStyle;
  canvas.Polyline({{0, 0}, {W - 1, 0}, {W - 1, W - 1}, {0, W - 1}, {0, 0}});
  canvas.Polyline({{B - 1, B - 1}, {W - B, B - 1}, {W - B, W - B}, {B - 1, W - B}, {B - 1, B - 1}});
  canvas.RestoreState();
}

void TChessBrd::DrawAllSquares() {
  TCanvas& canvas = Canvas();
  const int W = Width();
  const int H = Height();
  const int B = FSizeOfBorder;
  const int S = FSizeOfSquare;
  canvas.SaveState();
  canvas.Brush().Style = TBrushStyle::bsSolid;
  canvas.IntersectClipRect(B, B, W - B, H - B);
  for (int p = 0; p < 2; ++p) {  // 0 the dark squares, 1 the light ones
    canvas.SaveState();
    // Screen positions with (col + row) even are light in both orientations.
    for (int k = 0; k < 4; ++k) {
      for (int r = 0; r < 8; ++r) {
        const int col = 2 * k + ((r & 1) ^ p);
        const int x = col * S + BoardLeft;
        const int y = r * S + BoardTop;
        canvas.ExcludeClipRect(x, y, x + S, y + S);
      }
    }
    const TBitmap& bitmap = p == 0 ? FSquareDark : FSquareLight;
    if (BitmapUsable(bitmap)) {
      TileBitmap(bitmap);
    } else {
      const TColor colour = p == 0 ? FSquareColorDark : FSquareColorLight;
      canvas.Brush().Color = colour;
      canvas.Pen().Color = colour;
      canvas.FillRect(canvas.ClipBoundingRect());
    }
    canvas.RestoreState();
  }
  DrawAllMarks();
  DrawBoardLines();
  canvas.RestoreState();
}

void TChessBrd::DrawAllPieces() {
  for (int n = 1; n <= kSquareCount; ++n) {
    const Square square = SquareFromNumber(n);
    const char letter = ShownPieceAt(square);
    if (letter != ' ') DrawPiece(square, letter);
  }
}

void TChessBrd::DrawSquare(Square square) {
  TCanvas& canvas = Canvas();
  TCanvasBatch batch(canvas);
  canvas.SaveState();
  canvas.Brush().Style = TBrushStyle::bsSolid;
  int x = 0;
  int y = 0;
  SquareOrigin(square, x, y);
  canvas.IntersectClipRect(x, y, x + FSizeOfSquare, y + FSizeOfSquare);
  const bool light = IsLightSquare(square);
  const TBitmap& bitmap = light ? FSquareLight : FSquareDark;
  if (BitmapUsable(bitmap)) {
    TileBitmap(bitmap);
  } else {
    const TColor colour = light ? FSquareColorLight : FSquareColorDark;
    canvas.Brush().Color = colour;
    canvas.Pen().Color = colour;
    canvas.FillRect(canvas.ClipBoundingRect());
  }
  DrawMarks(square);
  canvas.RestoreState();
}

void TChessBrd::DrawPiece(Square square, char letter) {
  int x = 0;
  int y = 0;
  SquareOrigin(square, x, y);
  // Halved toward zero: a piece larger than the square reaches over its neighbours evenly.
  const int offset = (FSizeOfSquare - FPieceSize) / 2;
  FPieceImages.Draw(Canvas(), x + offset, y + offset, PieceImageIndex(letter));
}

void TChessBrd::DrawBoardLines() {
  if (!FBoardLines) return;
  TCanvas& canvas = Canvas();
  TCanvasBatch batch(canvas);
  canvas.Pen().Color = FLineStyle.Color;
  canvas.Pen().Width = FLineStyle.Width;  // the lines grow with a larger board
  const int S = FSizeOfSquare;
  for (int i = 1; i <= 7; ++i) {
    canvas.MoveTo(i * S + BoardLeft, BoardTop);
    canvas.LineTo(i * S + BoardLeft, Height() - BoardTop);
    canvas.MoveTo(BoardLeft, i * S + BoardTop);
    canvas.LineTo(Width() - BoardLeft, i * S + BoardTop);
  }
}
