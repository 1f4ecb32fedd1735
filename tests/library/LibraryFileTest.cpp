// The library's file against what can go wrong with it: damaged or foreign files put aside, a
// newer schema left untouched, an import cancelled, failing or killed halfway, and two writers
// at once.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
#include <csignal>
#include <thread>

#include "LibraryTestSupport.h"
#include "RowName.h"

namespace {

using library::GameId;
using library::ImportOutcome;
using library::OpenOutcome;

/// Runs statements on the file through a connection of its own, as another program would.
void OnFile(const QString& path, const std::vector<QString>& statements) {
  {
    // A named connection stays apart from the default one. The inner block matters: db and query
    // must be gone before removeDatabase, or Qt reports the connection as still in use.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
    db.setDatabaseName(path);
    ASSERT_TRUE(db.open());
    QSqlQuery query(db);
    // An expectation, not an assertion, so the remaining statements still run after one fails and
    // the failing statement is printed.
    for (const QString& statement : statements) EXPECT_TRUE(query.exec(statement)) << statement.toStdString();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("other"));
}

// A file that cannot be opened gives an empty array, just like an empty file. Comparisons of a
// "-wal" log therefore also hold when there is no log on either side.
QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Builds PGN text of equal three-ply games that all end at 1. e4 e5 2. Nf3. failingAt counts from
// 1 and names that game's White "Falha"; the default -1 matches no game.
std::string Games(int count, int failingAt = -1) {
  std::string text;
  for (int i = 1; i <= count; ++i)
    text +=
        "[White \"" + std::string(i == failingAt ? "Falha" : "Jogador") + "\"]\n\n1. e4 e5 2. Nf3 1-0\n\n";
  return text;
}

struct DamageRow {
  std::string name;
  // Runs on the path between Reopen() and the next use of Library(), so the library meets the
  // damage when it opens the file.
  std::function<void(const QString& path)> damage;
};
void PrintTo(const DamageRow& row, std::ostream* out) { *out << row.name; }

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one from LibraryFixture.
class DamagedFileTest : public LibraryFixture, public ::testing::WithParamInterface<DamageRow> {};

TEST_P(DamagedFileTest, IsMovedAsideAndANewLibraryWorks) {
  Add("1. e4 e5 1-0");
  Reopen();
  GetParam().damage(Path());
  // Both files are read before Library() is called, because opening moves them away and puts a new
  // library at the same path.
  const QByteArray damaged = Bytes(Path()), log = Bytes(Path() + QStringLiteral("-wal"));

  const library::OpenReport& report = Library().Report();
  ASSERT_EQ(report.Outcome, OpenOutcome::MovedAside) << report.Error.toStdString();
  // Only the beginning of the new name is fixed; whatever follows the last hyphen is left open.
  EXPECT_TRUE(report.MovedTo.startsWith(Path() + QStringLiteral(".danificado-")))
      << report.MovedTo.toStdString();
  EXPECT_EQ(Bytes(report.MovedTo), damaged);
  EXPECT_EQ(Bytes(report.MovedTo + QStringLiteral("-wal")), log) << "the log goes with its file";
  EXPECT_EQ(Library().Count({}), 0);
  // The new library has to take a game, index its position and, after Reopen(), open as an
  // ordinary file with that one game in it.
  const GameId id = Add("1. d4 d5 0-1");
  EXPECT_EQ(Library().GamesReaching(KeyAfter("1. d4 d5")), std::vector<GameId>{id});
  Reopen();
  EXPECT_EQ(Library().Report().Outcome, OpenOutcome::Opened);
  EXPECT_EQ(Library().Count({}), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedFileTest,
    ::testing::Values(DamageRow{"not_a_database",
                                [](const QString& path) {
                                  QFile file(path);
                                  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
                                  // 5000 equal bytes carry no SQLite header, so the file cannot be
                                  // read as a database at all.
                                  file.write(QByteArray(5000, 'x'));
                                }},
                      DamageRow{"not_a_database_with_a_log",
                                [](const QString& path) {
                                  // The log is filled too, so the comparison of the moved "-wal"
                                  // file has real bytes to work on.
                                  for (const QString& name : {path, path + QStringLiteral("-wal")}) {
                                    QFile file(name);
                                    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
                                    file.write(QByteArray(5000, 'y'));
                                  }
                                }},
                      DamageRow{"pages_overwritten",
                                [](const QString& path) {
                                  QFile file(path);
                                  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
                                  // Makes sure that more than 8192 bytes remain after the part
                                  // that is kept, so the overwriting reaches real content.
                                  ASSERT_GT(file.size(), 8192 * 2);
                                  file.seek(8192);  // the second page on: the schema's header survives
                                  // Writes as many bytes as were there, so the length does not
                                  // change. A file of 40960 bytes gets 32768 new ones after the
                                  // first 8192.
                                  file.write(QByteArray(static_cast<int>(file.size()) - 8192, '\xA5'));
                                }},
                      DamageRow{"another_programs_database",
                                [](const QString& path) {
                                  // With the old file removed, SQLite creates a new one on
                                  // opening. The result is a sound database that merely lacks the
                                  // library's own tables.
                                  QFile::remove(path);
                                  OnFile(path, {QStringLiteral("CREATE TABLE contacts (name TEXT)"),
                                                QStringLiteral("INSERT INTO contacts VALUES ('Ana')")});
                                }}),
    RowName());

TEST_F(LibraryFixture, FileOfANewerSchemaIsOpenedReadOnlyAndLeftAsItWas) {
  const GameId id = Add("1. e4 e5 1-0");
  Reopen();
  // Changes only the version number, so the game added above is still there to be read.
  OnFile(Path(), {QStringLiteral("PRAGMA user_version = 99")});
  const QByteArray before = Bytes(Path());

  EXPECT_EQ(Library().Report().Outcome, OpenOutcome::NewerSchema);
  EXPECT_FALSE(Library().Writable());
  EXPECT_FALSE(Library().Finish({}, GameFrom("1. d4 *")));
  EXPECT_FALSE(Library().Delete({id}));
  EXPECT_EQ(Library().Import(Games(3)).Outcome, ImportOutcome::Failed);
  EXPECT_EQ(Library().Count({}), 1) << "what it can read is still shown";
  // Closes the library before the comparison, so that anything written on closing would show up as
  // well.
  Reopen();
  EXPECT_EQ(Bytes(Path()), before);
}

struct InterruptionRow {
  std::string name;
  ImportOutcome outcome;
  // Does the import its own way and returns the report whose Outcome is compared with the row's.
  std::function<library::ImportReport(library::TGameLibrary& library, const QString& path)> import;
};
void PrintTo(const InterruptionRow& row, std::ostream* out) { *out << row.name; }

class InterruptedImportTest : public LibraryFixture, public ::testing::WithParamInterface<InterruptionRow> {};

TEST_P(InterruptedImportTest, LeavesTheLibraryAsItWas) {
  // A braced list is evaluated from left to right, so the ids stand in the order the games were
  // added.
  const std::vector<GameId> before = {Add("1. e4 e5 2. Nf3 0-1"), Add("1. e4 c5 1-0")};
  EXPECT_EQ(GetParam().import(Library(), Path()).Outcome, GetParam().outcome);
  // The first pass looks through the library that saw the interruption, the second through one
  // opened again, which shows what really reached the file.
  for (const bool reopened : {false, true}) {
    if (reopened) Reopen();
    EXPECT_EQ(Library().Count({}), 2);
    EXPECT_EQ(Library().GamesReaching(KeyAfter("1. e4 e5 2. Nf3")), std::vector<GameId>{before[0]});
    EXPECT_EQ(Library().GamesReaching(KeyAfter("")), before);
  }
  EXPECT_EQ(Library().Import(Games(600)).Imported, 600) << "the library still works";
  // The 600 imported games and before[0] reach this position; before[1] answered 1. e4 with c5.
  // That makes 601.
  EXPECT_EQ(Library().GamesReaching(KeyAfter("1. e4 e5 2. Nf3")).size(), 601u);
}

INSTANTIATE_TEST_SUITE_P(
    Interruptions, InterruptedImportTest,
    ::testing::Values(InterruptionRow{"cancelled", ImportOutcome::Cancelled,
                                      [](library::TGameLibrary& library, const QString&) {
                                        // Returning false from the progress function cancels the
                                        // import, here at the first call with 300 or more games
                                        // done.
                                        return library.Import(Games(600),
                                                              [](int done, int) { return done < 300; });
                                      }},
                      InterruptionRow{
                          "write_fails_halfway", ImportOutcome::Failed,
                          [](library::TGameLibrary& library, const QString& path) {
                            // The trigger makes SQLite refuse a game whose White is "Falha".
                            // Games(600, 400) puts that name in game 400, so 399 good games come
                            // before the failure and must not stay.
                            OnFile(path, {QStringLiteral(
                                             "CREATE TRIGGER refuse BEFORE INSERT ON games WHEN "
                                             "NEW.white = 'Falha' BEGIN SELECT RAISE(ABORT, 'falha'); END")});
                            library::ImportReport report = library.Import(Games(600, 400));
                            // Taken out again so that the file's schema is as it was before the
                            // row ran.
                            OnFile(path, {QStringLiteral("DROP TRIGGER refuse")});
                            return report;
                          }},
                      InterruptionRow{"process_killed_halfway", ImportOutcome::Failed,
                                      [](library::TGameLibrary&, const QString& path) {
                                        const pid_t child = fork();
                                        if (child == 0) {
                                          // The child opens the file itself, since a SQLite
                                          // connection must not be carried across a fork.
                                          library::TGameLibrary own(path);
                                          own.Import(Games(600), [](int done, int) {
                                            // SIGKILL cannot be caught, so no destructor or
                                            // rollback runs and the import stops as it would in a
                                            // crash.
                                            if (done >= 300) std::raise(SIGKILL);
                                            return true;
                                          });
                                          // Reached only if the kill did not happen. It ends the
                                          // child without returning into the test runner, and the
                                          // parent's check of the signal then fails.
                                          _exit(0);
                                        }
                                        int status = 0;
                                        waitpid(child, &status, 0);
                                        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
                                        // The parent has no report from the child, so the row's
                                        // Failed is compared with the Outcome of a default
                                        // ImportReport.
                                        return library::ImportReport{};
                                      }}),
    RowName());

TEST_F(LibraryFixture, TwoWritersAtOnceLoseNothing) {
  Library();  // the file made before the writers start
  // Each writer keeps its game in progress, then finishes it: a transaction that reads before
  // it writes, while the other one writes.
  const auto write = [this](const QString& session, int games) {
    // Each thread needs a library of its own, because a Qt database connection may be used only in
    // the thread that created it.
    library::TGameLibrary own(Path());
    for (int i = 0; i < games; ++i) {
      EXPECT_TRUE(own.KeepInProgress(session, GameFrom("1. e4 e5 *"))) << own.LastError().toStdString();
      EXPECT_TRUE(own.Finish(session, GameFrom("1. e4 e5 2. Nf3 1-0"))) << own.LastError().toStdString();
    }
    EXPECT_EQ(own.Import(Games(300)).Imported, 300);
  };
  std::thread first(write, QStringLiteral("janela-1"), 40), second(write, QStringLiteral("janela-2"), 60);
  first.join();
  second.join();
  // The writers finish 40 and 60 games and import 300 each: 100 + 600 = 700, all of them passing
  // through 1. e4 e5 2. Nf3.
  EXPECT_EQ(Library().Count({}), 700);
  EXPECT_EQ(Library().GamesReaching(KeyAfter("1. e4 e5 2. Nf3")).size(), 700u);
}

// A file of zero length counts as a new library, not as a damaged one, so the outcome is Created
// and nothing is moved aside.
TEST_F(LibraryFixture, EmptyFileBecomesANewLibrary) {
  QFile file(Path());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  EXPECT_EQ(Library().Report().Outcome, OpenOutcome::Created);
  EXPECT_TRUE(Library().Writable());
}

}  // namespace
