// "Minhas Partidas" on the window: the games played kept by themselves however they end, the
// unfinished game offered back at the next start, the list read as it is shown, its filters,
// taking games out and back, importing, and the explorer beside the board.
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <set>

#include "AppTestSupport.h"
#include "ExplorerPanel.h"
#include "Library.h"
#include "LibraryModel.h"
#include "LibraryWindow.h"
#include "RecordedGame.h"
#include "WindowSteps.h"

namespace {

using namespace std::chrono_literals;

constexpr int kWaitMs = 60000;  // a bound for a broken build, not a speed demand

// Gives every test its own library file in a temporary folder. The tests reach the games two ways:
// straight through Games() to check what is stored, and through the library window to check what
// is shown.
class LibraryWindowTest : public AppTest {
 protected:
  // The path has to be set before AppTest::SetUp(), because a window already stands when that
  // returns. A failed assertion here keeps the test body from running.
  void SetUp() override {
    ASSERT_TRUE(Folder.isValid());
    LibraryPath = Folder.filePath(QStringLiteral("partidas.sqlite"));
    AppTest::SetUp();
  }

  // Asks the current Window at each call, so after BuildWindow() the new window's library is the
  // one reached. EXPECT is used because ASSERT only compiles in a function that returns void.
  library::TGameLibrary& Games() {
    library::TGameLibrary* games = Window->GameLibrary();
    EXPECT_NE(games, nullptr);
    return *games;
  }
  // Reads the library itself, so the tests about keeping games need not open the list window.
  std::vector<library::GameRow> Listed() { return Games().Rows({}, {}, 0, 1000); }

  /// Moves in coordinates ("e2e4"), each played as typed by the human to move.
  void Play(std::initializer_list<const char*> moves) {
    // A refused move ends this helper only: the rest of `moves` is not played, but the calling
    // test goes on with its next statement.
    for (const char* move : moves) ASSERT_TRUE(Window->PlayTypedMove(QString::fromLatin1(move))) << move;
  }

  /// Answers the next message box with `button` as soon as it is up, keeping its question.
  void Answer(QMessageBox::StandardButton button) {
    // Call this before the step that raises the box. A modal box runs its own event loop and the
    // step does not return until it closes, so only a timer already running can press the button.
    // The poll ends when it finds a box, so one must be on its way.
    auto* poll = new QTimer(qApp);
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [this, poll, button] {
      // The cast gives null both when nothing modal is up and when the modal widget is no message
      // box; either way the next tick looks again.
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      // Stopped before the click, so one call answers one box even if the click leads to another.
      // deleteLater() is needed because the timer is still emitting the signal that runs this
      // code.
      poll->stop();
      poll->deleteLater();
      // Read before the click, which closes the box. `button` must be one the box offers, since
      // button() returns null for any other.
      Asked << box->text();
      box->button(button)->click();
      // The window comes back to the front, as when the user clicks it.
      QTimer::singleShot(0, [this] {
        // This runs from the event loop after the click, and by then a test may have reset Window.
        if (Window) QApplication::setActiveWindow(Window.get());
      });
    });
    poll->start();
  }

  /// Adds finished games given as PGN text, in one import.
  void Import(const std::string& text) {
    // A game with a mistake in it counts as refused and fails the test here, so later counts can
    // rely on every game given.
    const library::ImportReport report = Games().Import(text);
    ASSERT_EQ(report.Outcome, library::ImportOutcome::Done) << report.Error.toStdString();
    ASSERT_TRUE(report.Refused.empty());
  }

  // The pointer stays usable after the list window is closed; the deletion test closes it and then
  // goes on asking it.
  TLibraryWindow* OpenLibraryWindow() {
    Window->LibraryAction->trigger();
    EXPECT_NE(Window->LibraryWindow, nullptr);
    return Window->LibraryWindow;
  }

  // Questions in the order they were answered. The restart tests also wait for it to fill, as the
  // sign that the offer has come up.
  QStringList Asked;
  // Outlives the windows a test builds one after another, so a rebuilt window finds the same
  // library file, as a second run of the program would.
  QTemporaryDir Folder;
};

