// The window's resident memory over long varied use (run by hand: bench_memory [rounds]).
// Each round plays a short game against the computer and uses what a player uses around it:
// a hint, the analysis panel on and off, a review of the game, take-backs, the position editor
// and the window at several sizes. The resident size is printed after the first round and after
// every round, so a size that keeps rising shows.

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdio>
#include <fstream>
#include <string>

#include "ChessBrd.h"
#include "DesktopServices.h"
#include "Prin.h"
#include "ReviewWindow.h"
#include "SilentPlayers.h"

namespace {

long ResidentKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word)
    if (word == "VmRSS:") {
      long kilobytes = 0;
      status >> kilobytes;
      return kilobytes;
    }
  return 0;
}

void RunFor(int ms) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

/// Lets the window run until the computer has answered (bounded).
void WaitForWhite(const TChessBrd& board) {
  QElapsedTimer timer;
  timer.start();
  while (!board.WhiteToMove() && timer.elapsed() < 20000)
    QApplication::processEvents(QEventLoop::AllEvents, 20);
}

void Round(TfrmPrin& window, int round) {
  static const std::array<const char*, 6> kWhiteMoves = {"e2e4", "g1f3", "f1c4", "b1c3", "d2d3", "c1g5"};
  static const std::array<QSize, 4> kSizes = {QSize(633, 407), QSize(1200, 800), QSize(1900, 1000),
                                              QSize(900, 600)};
  window.NovoJogo1->trigger();
  for (const char* move : kWhiteMoves) {
    if (!window.PlayTypedMove(QString::fromLatin1(move))) break;
    WaitForWhite(*window.ChessBrd1);
  }
  window.HintAction->trigger();
  RunFor(1500);
  window.ShowAnalysisAction->trigger();
  RunFor(1500);
  window.ShowAnalysisAction->trigger();
  window.ReviewAction->trigger();
  RunFor(3000);
  if (window.ReviewWindow != nullptr) window.ReviewWindow->close();
  window.DesfazerLance1->trigger();
  window.DesfazerLance1->trigger();
  QTimer::singleShot(500, [] {
    if (QWidget* editor = QApplication::activeModalWidget()) editor->close();
  });
  window.EditarPosicao1->trigger();
  window.resize(kSizes[static_cast<std::size_t>(round) % kSizes.size()]);
  RunFor(500);
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QStandardPaths::setTestModeEnabled(true);  // the player's own settings stay untouched
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
  TSilence silence;
  TNoMusic music;
  TDesktopServices services(silence, music);
  TfrmPrin window(services.Services());
  window.show();
  RunFor(3000);
  std::printf("at start: %ld kB\n", ResidentKilobytes());
  long afterFirst = 0;
  for (int round = 1; round <= rounds; ++round) {
    Round(window, round);
    const long now = ResidentKilobytes();
    if (round == 1) afterFirst = now;
    std::printf("after round %d: %ld kB (%+ld kB since the first)\n", round, now, now - afterFirst);
    std::fflush(stdout);
  }
  return 0;
}
