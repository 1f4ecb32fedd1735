// Figures of the thinking thread, on a real board (offscreen):
//  - the CPU time the whole process uses over 2 seconds while idle, with the computer playing
//    black and white to move (the thread should be parked, costing nothing);
//  - how long StopThinking takes during a depth-8 search of a middlegame position, median
//    and worst of several stops at varied moments of the search.
// Run: bench_thread [stops]  (QT_QPA_PLATFORM=offscreen is set when unset)

#include <time.h>

#include <QApplication>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "ChessBrd.h"

namespace {

constexpr int kIdleMs = 2000;
constexpr int kDefaultStops = 21;

// Italian game after 1. e4 e5 2. Nf3 Nc6 3. Bc4 Bc5 4. d3 Nf6 5. Nc3 O-O 6. O-O: white to move.
constexpr const char* kMiddlegame =
    "r bq rk "
    "pppp ppp"
    "  n  n  "
    "  b p   "
    "  B P   "
    "  NP N  "
    "PPP  PPP"
    "R BQ RK ";

double ProcessCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void MeasureIdle() {
  QWidget window;
  TChessBrd board(&window);
  board.SetComputerPlaysBlack(true);
  board.StartThinking();
  QTest::qWait(100);  // let the thread find that it is not its turn
  // The application's own message loop, as in the program (a test wait would poll).
  QEventLoop loop;
  QTimer::singleShot(kIdleMs, &loop, &QEventLoop::quit);
  const double before = ProcessCpuMs();
  loop.exec();
  std::printf("idle: %.1f ms of CPU time in %d ms (computer plays black, white to move)\n",
              ProcessCpuMs() - before, kIdleMs);
}

void MeasureStops(int stops) {
  QWidget window;
  TChessBrd board(&window);
  board.SetAnimateMoves(false);
  board.SetPosition(kMiddlegame);
  board.SetCastlingAllowed(CastleSet());
  board.SetSearchDepth(8);
  std::mt19937 random(7);
  std::vector<double> latencies;
  for (int i = 0; i < stops; ++i) {
    board.SetComputerPlaysWhite(true);  // stop, store, start: a fresh search of the same position
    if (!QTest::qWaitFor([&] { return board.Thinking(); }, 60000)) continue;
    QTest::qWait(20 + static_cast<int>(random() % 200));  // somewhere inside the search
    if (!board.Thinking()) continue;                      // the search ended first: no stop to time
    const auto start = std::chrono::steady_clock::now();
    board.StopThinking();
    latencies.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  if (latencies.empty()) return;
  std::sort(latencies.begin(), latencies.end());
  std::printf("StopThinking during a depth-8 middlegame search: median %.3f ms, worst %.3f ms (%zu stops)\n",
              latencies[latencies.size() / 2], latencies.back(), latencies.size());
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  MeasureIdle();
  MeasureStops(argc > 1 ? std::max(1, std::atoi(argv[1])) : kDefaultStops);
  return 0;
}