// ---- Keeping the games played ---------------------------------------------------------------

enum class Act : std::uint8_t { None, WaitForFlag, Resign, OfferDraw, NewGame };

// One way for a game to end: `moves` are played first, then `act` is done. Act::None is for games
// that the last move itself ends.
struct EndingRow {
  // Also the test's name in the suite, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  std::vector<const char*> moves;
  Act act;
  library::Result result;
  library::Ending ending;
};

// GoogleTest finds this by the argument's type, so it must stay in the namespace of EndingRow.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const EndingRow& row, std::ostream* out) { *out << row.name; }

class KeptEndings : public LibraryWindowTest, public ::testing::WithParamInterface<EndingRow> {};

// Two humans play on a clock of ten seconds; the game ends on the board, off it, or is left for
// a new one, and then stands in the list once with its moves, result and ending.
TEST_P(KeptEndings, GameEndedAnyWayIsListedWithItsMovesAndResult) {
  const EndingRow& row = GetParam();
  // With both sides human, the moves of both colours can be typed and the computer does not
  // answer.
  TwoPlayers();
  Window->SetTimeControl(chessclock::SuddenDeath(10s, 0s));
  for (const char* move : row.moves) ASSERT_TRUE(Window->PlayTypedMove(QString::fromLatin1(move))) << move;
  // Taken before the act, because a new game clears the moves from the board.
  const std::vector<rules::Move> played = pgn::RecordedGame(*Board).Moves;
  // With Act::None the last move has already ended the game, so it may be listed by now and the
  // check does not apply.
  if (row.act != Act::None) {
    EXPECT_TRUE(Listed().empty()) << "a game going on is not in the list yet";
  }
  switch (row.act) {
    case Act::WaitForFlag:
      // Moves the test's own clock past the ten seconds, so the flag falls without a real wait.
      // The window notices it from its event loop, hence the wait for the board to be held.
      Ticks += 11s;
      ASSERT_TRUE(QTest::qWaitFor([this] { return Board->Held(); }, kWaitMs));
      break;
    case Act::Resign:
      // The answer is set up before the trigger, which raises the question. After 1.e4 black is to
      // move and is the one who resigns, so white wins.
      Answer(QMessageBox::Yes);
      Window->Abandonar1->trigger();
      break;
    case Act::OfferDraw:
      Answer(QMessageBox::Yes);
      Window->ProporEmpate1->trigger();
      break;
    case Act::NewGame:
      // No answer is set up: a new game is expected to start without a question, even with moves
      // on the board.
      Window->NovoJogo1->trigger();
      break;
    case Act::None:
      break;
  }
  const std::vector<library::GameRow> listed = Listed();
  // Exactly one row: the game is neither lost nor stored twice, once while played and once when
  // ended.
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0].Summary.Outcome, row.result);
  EXPECT_EQ(listed[0].Summary.HowEnded, row.ending);
  EXPECT_EQ(listed[0].Summary.White, "Humano");
  const std::optional<pgn::Game> kept = Games().Game(listed[0].Id);
  ASSERT_TRUE(kept.has_value());
  EXPECT_EQ(kept->Moves, played);
  // A record left here would make the next start offer a game that is already over.
  EXPECT_FALSE(Games().UnfinishedGame().has_value());
}

