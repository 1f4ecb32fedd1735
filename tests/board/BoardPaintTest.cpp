// Painting of the board control, read back from the pixels of its image.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPainter>

#include "BoardTestSupport.h"

namespace {

constexpr const char* kEmpty = "";

/// Is any pixel of the rectangle exactly this colour?
bool AnyPixel(const TChessBrd& board, const QRect& r, QRgb colour) {
  // QRect's bottom() and right() are the last row and column inside the rectangle, hence <=. A
  // height of 24 from 0 covers rows 0 to 23.
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (PixelAt(board, x, y) == colour) return true;
  return false;
}

TEST(BoardPaint, DefaultBoardShowsGreyAndSilverSquaresInABlackBorder) {
  TChessBrd board(nullptr, true);
  board.SetPosition(kEmpty);
  for (int n = 1; n <= 64; ++n) {
    const Square square = SquareFromNumber(n);
    int x = 0;
    int y = 0;
    board.SquareOrigin(square, x, y);
    // 20 pixels in is the middle of a 40-pixel square.
    EXPECT_EQ(PixelAt(board, x + 20, y + 20), Rgb(IsLightSquare(square) ? clSilver : clGray)) << n;
  }
  EXPECT_EQ(PixelAt(board, 12, 12), Rgb(clBlack));
  EXPECT_EQ(PixelAt(board, 360, 200), Rgb(clBlack));
  // White is the default colour of the coordinate font, so a label in the top border would show up
  // as white pixels.
  EXPECT_FALSE(AnyPixel(board, QRect(0, 0, 368, 24), Rgb(clWhite))) << "no coordinates by default";
}

// No Paint call stands between a setter and the reading, so each setter has to repaint by itself.
TEST(BoardPaint, ColourSettersRepaintAtOnce) {
  TChessBrd board(nullptr, true);
  board.SetPosition(kEmpty);
  board.SetSquareColorDark(clRed);
  EXPECT_EQ(PixelAt(board, 64 + 20, 24 + 20), Rgb(clRed));  // b8
  board.SetSquareColorLight(clBlue);
  EXPECT_EQ(PixelAt(board, 24 + 20, 24 + 20), Rgb(clBlue));  // a8
  board.SetBorderColor(clGreen);
  EXPECT_EQ(PixelAt(board, 10, 10), Rgb(clGreen));
}

// The texture's pixels carry their own column in red and row in green, so a pixel read from the
// board tells which part of the texture landed there. Steps of 13 reach both the first and the
// last pixel of the square: 64, 77, 90, 103.
TEST(BoardPaint, SquareTexturesAreOneSurfaceAnchoredAtTheControlCorner) {
  TChessBrd board(nullptr, true);
  board.SetPosition(kEmpty);
  const TBitmap texture = CoordinateTexture(160);
  board.SetSquareDark(&texture);
  // The dark square at screen column 1, row 0 spans x 64..103, y 24..63 of the texture.
  for (int x = 64; x < 104; x += 13)
    for (int y = 24; y < 64; y += 13) EXPECT_EQ(PixelAt(board, x, y), qRgb(x, y, 77) & 0xFFFFFFu);
  // Column 7 lies past the second copy: x 330 is texture column 10.
  EXPECT_EQ(PixelAt(board, 330, 30), qRgb(10, 30, 77) & 0xFFFFFFu);
  // Light squares keep their colour; the border keeps the texture out.
  EXPECT_EQ(PixelAt(board, 44, 44), Rgb(clSilver));
  // Row 20 is in the border above the dark square of that column.
  EXPECT_EQ(PixelAt(board, 70, 20), Rgb(clBlack));
}

// The ring is tiled from the control's corner too: with a texture of 100, row 150 shows texture
// row 50.
TEST(BoardPaint, ABorderBitmapCoversOnlyTheRing) {
  TChessBrd board(nullptr, true);
  board.SetPosition(kEmpty);
  const TBitmap texture = CoordinateTexture(100);
  board.SetBorderBitmap(&texture);
  EXPECT_EQ(PixelAt(board, 10, 150), qRgb(10, 50, 77) & 0xFFFFFFu);  // second tile row
  // Row 350 lies in the bottom border, which starts at 344; 250 and 350 both leave 50 after whole
  // tiles of 100.
  EXPECT_EQ(PixelAt(board, 250, 350), qRgb(50, 50, 77) & 0xFFFFFFu);
  EXPECT_EQ(PixelAt(board, 44, 44), Rgb(clSilver));
}

// A single square must pick up the textures at the same offset as the full paint, or a seam would
// appear around every redrawn square.
TEST(BoardPaint, DrawingOneSquareRepeatsWhatTheFullPaintDrewThere) {
  TChessBrd board(nullptr, true);
  const TBitmap dark = CoordinateTexture(160);
  // 97 is no multiple of the square size, so tile edges fall inside squares, for example at x 97
  // within 64 to 103.
  const TBitmap light = CoordinateTexture(97);
  board.SetSquareDark(&dark);
  board.SetSquareLight(&light);
  board.SetBoardLines(true);
  board.SetPosition(kEmpty);
  // copy() detaches the pixels, since the drawing that follows changes the board's own image.
  const QImage full = board.Image().copy();
  for (int n = 1; n <= 64; ++n) board.DrawSquare(SquareFromNumber(n));
  // The grid lines lie on the first pixels of the squares, so they come after the last square.
  board.DrawBoardLines();
  EXPECT_EQ(board.Image(), full);
}

// The outer frame runs along the control's edge, pixels 0 and 367. The inner one runs just outside
// the playing area of 24 to 343, at 23 and 344.
TEST(BoardPaint, RedLineStyleGivesRedGridLinesAndFrames) {
  TChessBrd board(nullptr, true);
  board.SetPosition(kEmpty);
  board.SetBoardLines(true);
  board.SetLineStyle(TPen{clRed, 1, TPenStyle::psSolid});
  const QRgb red = Rgb(clRed);
  for (const QPoint p : {QPoint(0, 0), QPoint(367, 0), QPoint(367, 367), QPoint(0, 367), QPoint(200, 367)})
    EXPECT_EQ(PixelAt(board, p.x(), p.y()), red) << "outer frame " << p.x() << "," << p.y();
  for (const QPoint p : {QPoint(23, 23), QPoint(344, 23), QPoint(344, 344), QPoint(23, 344), QPoint(23, 200)})
    EXPECT_EQ(PixelAt(board, p.x(), p.y()), red) << "inner frame " << p.x() << "," << p.y();
  // Grid lines on the first pixel column/row of the squares right of and below them.
  for (int y = 25; y < 344; y += 6) {  // never on a horizontal grid line
    EXPECT_EQ(PixelAt(board, 64, y), red) << y;
    EXPECT_NE(PixelAt(board, 63, y), red) << y;
    // Here the loop variable is the column, along the line at 24 + 7 * 40 = 304, the top of the
    // last row. The grid lines sit at even positions and the variable stays odd, so it never lands
    // on a crossing line.
    EXPECT_EQ(PixelAt(board, y, 304), red) << y;
  }
  EXPECT_NE(PixelAt(board, 1, 1), red);
  EXPECT_NE(PixelAt(board, 24, 100), red) << "the playing area's edge gets no grid line";
}

// An 80-pixel piece on a 40-pixel square sticks out by (80 - 40) / 2 = 20 on every side, so it
// covers x - 20 to x + 59. The pixels one further out on the diagonal must not show it.
TEST(BoardPaint, PiecesLargerThanTheSquareReachEvenlyOverTheNeighbours) {
  TChessBrd board(nullptr, true);
  const TBitmap set = MakePieceSet(80);
  board.SetCustomPieceSet(&set);
  // The text lists the squares row by row from a8: 24 characters for ranks 8 to 6, then a5 is
  // number 25 and d5 number 28.
  board.SetPosition(std::string(27, ' ') + "R");  // a white rook on d5 (square 28)
  int x = 0;
  int y = 0;
  board.SquareOrigin(Square::D5, x, y);
  // PieceColour takes 0 for white or 1 for black, then the piece's column. The mask drops the
  // alpha byte, which PixelAt does not return.
  const QRgb rook = PieceColour(0, 3) & 0xFFFFFFu;
  EXPECT_EQ(PixelAt(board, x - 20, y - 20), rook);
  EXPECT_EQ(PixelAt(board, x + 59, y + 59), rook);
  EXPECT_NE(PixelAt(board, x - 21, y - 21), rook);
  EXPECT_NE(PixelAt(board, x + 60, y + 60), rook);
}

TEST(BoardPaint, AMaskedPieceLeavesTheSquareTextureVisibleAroundIt) {
  TChessBrd board(nullptr, true);
  const TBitmap texture = CoordinateTexture(160);
  board.SetSquareDark(&texture);
  const TBitmap set = MakePieceSet(30, 6);  // 30-pixel pieces, opaque 6 pixels in from the edge
  board.SetCustomPieceSet(&set);
  board.SetPosition(std::string(1, ' ') + "k");  // a black king on b8, a dark square
  // 30 on 40: centred, 5 pixels in; the mask adds 6.
  EXPECT_EQ(PixelAt(board, 64 + 5 + 6, 24 + 5 + 6), PieceColour(1, 5) & 0xFFFFFFu);
  // One pixel before the opaque part, still inside the piece's picture: the mask must let the
  // texture through, at 64 + 10 = 74 and 24 + 10 = 34.
  EXPECT_EQ(PixelAt(board, 64 + 5 + 5, 24 + 5 + 5), qRgb(74, 34, 77) & 0xFFFFFFu);
  // This pixel lies outside the piece's picture altogether, in the strip of 5 around it.
  EXPECT_EQ(PixelAt(board, 64 + 1, 24 + 1), qRgb(65, 25, 77) & 0xFFFFFFu);
}

// The pieces are as large as the squares, so they reach the pixels of the grid lines and the
// drawing order can be read there. File e starts at 24 + 4 * 40 = 184.
TEST(BoardPaint, AMoveShowsAtOnceWithTheGridLinesOverThePieces) {
  TChessBrd board(nullptr, true);
  const TBitmap set = MakePieceSet(40);
  board.SetCustomPieceSet(&set);
  board.SetLineStyle(TPen{clRed, 1, TPenStyle::psSolid});
  board.SetBoardLines(true);
  // In a full paint the pieces cover the grid line on the left edge of e1 ...
  EXPECT_EQ(PixelAt(board, 184, 324), PieceColour(0, 5) & 0xFFFFFFu);

  ASSERT_TRUE(board.MakeMove(Square::E2, Square::E4));
  EXPECT_EQ(PixelAt(board, 200, 284), Rgb(clSilver)) << "e2 is empty";
  EXPECT_EQ(PixelAt(board, 200, 204), PieceColour(0, 0) & 0xFFFFFFu) << "the pawn is on e4";
  // ... while a move draws the lines again over the pieces it drew.
  EXPECT_EQ(PixelAt(board, 184, 204), Rgb(clRed));

  // A new game must redraw both squares: the pawn returns to e2 and e4 is cleared.
  board.NewGame();
  EXPECT_EQ(PixelAt(board, 200, 284), PieceColour(0, 0) & 0xFFFFFFu);
  EXPECT_EQ(PixelAt(board, 200, 204), Rgb(clSilver));
}

// The handler floods the whole control with fuchsia. Border and squares must still show their own
// colours afterwards, which holds only if the handler runs before the board is drawn.
TEST(BoardPaint, OnPaintComesFirstSoTheBoardCoversItsDrawing) {
  TChessBrd board;  // at run time
  // The position is set before the handler is attached, so its repaint does not count towards the
  // one firing expected below.
  board.SetPosition(kEmpty);
  int fired = 0;
  board.OnPaint = [&](TObject* sender) {
    EXPECT_EQ(sender, static_cast<TObject*>(&board));
    ++fired;
    board.Canvas().Brush().Color = clFuchsia;
    board.Canvas().FillRect(QRect(0, 0, 368, 368));
  };
  board.Paint();
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(PixelAt(board, 10, 10), Rgb(clBlack));
  EXPECT_EQ(PixelAt(board, 44, 44), Rgb(clSilver));
}

// A new board's image stays transparent until the first paint, which here comes from showing the
// widget and running the event loop.
TEST(BoardPaint, AppearingForTheFirstTimePaintsTheBoard) {
  TChessBrd board(nullptr, true);
  EXPECT_EQ(qAlpha(board.Image().pixel(10, 10)), 0) << "nothing drawn yet";
  board.show();
  QCoreApplication::processEvents();
  // Compared with its alpha, unlike the other tests, because the pixel must have turned from
  // transparent to opaque.
  EXPECT_EQ(board.Image().pixel(10, 10), ToQColor(clBlack).rgba());
}

// Covers both ways to a repaint, a direct Paint call and a setter that repaints.
TEST(BoardPaint, DesignModeNeverFiresOnPaint) {
  TChessBrd board(nullptr, true);
  int fired = 0;
  board.OnPaint = [&](TObject*) { ++fired; };
  board.Paint();
  board.SetBoardLines(true);
  EXPECT_EQ(fired, 0);
}

// ---- Coordinates -------------------------------------------------------------------------

/// The pixels TextOut gives for text at the corner of a black box, for comparison.
QImage TextPattern(const TFont& font, const QString& text, QSize box) {
  QImage image(box, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::black);
  QPainter p(&image);
  p.setFont(font.ToQFont());
  p.setPen(ToQColor(font.Color()));
  // drawText puts the baseline at the given point, so the ascent moves the top of the text to row
  // 0 of the box.
  p.drawText(QPoint(0, QFontMetrics(font.ToQFont()).ascent()), text);
  return image;
}

// A label expected on the border: at is the top left corner of its box in the board's pixels.
struct Label {
  QPoint at;
  QString text;
};

class Coordinates : public ::testing::TestWithParam<bool> {};

// Builds the 32 expected labels, four for each of the 8 rows and columns, and compares every box
// pixel for pixel with the same text drawn by TextPattern.
TEST_P(Coordinates, EachBorderReadsInTheBoardsOrientation) {
  const bool whiteOnTop = GetParam();
  TChessBrd board(nullptr, true);
  board.SetPosition(kEmpty);
  board.SetWhiteOnTop(whiteOnTop);
  board.SetDisplayCoords(
      {DisplayCoords::West, DisplayCoords::North, DisplayCoords::East, DisplayCoords::South});

  const QFontMetrics fm(board.CoordFont().ToQFont());
  // Centres the font size of 7 in the border of 24: 17 / 2 gives 8, plus 1. The next line does the
  // same along a square of 40, where 33 / 2 gives 16.
  const int b = (24 - 7) / 2 + 1;  // 9
  const int a = (40 - 7) / 2;      // 16
  // The file labels sit a quarter of the font's height higher than the centring alone would put
  // them.
  const int c = fm.height() / 4;
  const QSize box(fm.horizontalAdvance(QStringLiteral("W")), fm.height());
  std::vector<Label> labels;
  for (int i = 0; i < 8; ++i) {
    // With White on top the rows run from rank 1 down to 8 and the columns from H to A; otherwise
    // from 8 down to 1 and from A to H.
    const QString rank = QString::number(whiteOnTop ? i + 1 : 8 - i);
    const QString file = QString(QChar(whiteOnTop ? 'H' - i : 'A' + i));
    labels.push_back({{b, i * 40 + 24 + a}, rank});
    labels.push_back({{368 - 24 + b, i * 40 + 24 + a}, rank});
    labels.push_back({{i * 40 + 24 + a, b - c}, file});
    labels.push_back({{i * 40 + 24 + a, 368 - 24 + b - c}, file});
  }
  for (const Label& label : labels) {
    const QImage expected = TextPattern(board.CoordFont(), label.text, box);
    EXPECT_EQ(board.Image().copy(QRect(label.at, box)), expected)
        << label.text.toStdString() << " at " << label.at.x() << "," << label.at.y();
  }
}

INSTANTIATE_TEST_SUITE_P(BothOrientations, Coordinates, ::testing::Bool(),
                         [](const auto& row) { return row.param ? "WhiteOnTop" : "WhiteAtBottom"; });

// A border of 5 cannot hold a font of size 7, so no labels are drawn although all four sides are
// switched on.
TEST(Coordinates, ABorderNarrowerThanTheFontShowsNone) {
  TChessBrd board(nullptr, true);
  board.SetPosition(kEmpty);
  board.SetSizeOfBorder(5);
  board.SetDisplayCoords(
      {DisplayCoords::West, DisplayCoords::North, DisplayCoords::East, DisplayCoords::South});
  const int w = board.Width();
  // The loop uses the width for both axes, so the control has to be square.
  ASSERT_EQ(w, board.Height());
  const QRgb black = Rgb(clBlack);
  for (int i = 0; i < w; ++i)
    for (int d = 1; d < 4; ++d) {  // inside the ring, off the frames
      // The ring is 5 pixels wide, 0 to 4; leaving out its two edge pixels, where frames would
      // run, gives depths 1 to 3 on all four sides.
      EXPECT_EQ(PixelAt(board, i, d), black);
      EXPECT_EQ(PixelAt(board, d, i), black);
      EXPECT_EQ(PixelAt(board, i, w - 1 - d), black);
      EXPECT_EQ(PixelAt(board, w - 1 - d, i), black);
    }
}

}  // namespace
