// The game library on a file of generated games (library_random_games): a plain read of the file,
// the import with the position index, the file's size, opening it, searches by position, the
// explorer and pages of the list. Wall-clock and processor times, the median of repeats for
// the short ones.
//
//   library_bench games.pgn [folder for the database files]

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

#include "Library.h"

namespace {

using library::TGameLibrary;

struct Cost {
  double WallMs = 0;
  double CpuMs = 0;  // of every thread of the process
};

Cost Measure(const std::function<void()>& work) {
  QElapsedTimer wall;
  const std::clock_t cpu = std::clock();
  wall.start();
  work();
  return {static_cast<double>(wall.nsecsElapsed()) / 1e6,
          1000.0 * static_cast<double>(std::clock() - cpu) / CLOCKS_PER_SEC};
}

double MedianMs(const std::function<void()>& work, int repeats = 21) {
  std::vector<double> times;
  for (int i = 0; i < repeats; ++i) times.push_back(Measure(work).WallMs);
  std::nth_element(times.begin(), times.begin() + repeats / 2, times.end());
  return times[static_cast<std::size_t>(repeats / 2)];
}

void Line(const char* what, const Cost& cost, double games) {
  std::printf("%-46s %9.0f ms wall %9.0f ms cpu %9.0f games/s\n", what, cost.WallMs, cost.CpuMs,
              games / (cost.WallMs / 1000.0));
}

/// The sizes of the file's tables and indexes, from SQLite's own page statistics.
void PrintSizes(const QString& path, int games) {
  const qint64 size = QFileInfo(path).size();
  std::printf("file %.1f MB, %.0f bytes a game\n", static_cast<double>(size) / 1e6,
              static_cast<double>(size) / games);
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("sizes"));
    db.setDatabaseName(path);
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    QSqlQuery query(db);
    if (db.open() &&
        query.exec(QStringLiteral("SELECT name, sum(pgsize) FROM dbstat GROUP BY name ORDER BY 2 DESC")))
      while (query.next())
        std::printf("  %-24s %9.0f bytes a game\n", qPrintable(query.value(0).toString()),
                    query.value(1).toDouble() / games);
  }
  QSqlDatabase::removeDatabase(QStringLiteral("sizes"));
}

library::PositionKey KeyAfter(const pgn::Game& game, std::size_t halfMoves) {
  return library::KeyOf(pgn::SetupAfter(game, halfMoves).Position);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: library_bench games.pgn [folder]\n");
    return 2;
  }
  QFile file(QString::fromLocal8Bit(argv[1]));
  if (!file.open(QIODevice::ReadOnly)) return 2;
  const std::string text = file.readAll().toStdString();
  QTemporaryDir temporary;
  const QString folder = argc > 2 ? QString::fromLocal8Bit(argv[2]) : temporary.path();
  const QString path = folder + QStringLiteral("/bench.sqlite");
  for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
    QFile::remove(path + suffix);

  pgn::FileResult read;
  const Cost plain = Measure([&] { read = pgn::ReadAll(text); });
  const int games = static_cast<int>(read.Games.size());
  std::printf("%d games, %.1f MB of PGN\n", games, static_cast<double>(text.size()) / 1e6);
  Line("plain read (pgn::ReadAll)", plain, games);

  library::ImportReport report;
  const Cost import = Measure([&] {
    TGameLibrary library(path);
    report = library.Import(text);
  });
  Line("import with the position index", import, games);
  std::printf("import / plain read: %.2f (wall)\n", import.WallMs / plain.WallMs);
  if (report.Imported != games)
    std::printf("imported only %d: %s\n", report.Imported, qPrintable(report.Error));
  PrintSizes(path, games);

  std::unique_ptr<TGameLibrary> opened;
  Line("opening the library (quick check)", Measure([&] { opened = std::make_unique<TGameLibrary>(path); }),
       games);
  TGameLibrary& library = *opened;

  const pgn::Game& sample = read.Games[read.Games.size() / 2];
  const struct {
    const char* Name;
    library::PositionKey Key;
  } positions[] = {
      {"the initial position", KeyAfter(sample, 0)},
      {"after 1. e4", library::KeyOf(pgn::SetupAfter(pgn::ReadAll("1. e4 *").Games.front(), 1).Position)},
      {"a middle-game position", KeyAfter(sample, 30)},
  };
  for (const auto& position : positions) {
    std::size_t found = 0;
    const double search = MedianMs([&] { found = library.GamesReaching(position.Key).size(); });
    std::printf("games reaching %-24s %8zu games %8.2f ms\n", position.Name, found, search);
    std::size_t moves = 0;
    const double explore = MedianMs([&] { moves = library.Explore(position.Key).size(); });
    std::printf("explorer at %-27s %8zu moves %8.2f ms\n", position.Name, moves, explore);
    library::Filter filter;
    filter.Position = position.Key;
    // A new position each time: the games found are put in the list's filter afresh.
    const double page = Measure([&] {
                          library.Count(filter);
                          library.Rows(filter, {library::Column::Date, true}, 0, 50);
                        }).WallMs;
    std::printf("list at %-31s count and first page %8.2f ms\n", position.Name, page);
  }

  library::Filter named;
  named.Text = "Silva";
  int count = 0;
  const double textPage = MedianMs([&] {
    count = library.Count(named);
    library.Rows(named, {library::Column::White, false}, 1000, 50);
  });
  std::printf("list by name (%d games), count and a page sorted by White at 1000: %.2f ms\n", count,
              textPage);
  const double datePage = MedianMs([&] {
    library.Rows(library::Filter{}, {library::Column::Date, true}, 50000, 50);
  });
  std::printf("list of all, a page sorted by date at 50000: %.2f ms\n", datePage);
  const double statistics = MedianMs([&] { library.Statistics(); }, 5);
  std::printf("statistics: %.2f ms\n", statistics);
  opened.reset();

  // The index of a second import is merged into the blocks the first one wrote.
  for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
    QFile::remove(path + suffix);
  const std::size_t half = text.find("[Event", text.size() / 2);
  {
    TGameLibrary halves(path);
    Line("import of the first half into an empty library",
         Measure([&] { halves.Import(std::string_view(text).substr(0, half)); }), games / 2.0);
    Line("import of the second half into the first",
         Measure([&] { halves.Import(std::string_view(text).substr(half)); }), games / 2.0);
    const std::size_t small = text.find("[Event", 700000);
    Line("1,000 or so games more into the whole",
         Measure([&] { halves.Import(std::string_view(text).substr(0, small)); }), 1000);
    Line("one game finished in the whole", Measure([&] { halves.Finish({}, sample); }), 1);
  }
  return 0;
}