// The mate is 1.f3 e5 2.g4 Qh4. The stalemate comes on white's tenth move, Qe6, which leaves black
// unharmed but without a legal move. In the repetition the knights go out and back twice, so the
// starting position stands at the start, after 4 plies and after 8: three times. The flag,
// resignation and draw cases stop after 1.e4, with black to move, so the first two are white's
// wins.
INSTANTIATE_TEST_SUITE_P(
    Endings, KeptEndings,
    ::testing::Values(
        EndingRow{"Mate",
                  {"f2f3", "e7e5", "g2g4", "d8h4"},
                  Act::None,
                  library::Result::BlackWon,
                  library::Ending::Mate},
        EndingRow{"Stalemate",
                  {"e2e3", "a7a5", "d1h5", "a8a6", "h5a5", "h7h5", "h2h4", "a6h6", "a5c7", "f7f6", "c7d7",
                   "e8f7", "d7b7", "d8d3", "b7b8", "d3h7", "b8c8", "f7g6", "c8e6"},
                  Act::None,
                  library::Result::Draw,
                  library::Ending::Stalemate},
        EndingRow{"Repetition",
                  {"g1f3", "g8f6", "f3g1", "f6g8", "g1f3", "g8f6", "f3g1", "f6g8"},
                  Act::None,
                  library::Result::Draw,
                  library::Ending::DrawByRule},
        EndingRow{"Flag", {"e2e4"}, Act::WaitForFlag, library::Result::WhiteWon, library::Ending::Flag},
        EndingRow{
            "Resignation", {"e2e4"}, Act::Resign, library::Result::WhiteWon, library::Ending::Resignation},
        EndingRow{"AgreedDraw", {"e2e4"}, Act::OfferDraw, library::Result::Draw, library::Ending::AgreedDraw},
        EndingRow{"AbandonedForNewGame",
                  {"e2e4", "e7e5"},
                  Act::NewGame,
                  library::Result::Unknown,
                  library::Ending::Abandoned}),
    [](const auto& row) { return std::string(row.param.name); });

// Both halves end with a new game over moves just played, which otherwise lists the old game as
// abandoned. The empty list therefore shows that the game was left out on purpose.
TEST_F(LibraryWindowTest, GameOpenedFromFileOrWithKeepingOffIsNotKept) {
  TwoPlayers();
  // The pasted game ends in "*", so it can be played on; even with a move added by hand it still
  // counts as opened, not played.
  QApplication::clipboard()->setText(QStringLiteral("1. e4 e5 2. Nf3 *"));
  Window->ColarPosicao1->trigger();
  Play({"b8c6"});
  Window->NovoJogo1->trigger();
  EXPECT_TRUE(Listed().empty());

  Window->KeepGamesAction->trigger();
  EXPECT_FALSE(Window->KeepGamesAction->isChecked());
  Play({"e2e4", "e7e5"});
  Window->NovoJogo1->trigger();
  EXPECT_TRUE(Listed().empty());
  EXPECT_FALSE(Games().UnfinishedGame().has_value());
}

TEST_F(LibraryWindowTest, KeepingAndTheExplorerAreRememberedBetweenRuns) {
  QSettings store(Folder.filePath(QStringLiteral("zarquel.ini")), QSettings::IniFormat);
  SettingsStore = &store;
  // The window from SetUp() was built before the store was set, so another is built to use it.
  BuildWindow();
  EXPECT_TRUE(Window->KeepGamesAction->isChecked()) << "on by default";
  Window->KeepGamesAction->trigger();
  Window->ShowExplorerAction->trigger();
  BuildWindow();
  EXPECT_FALSE(Window->KeepGamesAction->isChecked());
  EXPECT_TRUE(Window->ShowExplorerAction->isChecked());
  EXPECT_TRUE(Window->ExplorerPanel->isVisible());
  Window.reset();  // it writes to the store, which goes first
}

// Quitting leaves the game as it stood; the next window offers it back, and it goes on being
// kept as the same game.
TEST_F(LibraryWindowTest, UnfinishedGameIsOfferedBackAfterRestart) {
  TwoPlayers();
  Play({"e2e4", "c7c5", "g1f3"});
  const QStringList moves = MoveList();
  // Set up before the new window exists, since the offer comes by itself and not from a step of
  // the test.
  Answer(QMessageBox::Yes);
  BuildWindow();
  ASSERT_TRUE(QTest::qWaitFor([this] { return !Asked.isEmpty(); }, kWaitMs));
  EXPECT_EQ(Asked, QStringList{"Continuar a partida interrompida?"});
  EXPECT_EQ(MoveList(), moves);
  EXPECT_TRUE(Window->Humano2->isChecked()) << "black was a human's";
  Play({"d7d6"});
  ASSERT_TRUE(Games().UnfinishedGame().has_value());
  // Three moves from before the restart and one after it. The record goes on from the old game,
  // and the single row below shows it was not split in two.
  EXPECT_EQ(Games().UnfinishedGame()->Game.Moves.size(), 4u);
  Window->NovoJogo1->trigger();
  const std::vector<library::GameRow> listed = Listed();
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0].Summary.Plies, 4);
  EXPECT_EQ(listed[0].Summary.HowEnded, library::Ending::Abandoned);
}

