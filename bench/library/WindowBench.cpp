// The time "Minhas Partidas" takes to open on a library file (one library_bench leaves in its
// folder, or any other): opening the file, then building and showing the window until its first
// rows are on the screen; the median of repeats. A PGN file is first imported into a library of
// its own (not timed).
//
//   QT_QPA_PLATFORM=offscreen library_window_bench partidas.sqlite|games.pgn

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "Library.h"
#include "LibraryModel.h"
#include "LibraryWindow.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const QStringList arguments = application.arguments();
  if (arguments.size() < 2) {
    std::fprintf(stderr, "usage: library_window_bench partidas.sqlite\n");
    return 2;
  }
  QTemporaryDir folder;
  QString path = arguments[1];
  if (path.endsWith(QLatin1String(".pgn"))) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return 2;
    path = folder.filePath(QStringLiteral("partidas.sqlite"));
    library::TGameLibrary(path).Import(file.readAll().toStdString());
  }
  QElapsedTimer timer;
  timer.start();
  library::TGameLibrary games(path);
  std::printf("%-40s %8.1f ms\n", "opening the library file",
              static_cast<double>(timer.nsecsElapsed()) / 1e6);
  if (games.Report().Outcome != library::OpenOutcome::Opened) return 1;
  std::vector<double> times;
  int total = 0, read = 0;
  for (int i = 0; i < 11; ++i) {
    timer.restart();
    auto window = std::make_unique<TLibraryWindow>(games, TLibraryWindow::Hooks{}, nullptr);
    window->show();
    QApplication::processEvents();
    times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    total = window->Model()->Total();
    read = window->Model()->rowCount();
  }
  std::nth_element(times.begin(), times.begin() + 5, times.end());
  std::printf("%-40s %8.1f ms (%d games, %d rows read)\n", "the window built and shown (median)", times[5],
              total, read);
  return 0;
}
