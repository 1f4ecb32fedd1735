#pragma once
// A board hosted in a window as the main window hosts it (at Left 12, Top 13), shown on the
// offscreen platform, with a piece set whose pieces fill their squares in one solid colour
// each, and a record of the events the tests look at.
// The board has no thinking thread unless a fixture asks for one.

#include <gtest/gtest.h>

#include <QTest>
#include <string>
#include <vector>

#include "BoardTestSupport.h"
#include "OverlayTrace.h"

/// The centre of a square on the default board (white at the bottom), in the board's
/// coordinates.
inline QPoint Centre(Square s) {
  return QPoint(24 + 40 * (FileOf(s) - 1) + 20, 24 + 40 * (8 - RankOf(s)) + 20);
}

class HostedBoard : public ::testing::Test {
 protected:
  /// designing: a board without a thinking thread (Thinking stays False).
  explicit HostedBoard(bool designing = true) : board(&window, designing) {}

  static constexpr int kLeft = 12;
  static constexpr int kTop = 13;

  void SetUp() override {
    window.resize(400, 400);
    board.SetBounds(kLeft, kTop, 368, 368);
    const TBitmap pieces = MakePieceSet(40);
    board.SetCustomPieceSet(&pieces);
    board.OnIllegalMove = [this](TObject*, Square s) { illegal.push_back(s); };
    board.OnLegalMove = [this](TObject*, Square from, Square to) { moves.push_back({from, to}); };
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();  // the paint that follows the first show
  }

  /// What the board's image shows at the centre of a square, in either orientation.
  QRgb ShownOn(Square s) const {
    int x = 0;
    int y = 0;
    board.SquareOrigin(s, x, y);
    return PixelAt(board, x + 20, y + 20);
  }
  static QRgb PieceColourOf(char letter) {
    const std::string letters = "PNBRQKpnbrqk";
    const auto i = static_cast<int>(letters.find(letter));
    return PieceColour(i / 6, i % 6) & 0xFFFFFFu;
  }
  static QRgb EmptyColourOf(Square s) { return Rgb(IsLightSquare(s) ? clSilver : clGray); }

  /// Press on `from`, move the pointer through `path` (board coordinates), release at its end.
  void Drag(Square from, const std::vector<QPoint>& path) {
    QPoint at = Centre(from);
    QTest::mousePress(&board, Qt::LeftButton, {}, at);
    for (const QPoint& p : path) QTest::mouseMove(&board, at = p);
    QTest::mouseRelease(&board, Qt::LeftButton, {}, at);
  }
  /// A drag from the centre of one square to the centre of another, in a few moves.
  void Drag(Square from, Square to) {
    const QPoint a = Centre(from);
    const QPoint b = Centre(to);
    Drag(from, {a + QPoint(0, 6), (a + b) / 2, b});
  }

  QWidget window;
  TChessBrd board;
  OverlayTrace trace{window};
  std::vector<Square> illegal;
  std::vector<std::pair<Square, Square>> moves;
};