// The same restart answered with No: the board starts empty, and the interrupted game moves from
// the unfinished record to the list.
TEST_F(LibraryWindowTest, UnfinishedGameRefusedIsListedAsAbandoned) {
  TwoPlayers();
  Play({"d2d4"});
  Answer(QMessageBox::No);
  BuildWindow();
  ASSERT_TRUE(QTest::qWaitFor([this] { return !Asked.isEmpty(); }, kWaitMs));
  EXPECT_TRUE(MoveList().isEmpty());
  const std::vector<library::GameRow> listed = Listed();
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0].Summary.HowEnded, library::Ending::Abandoned);
  EXPECT_FALSE(Games().UnfinishedGame().has_value());
}

// ---- The list --------------------------------------------------------------------------------

std::string ManyGames(int count) {
  // White players are W0, W1 and so on, in import order, so a name tells a game's place. Even
  // games have three plies, counted as 2 moves, and odd ones a single ply, counted as 1, which
  // gives the sort something to tell apart.
  std::string text;
  for (int i = 0; i < count; ++i)
    text += "[White \"W" + std::to_string(i) + "\"]\n[Black \"B\"]\n\n" +
            (i % 2 == 0 ? "1. e4 e5 2. Nf3 " : "1. d4 ") + "1-0\n\n";
  return text;
}

// The list reads rows only as the view shows them, newest first, and reads on as it scrolls.
TEST_F(LibraryWindowTest, ListReadsItsRowsAsTheyAreShown) {
  // More than two batches, so one further fetch after the first is not enough to reach the end.
  constexpr int kGames = TLibraryModel::kBatch * 2 + 50;
  Import(ManyGames(kGames));
  TLibraryWindow* list = OpenLibraryWindow();
  // Lets the view lay itself out and ask for what it needs. The row count must still be one batch,
  // while Total() already knows every game.
  QApplication::processEvents();
  TLibraryModel* model = list->Model();
  EXPECT_EQ(model->Total(), kGames);
  EXPECT_EQ(model->rowCount(), TLibraryModel::kBatch);
  EXPECT_EQ(model->data(model->index(0, TLibraryModel::kWhite), Qt::DisplayRole).toString(),
            QStringLiteral("W%1").arg(kGames - 1));
  while (model->canFetchMore({})) model->fetchMore({});
  ASSERT_EQ(model->rowCount(), kGames);
  // A set drops repeats, so batches that overlapped would leave fewer ids than rows.
  std::set<library::GameId> ids;
  for (int row = 0; row < kGames; ++row) ids.insert(model->IdAt(row));
  EXPECT_EQ(ids.size(), static_cast<std::size_t>(kGames));
  // Sorted by a column's title, either way.
  for (const auto& [order, moves] : {std::pair{Qt::AscendingOrder, 1}, {Qt::DescendingOrder, 2}}) {
    list->GameList->sortByColumn(TLibraryModel::kMoves, order);
    EXPECT_EQ(model->data(model->index(0, TLibraryModel::kMoves), Qt::DisplayRole).toInt(), moves);
  }
}

// `set` works the window's own controls once it is open, so each case also covers the path from
// the control to the list.
struct FilterRow {
  const char* name;
  std::function<void(TLibraryWindow&)> set;
  QStringList whites;  // the games shown, by their white player, newest first
};

void PrintTo(const FilterRow& row, std::ostream* out) { *out << row.name; }

class Filters : public LibraryWindowTest, public ::testing::WithParamInterface<FilterRow> {};

