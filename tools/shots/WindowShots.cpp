// Renders the main window at the start of a game, during a game and at a mate, and the
// about window, into PNG files, for the documentation: zarquel-window-shots <output folder>
// [language], the language as the desktop names it ("en"; Portuguese when none is given).
// Runs on any platform plugin; the offscreen one needs no display.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <cstdio>

#include "ChessBrd.h"
#include "DesktopServices.h"
#include "Prin.h"
#include "SilentPlayers.h"
#include "Sobre.h"
#include "Translations.h"

namespace {

// Lets the window run until the board has answered the user's move (bounded).
void WaitForReply(TChessBrd& board, bool whiteToMove) {
  QElapsedTimer timer;
  timer.start();
  constexpr qint64 kMaxWaitMs = 20000;
  while (board.WhiteToMove() != whiteToMove && timer.elapsed() < kMaxWaitMs) QApplication::processEvents();
  QApplication::processEvents();
}

bool Save(QWidget& window, const QDir& folder, const char* name) {
  QApplication::processEvents();
  const QString path = folder.filePath(QString::fromLatin1(name));
  const bool saved = window.grab().toImage().save(path);
  std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
  return saved;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Zarquel"));
  const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
  const TTranslations translations(argc > 2 ? QStringList{QString::fromLocal8Bit(argv[2])} : QStringList());
  TSilence silence;
  TNoMusic music;
  TDesktopServices services(silence, music);
  TfrmPrin window(services.Services());
  window.show();
  bool ok = Save(window, folder, "window-start.png");

  // A short opening against the computer, which plays black.
  for (const auto& [from, to] :
       {std::pair{Square::E2, Square::E4}, {Square::G1, Square::F3}, {Square::F1, Square::C4}}) {
    window.ChessBrd1->PlayerMove(from, to);
    WaitForReply(*window.ChessBrd1, true);
  }
  ok = Save(window, folder, "window-game.png") && ok;

  // Two people at the board: the quickest mate, black mating.
  window.NovoJogo1Click();
  window.Humano2Click();
  for (const auto& [from, to] : {std::pair{Square::F2, Square::F3},
                                 {Square::E7, Square::E5},
                                 {Square::G2, Square::G4},
                                 {Square::D8, Square::H4}}) {
    window.ChessBrd1->PlayerMove(from, to);
  }
  ok = Save(window, folder, "window-mate.png") && ok;

  window.frmSobre->show();
  ok = Save(*window.frmSobre, folder, "window-about.png") && ok;
  return ok ? 0 : 1;
}
