// The game library on a file of generated games (library_random_games): a plain read of the file,
// the import with the position index, the file's size, opening it, searches by position, the
// explorer and pages of the list. Wall-clock and processor times, the median of repeats for
// the short ones.
//
//   library_bench games.pgn [folder for the database files] [--strategies]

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

// The processor time is summed over the threads, so it can exceed the wall time: 900 ms of
// processor in 300 ms of wall time means about three threads were busy.
Cost Measure(const std::function<void()>& work) {
  QElapsedTimer wall;
  const std::clock_t cpu = std::clock();
  wall.start();
  work();
  return {static_cast<double>(wall.nsecsElapsed()) / 1e6,
          1000.0 * static_cast<double>(std::clock() - cpu) / CLOCKS_PER_SEC};
}

/// The median wall-clock and processor times of repeated runs.
Cost Median(const std::function<void()>& work, int repeats = 21) {
  std::vector<Cost> costs;
  for (int i = 0; i < repeats; ++i) costs.push_back(Measure(work));
  // Each time is ranked on its own, so the two medians may come from different runs. With 21
  // repeats the element at index 10 is taken, with ten values on either side; at least one repeat
  // is needed.
  const auto middle = [&](double Cost::*part) {
    std::vector<double> times;
    for (const Cost& cost : costs) times.push_back(cost.*part);
    std::nth_element(times.begin(), times.begin() + repeats / 2, times.end());
    return times[static_cast<std::size_t>(repeats / 2)];
  };
  return {middle(&Cost::WallMs), middle(&Cost::CpuMs)};
}

// The rate comes from the wall time: 100,000 games in 20,000 ms print as 5,000 games/s. The count
// is a double because half of an odd number of games is passed too.
void Line(const char* what, const Cost& cost, double games) {
  std::printf("%-46s %9.0f ms wall %9.0f ms cpu %9.0f games/s\n", what, cost.WallMs, cost.CpuMs,
              games / (cost.WallMs / 1000.0));
}

void Quick(const std::string& what, const Cost& cost) {
  std::printf("%-66s %8.2f ms wall %8.2f ms cpu\n", what.c_str(), cost.WallMs, cost.CpuMs);
}