TEST_P(Filters, ShowOnlyTheGamesAsked) {
  // The human beats Mestre as white, loses to Novato as black, and has no part in the draw.
  // "Newest first" follows the import and not the date: Ana's game of 2025 comes last here and so
  // heads the list.
  Import(R"pgn([Event "Treino"]
[Date "2026.01.10"]
[White "Humano"]
[Black "Zarquel (Mestre)"]
[ECO "B20"]
[Opening "Sicilian Defense"]

1. e4 c5 1-0

[Event "Treino"]
[Date "2026.02.10"]
[White "Zarquel (Novato)"]
[Black "Humano"]
[ECO "C50"]
[Opening "Italian Game"]

1. e4 e5 2. Nf3 Nc6 3. Bc4 1-0

[Event "Torneio Aberto"]
[Date "2025.12.01"]
[White "Ana"]
[Black "Bia"]
[ECO "D30"]

1. d4 d5 2. c4 e6 1/2-1/2
)pgn");
  TLibraryWindow* list = OpenLibraryWindow();
  GetParam().set(*list);
  QStringList whites;
  TLibraryModel* model = list->Model();
  while (model->canFetchMore({})) model->fetchMore({});
  for (int row = 0; row < model->rowCount(); ++row)
    whites << model->data(model->index(row, TLibraryModel::kWhite), Qt::DisplayRole).toString();
  EXPECT_EQ(whites, GetParam().whites);
  // The label must agree with the rows read; with no game left it ends in ": 0".
  EXPECT_TRUE(list->CountLabel->text().endsWith(": " + QString::number(whites.size())));
}

// Text and ECO codes match in either case: "torneio" finds "Torneio Aberto", and "b20-c99" takes
// in B20 and C50 but not D30. The end date is inclusive, so the game of 10 January stays. A
// human's loss and a win for white differ: both decided games are white's, but only one was lost
// by the human. The board shows the starting position, which every game passes through.
INSTANTIATE_TEST_SUITE_P(
    Window, Filters,
    ::testing::Values(
        FilterRow{"None", [](TLibraryWindow&) {}, {"Ana", "Zarquel (Novato)", "Humano"}},
        FilterRow{"TextInEvent", [](TLibraryWindow& w) { w.TextFilter->setText("torneio"); }, {"Ana"}},
        FilterRow{
            "TextInPlayer", [](TLibraryWindow& w) { w.TextFilter->setText("novato"); }, {"Zarquel (Novato)"}},
        FilterRow{"HumanWhite", [](TLibraryWindow& w) { w.ColourFilter->setCurrentIndex(1); }, {"Humano"}},
        FilterRow{"HumanBlack",
                  [](TLibraryWindow& w) { w.ColourFilter->setCurrentIndex(2); },
                  {"Zarquel (Novato)"}},
        FilterRow{"HumanWon", [](TLibraryWindow& w) { w.ResultFilter->setCurrentIndex(1); }, {"Humano"}},
        FilterRow{"Drawn", [](TLibraryWindow& w) { w.ResultFilter->setCurrentIndex(2); }, {"Ana"}},
        FilterRow{
            "HumanLost", [](TLibraryWindow& w) { w.ResultFilter->setCurrentIndex(3); }, {"Zarquel (Novato)"}},
        FilterRow{"WhiteWon",
                  [](TLibraryWindow& w) { w.ResultFilter->setCurrentIndex(4); },
                  {"Zarquel (Novato)", "Humano"}},
        FilterRow{"BlackWon", [](TLibraryWindow& w) { w.ResultFilter->setCurrentIndex(5); }, {}},
        FilterRow{"Level", [](TLibraryWindow& w) { w.LevelFilter->setCurrentText("Mestre"); }, {"Humano"}},
        FilterRow{"EcoRange",
                  [](TLibraryWindow& w) { w.OpeningFilter->setText("b20-c99"); },
                  {"Zarquel (Novato)", "Humano"}},
        FilterRow{"OneEco", [](TLibraryWindow& w) { w.OpeningFilter->setText("D30"); }, {"Ana"}},
        FilterRow{"Family",
                  [](TLibraryWindow& w) { w.OpeningFilter->setText("Italian Game"); },
                  {"Zarquel (Novato)"}},
        FilterRow{"From",
                  [](TLibraryWindow& w) { w.FromDate->setDate(QDate(2026, 1, 1)); },
                  {"Zarquel (Novato)", "Humano"}},
        FilterRow{"To", [](TLibraryWindow& w) { w.ToDate->setDate(QDate(2026, 1, 10)); }, {"Ana", "Humano"}},
        FilterRow{"BoardPosition",
                  [](TLibraryWindow& w) { w.PositionSearch->setChecked(true); },
                  {"Ana", "Zarquel (Novato)", "Humano"}}),
    [](const auto& row) { return std::string(row.param.name); });

