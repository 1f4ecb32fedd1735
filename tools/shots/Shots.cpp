// Renders the board as the program shows it into PNG files, for the documentation and for
// looking at the artwork: the default board, the board with the main window's settings,
// and every built-in piece set on squares that suit its size.
//
// Usage: zarquel-shots <output folder>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <cstdio>
#include <utility>

#include "ChessBrd.h"
#include "WoodLook.h"

namespace {

/// An opening position with pieces of both colours on both square colours.
constexpr const char* kMiddleGame =
    "r bqk  r"
    "pppp ppp"
    "  n  n  "
    "  b p   "
    "  B P   "
    "  N  N  "
    "PPPP PPP"
    "R BQK  R";

bool Save(const TChessBrd& board, const QDir& folder, const QString& name) {
  const QString path = folder.filePath(name);
  if (board.Image().save(path)) return true;
  std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  bool ok = true;

  {
    TChessBrd board(nullptr, true);
    board.Paint();
    ok &= Save(board, folder, QStringLiteral("board-default.png"));
  }
  {
    TChessBrd board(nullptr, true);
    UseWoodLook(board);
    ok &= Save(board, folder, QStringLiteral("board-main-window.png"));
    board.SetPosition(kMiddleGame);
    board.SetDisplayCoords(
        {DisplayCoords::West, DisplayCoords::North, DisplayCoords::East, DisplayCoords::South});
    ok &= Save(board, folder, QStringLiteral("board-main-window-coordinates.png"));
  }

  const std::pair<StandardSet, const char*> sets[] = {
      {StandardSet::Size16, "SET16"},
      {StandardSet::Size32, "SET32"},
      {StandardSet::Size40, "SET40"},
      {StandardSet::Size64, "SET64"},
      {StandardSet::Size80, "SET80"},
      {StandardSet::SizeCm36, "SETCM36"},
      {StandardSet::SizeVelmor40, "SETVELMOR40"},
  };
  for (const auto& [set, name] : sets) {
    TChessBrd board(nullptr, true);
    UseWoodLook(board);
    board.SetStandardSize(set);
    board.SetPosition(kMiddleGame);
    // Squares a quarter larger than the pieces, so each set is seen at its own size.
    board.SetSizeOfSquare(board.PieceSize() + board.PieceSize() / 4);
    board.SetHeight(board.Width());
    board.Paint();
    ok &= Save(board, folder, QStringLiteral("pieceset-%1.png").arg(QLatin1String(name)));
  }
  return ok ? 0 : 1;
}