/// The sizes of the file's tables and indexes, from SQLite's own page statistics.
void PrintSizes(const QString& path, int games) {
  // Only the main database file is counted, not a write-ahead log beside it, so the library that
  // wrote it should be closed first.
  const qint64 size = QFileInfo(path).size();
  std::printf("file %.1f MB, %.0f bytes a game\n", static_cast<double>(size) / 1e6,
              static_cast<double>(size) / games);
  {
    // The inner block destroys the query and the connection object before removeDatabase is
    // called; Qt warns that the connection is still in use otherwise.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("sizes"));
    db.setDatabaseName(path);
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    QSqlQuery query(db);
    // The dbstat table exists only in SQLite builds that enable it. Where it is absent the query
    // fails and just the total above is printed.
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

// In WAL mode SQLite keeps two companion files beside the database, and a log left behind must not
// meet a new database of the same name. Removing a file that does not exist merely returns false.
// Close every connection to the path before calling this.
void RemoveDatabase(const QString& path) {
  for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
    QFile::remove(path + suffix);
}

/// The index written in other ways, for the record of why it is kept in blocks: a row a
/// position in a table without row ids (its entries in order, or as the games come), and a
/// plain table indexed once filled. Each in a new file with the library's settings.
void CompareIndexStrategies(const std::vector<pgn::Game>& games, const QString& path) {
  // The entries of all games are gathered before any timing, so the strategies compare writing
  // alone. Games are numbered from 1 in the order of the file.
  std::vector<library::IndexEntry> entries;
  for (std::size_t g = 0; g < games.size(); ++g) {
    const std::vector<library::IndexEntry> own =
        library::EntriesOf(library::ReplayOf(games[g]), games[g].Moves, static_cast<std::uint32_t>(g + 1),
                           library::ResultOf(games[g].Result), {});
    entries.insert(entries.end(), own.begin(), own.end());
  }
  std::vector<library::IndexEntry> sorted = entries;
  std::sort(sorted.begin(), sorted.end(), library::Before);
  std::printf("%zu index entries\n", entries.size());

  // Runs one strategy in a fresh file: the statements in `before` create the tables untimed, then
  // `write` and the statements in `after` are timed together, so an index built at the end counts
  // towards its strategy.
  const auto strategy = [&](const char* name, const std::vector<QString>& before,
                            const std::function<void(QSqlDatabase&)>& write,
                            const std::vector<QString>& after) {
    RemoveDatabase(path);
    {
      QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("strategy"));
      db.setDatabaseName(path);
      db.open();
      QSqlQuery query(db);
      // The page size has to come first: SQLite cannot change it once the database is in WAL mode.
      for (const char* pragma :
           {"PRAGMA page_size = 8192", "PRAGMA journal_mode = WAL", "PRAGMA synchronous = NORMAL"})
        query.exec(QString::fromLatin1(pragma));
      for (const QString& statement : before) query.exec(statement);
      Line(name, Measure([&] {
             // One transaction covers all the rows. Without it each insert would commit by itself,
             // and the commits would swamp the cost being compared.
             query.exec(QStringLiteral("BEGIN"));
             write(db);
             for (const QString& statement : after) query.exec(statement);
             query.exec(QStringLiteral("COMMIT"));
           }),
           static_cast<double>(games.size()));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("strategy"));
    // Read after the connection has closed, when SQLite has moved the log's contents into the main
    // file.
    std::printf("  %.0f bytes a game\n",
                static_cast<double>(QFileInfo(path).size()) / static_cast<double>(games.size()));
  };
  // The returned writer holds a reference to the list, not a copy, so the list must outlive the
  // call to `strategy`; a temporary would dangle.
  const auto rows = [](const std::vector<library::IndexEntry>& list) {
    return [&list](QSqlDatabase& db) {
      QSqlQuery insert(db);
      insert.prepare(QStringLiteral("INSERT INTO positions VALUES (?, ?, ?)"));
      for (const library::IndexEntry& entry : list) {
        insert.bindValue(0, static_cast<qint64>(entry.Key));
        insert.bindValue(1, entry.Game);
        insert.bindValue(2, entry.Data);
        insert.exec();
      }
    };
  };
  // Without row ids the table itself is a tree ordered by key and game. Sorted entries are
  // appended at its end, while unsorted ones land all over it, which is why both orders are tried.
  const QString rowTable = QStringLiteral(
      "CREATE TABLE positions (key INTEGER, game INTEGER, data INTEGER, PRIMARY KEY (key, game)) WITHOUT "
      "ROWID");
  strategy("rows without row ids, entries in order", {rowTable}, rows(sorted), {});
  strategy("rows without row ids, entries as they come", {rowTable}, rows(entries), {});
  strategy("a plain table, indexed once filled",
           {QStringLiteral("CREATE TABLE positions (key INTEGER, game INTEGER, data INTEGER)")},
           rows(entries), {QStringLiteral("CREATE INDEX positions_key ON positions (key, game)")});
  strategy("blocks of entries (the library's)",
           {QStringLiteral(
               "CREATE TABLE blocks (id INTEGER PRIMARY KEY, key INTEGER, game INTEGER, entries BLOB)")},
           [&](QSqlDatabase& db) {
             // This sort is inside the timed work, unlike the one that prepared `sorted` for the
             // first strategy.
             std::vector<library::IndexEntry> inOrder = entries;
             std::sort(inOrder.begin(), inOrder.end(), library::Before);
             QSqlQuery insert(db);
             insert.prepare(QStringLiteral("INSERT INTO blocks (key, game, entries) VALUES (?, ?, ?)"));
             for (const library::EncodedBlock& block : library::EncodeBlocks(inOrder)) {
               // `First` is the index in `inOrder` of the block's first entry, whose key and game
               // are stored as the start of the block. The vector must therefore stay in the order
               // that was encoded.
               insert.bindValue(0, static_cast<qint64>(inOrder[block.First].Key));
               insert.bindValue(1, inOrder[block.First].Game);
               insert.bindValue(2, QByteArray::fromStdString(block.Blob));
               insert.exec();
             }
           },
           {QStringLiteral("CREATE UNIQUE INDEX blocks_start ON blocks (key, game)")});
  RemoveDatabase(path);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  const QStringList arguments = application.arguments();
  if (arguments.size() < 2) {
    std::fprintf(stderr, "usage: library_bench games.pgn [folder] [--strategies]\n");
    return 2;
  }
  QFile file(arguments[1]);
  if (!file.open(QIODevice::ReadOnly)) return 2;
  // The whole file is in memory before any timing starts, so reading it from disk is in neither
  // the plain read nor the import.
  const std::string text = file.readAll().toStdString();
  QTemporaryDir temporary;
  // The folder may be left out even when --strategies is given, since an argument starting with
  // two dashes is not taken for one. The temporary folder is deleted with its object at the end of
  // main.
  const QString folder =
      arguments.size() > 2 && !arguments[2].startsWith(QLatin1String("--")) ? arguments[2] : temporary.path();
  const QString path = folder + QStringLiteral("/bench.sqlite");
  RemoveDatabase(path);

  pgn::FileResult read;
  const Cost plain = Measure([&] { read = pgn::ReadAll(text); });
  const int games = static_cast<int>(read.Games.size());
  std::printf("%d games, %.1f MB of PGN\n", games, static_cast<double>(text.size()) / 1e6);
  // Later figures divide by the number of games, so an empty result ends the run here.
  if (games == 0) return 1;
  Line("plain read (pgn::ReadAll)", plain, games);

  library::ImportReport report;
  // The library lives inside the timed function, so opening and closing it are part of the
  // import's cost, and the file is closed before its size is taken.
  const Cost import = Measure([&] {
    TGameLibrary library(path);
    report = library.Import(text);
  });
  Line("import with the position index", import, games);
  std::printf("import / plain read: %.2f wall, %.2f cpu\n", import.WallMs / plain.WallMs,
              import.CpuMs / plain.CpuMs);
  if (report.Imported != games)
    std::printf("imported only %d: %s\n", report.Imported, qPrintable(report.Error));
  PrintSizes(path, games);

  // Held by pointer so that it can be closed before the file is deleted further down; the
  // reference `library` must not be used after that.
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
    std::size_t found = 0, moves = 0;
    // The search runs in a statement of its own so that `found` is set before the label below is
    // built from it.
    const Cost search = Median([&] { found = library.GamesReaching(position.Key).size(); });
    Quick("games reaching " + std::string(position.Name) + " (" + std::to_string(found) + ")", search);
    const Cost explore = Median([&] { moves = library.Explore(position.Key).size(); });
    Quick("explorer at " + std::string(position.Name) + " (" + std::to_string(moves) + " moves)", explore);
    library::Filter filter;
    filter.Position = position.Key;
    // Measured once: the first page of a new position puts its games in the list's filter.
    Quick("list at " + std::string(position.Name) + ": count and first page by date", Measure([&] {
            library.Count(filter);
            library.Rows(filter, {library::Column::Date, true}, 0, 50);
          }));
  }
  library::Filter named;
  named.Text = "Silva";
  Quick("list of a player: count and the page at 1000 by White", Median([&] {
          library.Count(named);
          library.Rows(named, {library::Column::White, false}, 1000, 50);
        }));
  // The page starts at row 50,000, so the file needs more games than that for any rows to come
  // back.
  Quick("list of all: the page at 50000 by date", Median([&] {
          library.Rows({}, {library::Column::Date, true}, 50000, 50);
        }));
  Quick("statistics", Median([&] { library.Statistics(); }, 5));
  opened.reset();

  // A second import's entries go into the blocks the first one wrote.
  RemoveDatabase(path);
  // Cutting at the next Event tag after the middle keeps a game from being split between the two
  // halves.
  const std::size_t half = text.find("[Event", text.size() / 2);
  // A thousand games are estimated from the average size: in 60 MB with 100,000 games the search
  // starts at byte 600,000. The part holds about 1,000 games, not exactly that many.
  const std::size_t thousand = text.find("[Event", 1000 * text.size() / static_cast<std::size_t>(games));
  {
    // The four measurements share one library and depend on their order, each adding to what the
    // earlier ones left in it.
    TGameLibrary halves(path);
    Line("import of the first half into an empty library",
         Measure([&] { halves.Import(std::string_view(text).substr(0, half)); }), games / 2.0);
    Line("import of the second half into the first",
         Measure([&] { halves.Import(std::string_view(text).substr(half)); }), games / 2.0);
    Line("import of 1,000 games more into the whole",
         Measure([&] { halves.Import(std::string_view(text).substr(0, thousand)); }), 1000);
    Line("one game finished in the whole", Measure([&] { halves.Finish({}, sample); }), 1);
  }
  RemoveDatabase(path);
  // Comes last because it reuses the same path, deleting whatever database is there before each
  // strategy.
  if (arguments.contains(QStringLiteral("--strategies"))) CompareIndexStrategies(read.Games, path);
  return 0;
}