// "Buscar Posição" follows the board: the games that reached its position, by any move order.
TEST_F(LibraryWindowTest, PositionSearchFollowsTheBoard) {
  Window->KeepGamesAction->trigger();  // the moves below are not a game to keep
  // The first two games reach the same position after four plies by different move orders; the
  // third leaves them at black's first move. The counts below are therefore 3 at the start, 2
  // after 2...Nc6, and 0 after 3.Bc4, which none of them has.
  Import("1. e4 e5 2. Nf3 Nc6 1-0\n\n1. Nf3 Nc6 2. e4 e5 0-1\n\n1. e4 c5 1/2-1/2\n");
  TLibraryWindow* list = OpenLibraryWindow();
  list->PositionSearch->setChecked(true);
  EXPECT_EQ(list->Model()->Total(), 3);
  TwoPlayers();
  Play({"e2e4", "e7e5", "g1f3", "b8c6"});
  EXPECT_EQ(list->Model()->Total(), 2);
  Play({"f1c4"});
  EXPECT_EQ(list->Model()->Total(), 0);
}

TEST_F(LibraryWindowTest, OpenedGameIsShownOnTheBoard) {
  Import("[White \"Ana\"]\n[Black \"Bia\"]\n\n1. e4 e5 2. Nf3 1-0\n");
  TLibraryWindow* list = OpenLibraryWindow();
  // OpenChosen() works on the list's current row, so one has to be set first.
  list->GameList->setCurrentIndex(list->Model()->index(0, 0));
  list->OpenChosen();
  EXPECT_EQ(MoveList().size(), 3) << MoveList().join(" ").toStdString();
  EXPECT_TRUE(Window->windowTitle().contains("Ana"));
  // Stepping back and playing on does not copy it.
  Window->NovoJogo1->trigger();
  // A second row would mean that the opened game had been kept again as one just played.
  EXPECT_EQ(Listed().size(), 1u);
}

TEST_F(LibraryWindowTest, DeletedGamesComeBackUntilTheWindowCloses) {
  Import(ManyGames(3));
  TLibraryWindow* list = OpenLibraryWindow();
  list->GameList->selectRow(0);
  list->DeleteChosen();
  EXPECT_EQ(list->Model()->Total(), 2);
  EXPECT_TRUE(list->UndoButton->isEnabled());
  list->UndoDelete();
  EXPECT_EQ(list->Model()->Total(), 3);
  EXPECT_FALSE(list->UndoButton->isEnabled());
  // The row is chosen anew, because the deletion and its undoing changed the list.
  list->GameList->selectRow(1);
  list->DeleteChosen();
  list->close();
  EXPECT_FALSE(list->UndoButton->isEnabled());
  // Called directly, past the disabled button, to show that closing really dropped the deleted
  // game: the total stays at 2.
  list->UndoDelete();
  EXPECT_EQ(list->Model()->Total(), 2);
}

TEST_F(LibraryWindowTest, ImportNamesTheRefusedGamesAndExportWritesTheChosen) {
  const QString path = Folder.filePath(QStringLiteral("entrada.pgn"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // In the second game black answers 1.e4 with e4, which is illegal, so that game alone is refused
  // and the first still goes in.
  file.write(
      "[White \"Ana\"]\n[Black \"Bia\"]\n\n1. e4 e5 1-0\n\n"
      "[White \"Caio\"]\n[Black \"Duda\"]\n\n1. e4 e4 0-1\n");
  file.close();
  TLibraryWindow* list = OpenLibraryWindow();
  // Stands for the user picking this file in the dialog.
  OpenDialog.Answer = path;
  list->ImportFile();
  EXPECT_EQ(list->Model()->Total(), 1);
  ASSERT_EQ(Errors.Shown.size(), 1);
  // The number is the game's place in the file, so the user can find it among many.
  EXPECT_TRUE(Errors.Shown[0].contains("2. Caio - Duda")) << Errors.Shown[0].toStdString();

  const QString out = Folder.filePath(QStringLiteral("saida.pgn"));
  SaveDialog.Answer = out;
  list->GameList->selectRow(0);
  list->ExportChosen();
  QFile written(out);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  const QByteArray text = written.readAll();
  EXPECT_TRUE(text.contains("[White \"Ana\"]")) << text.toStdString();
  EXPECT_TRUE(text.contains("1. e4 e5 1-0")) << text.toStdString();
}

TEST_F(LibraryWindowTest, StatisticsNameLevelsOpeningsAndPerformance) {
  // Filled in by hand, so only the wording is tested and no library is read. The opening without a
  // name must appear as "(sem nome)".
  library::Statistics statistics;
  statistics.ByLevel = {{"Mestre", 3, 2, 1, 0}};
  statistics.ByOpening = {{"", 1, 0, 0, 1}};
  statistics.Performance = {3, 2.5, 1800, 2067};
  const QString text = StatisticsText(statistics);
  for (const char* part : {"Mestre", "(sem nome)", "2067", "1800"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << " in " << text.toStdString();
  // Statistics without games give a sentence saying so.
  EXPECT_TRUE(StatisticsText({}).contains("Nenhuma partida"));
}

// ---- The explorer ----------------------------------------------------------------------------

QStringList ExplorerRow(const TExplorerPanel& panel, int row) {
  // The row must exist, since item() returns null outside the table; the callers check rowCount()
  // first.
  QStringList cells;
  for (int column = 0; column < TExplorerPanel::kColumnCount; ++column)
    cells << panel.Table()->item(row, column)->text();
  return cells;
}

TEST_F(LibraryWindowTest, ExplorerCountsTheMovesPlayedAndFollowsTheBoard) {
  Window->KeepGamesAction->trigger();  // only the imported games count
  // Three games open with e4: one won, one lost, one unfinished. The unfinished one counts as
  // played but not in the shares, hence 3 games at 50%, 0% and 50%. The rating is the average of
  // the side making the move: (2000 + 1600) / 2 = 1800 for e4. For black's e5 it is the one known
  // BlackElo, 1800, and for c5 it is blank, as only white has a rating there.
  Import(R"([WhiteElo "2000"]
[BlackElo "1800"]

1. e4 e5 1-0

[WhiteElo "1600"]

1. e4 c5 0-1

1. d4 d5 1/2-1/2

1. e4 e5 2. Nf3 *
)");
  EXPECT_FALSE(Window->ExplorerPanel->isVisible());
  Window->ShowExplorerAction->trigger();
  ASSERT_TRUE(Window->ExplorerPanel->isVisible());
  const TExplorerPanel& panel = *Window->ExplorerPanel;
  ASSERT_EQ(panel.Table()->rowCount(), 2);
  EXPECT_EQ(ExplorerRow(panel, 0), (QStringList{"e4", "3", "50%", "0%", "50%", "1800"}));
  EXPECT_EQ(ExplorerRow(panel, 1), (QStringList{"d4", "1", "0%", "100%", "0%", ""}));

  TwoPlayers();
  Play({"e2e4"});
  ASSERT_EQ(panel.Table()->rowCount(), 2);
  EXPECT_EQ(ExplorerRow(panel, 0), (QStringList{"e5", "2", "100%", "0%", "0%", "1800"}));
  EXPECT_EQ(ExplorerRow(panel, 1), (QStringList{"c5", "1", "0%", "0%", "100%", ""}));
  // A click plays the move on a human's turn at the end of the game.
  panel.OnMoveClicked(rules::Move{Square::C7, Square::C5, 0});
  EXPECT_EQ(MoveList().size(), 2);
  // The only game with 1.e4 c5 ends there, so no next move is left to list. One step back, after
  // 1.e4, e5 and c5 are listed again.
  EXPECT_EQ(panel.Table()->rowCount(), 0);
  // Stepping back, the explorer follows.
  Window->btVoltarClick();
  EXPECT_EQ(panel.Table()->rowCount(), 2);
}

}  // namespace
