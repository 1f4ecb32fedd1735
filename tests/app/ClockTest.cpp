// Games on the clocks: time running out, resigning, the pause, taking a move back, and what
// the game file and the computer are told. The clocks' time moves only when a test moves it.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QSpinBox>

#include "AppTestSupport.h"
#include "ClockView.h"
#include "ProgramPlayer.h"
#include "SpeedButton.h"
#include "TimeControlDialog.h"

namespace {

using namespace std::chrono_literals;

constexpr int kWaitMs = 60000;  // a bound for a broken build, not a speed demand

class ClockTest : public AppTest {
 protected:
  void PlayOn(const chessclock::TimeControl& control, const char* fen) {
    Window->SetTimeControl(control);
    QApplication::clipboard()->setText(QString::fromLatin1(fen));
    Window->ColarPosicao1->trigger();
    ASSERT_EQ(Errors.Shown, QStringList());
  }
  QString SavedGame() {
    Window->CopiarPartida1->trigger();
    return QApplication::clipboard()->text();
  }
};

struct EndingRow {
  const char* name;
  const char* fen;
  Square from, to;  // white's move; then black is to move
  bool resign;      // else black's time runs out
  const char* status;
  QStringList tags;
};

void PrintTo(const EndingRow& row, std::ostream* out) { *out << row.name; }

class Endings : public ClockTest, public ::testing::WithParamInterface<EndingRow> {};

// Two humans; white moves at once, and black sits idle or resigns.
TEST_P(Endings, EndTheGameWithTheRightResultAndNothingMovesAfterwards) {
  const EndingRow& row = GetParam();
  TwoPlayers();
  PlayOn(chessclock::SuddenDeath(10s, 0s), row.fen);
  Drag(row.from, row.to);
  ASSERT_EQ(MoveList().size(), 1);
  if (row.resign) {
    Window->Abandonar1->trigger();
  } else {
    Ticks += 9999ms;
    QApplication::processEvents();
    EXPECT_FALSE(Board->Held()) << "a tenth of a second too early";
    Ticks += 2ms;
    ASSERT_TRUE(QTest::qWaitFor([this] { return Board->Held(); }, kWaitMs));
  }
  EXPECT_TRUE(Status().startsWith(QString::fromUtf8(row.status))) << Status().toStdString();
  EXPECT_EQ(Sounds.Played.size(), 1) << Sounds.Played.join(' ').toStdString();
  const QString game = SavedGame();
  for (const QString& tag : row.tags) EXPECT_TRUE(game.contains(tag)) << game.toStdString();
  // The game is finished: no move is taken, nor taken back.
  Drag(Square::E8, Square::D8);
  EXPECT_FALSE(Window->DesfazerLance1->isEnabled());
  Window->DesfazerLance1->trigger();
  EXPECT_EQ(MoveList().size(), 1);
}

const EndingRow kEndings[] = {
    {"IdlePlayerLosesOnTime",
     "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
     Square::E2,
     Square::E4,
     false,
     "Tempo esgotado! Vitória das Brancas!",
     {"[Result \"1-0\"]", "[TimeControl \"10\"]", "[Termination \"time forfeit\"]"}},
    {"TimeOutAgainstABareKingDraws",
     "4k3/4p3/8/8/8/8/8/4K3 w - - 0 1",
     Square::E1,
     Square::D2,
     false,
     "Tempo esgotado! Jogo empatado!",
     {"[Result \"1/2-1/2\"]", "[Termination \"time forfeit\"]"}},
    {"ResignationLoses",
     "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
     Square::E2,
     Square::E4,
     true,
     "As Pretas abandonam!",
     {"[Result \"1-0\"]", "[Termination \"normal\"]"}},
};

INSTANTIATE_TEST_SUITE_P(Clock, Endings, ::testing::ValuesIn(kEndings), RowName{});

TEST_F(ClockTest, ControlZAgainstTheComputerEmptiesAOneMoveGameAndPutsTheClocksBack) {
  PlayOn(chessclock::SuddenDeath(5min, 0s), "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
  Ticks += 3s;
  Drag(Square::E2, Square::E4);
  EXPECT_EQ(Window->ClockLeft(true), 297s);
  QTest::keyClick(Window.get(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(MoveList(), QStringList());
  EXPECT_EQ(Board->Position(), std::string(kInitialPosition));
  EXPECT_TRUE(Board->WhiteToMove());
  EXPECT_EQ(Window->ClockLeft(true), 300s);
  EXPECT_EQ(Window->ClockLeft(false), 300s);
}

TEST_F(ClockTest, PausedClocksStandStillAndTheBoardRefusesMoves) {
  TwoPlayers();
  PlayOn(chessclock::SuddenDeath(1min, 2s), "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
  Window->Pausar1->trigger();
  Ticks += 1h;
  Drag(Square::E2, Square::E4);
  EXPECT_EQ(MoveList(), QStringList());
  EXPECT_EQ(Window->ClockLeft(true), 1min);
  Window->Pausar1->trigger();
  Ticks += 5s;
  Drag(Square::E2, Square::E4);
  ASSERT_EQ(MoveList().size(), 1);
  EXPECT_EQ(Window->ClockLeft(true), 57s);
  EXPECT_TRUE(Window->RelogioPretas1->Running());
  // Stepping back shows the clocks of the position shown.
  Ticks += 10s;
  Window->btVoltar->click();
  EXPECT_EQ(Window->RelogioBrancas1->text(), QStringLiteral("1:00"));
  EXPECT_EQ(Window->RelogioPretas1->text(), QStringLiteral("1:00"));
  EXPECT_EQ(Window->MoveClocks(), (std::vector<std::optional<std::chrono::milliseconds>>{57s}));
}

TEST_F(ClockTest, TheComputerAnswersOnItsClock) {
  PlayOn(chessclock::SuddenDeath(1min, 1s), "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
  Drag(Square::E2, Square::E4);
  ASSERT_TRUE(QTest::qWaitFor([this] { return MoveList().size() == 2; }, kWaitMs));
  EXPECT_EQ(Window->ClockLeft(false), 61s) << "its increment, and no time passed on the clocks";
  EXPECT_TRUE(Window->RelogioBrancas1->Running());
}

TEST_F(ClockTest, AGameFilesClocksShowWhenSteppingThroughItAndAreKeptForTheFile) {
  TwoPlayers();
  PlayOn({}, "1. e4 {[%clk 0:04:50]} e5 {[%clk 0:04:55]} 2. Nf3 *");
  const std::vector<std::optional<std::chrono::milliseconds>> file{290s, 295s, std::nullopt};
  EXPECT_TRUE(Window->RelogioBrancas1->isVisible());
  EXPECT_EQ(Window->MoveClocks(), file);
  Window->btVoltar->click();
  EXPECT_EQ(Window->RelogioBrancas1->text(), QStringLiteral("4:50"));
  EXPECT_EQ(Window->RelogioPretas1->text(), QStringLiteral("4:55"));
  Window->btAvancar->click();
  const QString saved = SavedGame();
  EXPECT_TRUE(saved.contains(QStringLiteral("e4 {[%clk 0:04:50]}"))) << saved.toStdString();
  EXPECT_TRUE(saved.contains(QStringLiteral("e5 {[%clk 0:04:55]}"))) << saved.toStdString();
}

TEST_F(KeptSettingsTest, RemembersTheTimeControl) {
  Window->SetTimeControl(chessclock::Classical());
  BuildWindow();
  EXPECT_EQ(Window->TimeControl(), chessclock::Classical());
  EXPECT_EQ(Window->ClockLeft(true), 90min);
}

TEST(TimeControlDialog, ThePresetsFieldsShowItsOwnValues) {
  struct Shown {
    int Minutes, Seconds, Increment, Moves;
  };
  // The rows of the list, in order; the player's own control last.
  const Shown kPresets[] = {{0, 0, 0, 0},  {1, 0, 0, 0},   {3, 0, 2, 0},  {5, 0, 0, 0},
                            {10, 0, 5, 0}, {15, 0, 10, 0}, {30, 0, 0, 0}, {90, 0, 30, 40}};
  TTimeControlDialog dialog(chessclock::SuddenDeath(3min, 2s));
  ASSERT_EQ(dialog.Presets->count(), static_cast<int>(std::size(kPresets)) + 1);
  for (int row = 0; row < static_cast<int>(std::size(kPresets)); ++row) {
    dialog.Presets->setCurrentIndex(row);
    const Shown& shown = kPresets[row];
    EXPECT_EQ(dialog.Minutes->value(), shown.Minutes) << row;
    EXPECT_EQ(dialog.Seconds->value(), shown.Seconds) << row;
    EXPECT_EQ(dialog.Increment->value(), shown.Increment) << row;
    EXPECT_EQ(dialog.Moves->value(), shown.Moves) << row;
    EXPECT_FALSE(dialog.Minutes->isEnabled()) << row;
  }
  // The player's own control starts from the values last shown.
  dialog.Presets->setCurrentIndex(3);
  dialog.Presets->setCurrentIndex(dialog.Presets->count() - 1);
  EXPECT_TRUE(dialog.Minutes->isEnabled());
  EXPECT_EQ(dialog.Choice(), chessclock::SuddenDeath(5min, 0s));
}

TEST_F(ClockTest, TheComputerAnswersOnItsClock) {
  PlayOn(chessclock::SuddenDeath(1min, 1s), "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
  Drag(Square::E2, Square::E4);
  ASSERT_TRUE(QTest::qWaitFor([this] { return MoveList().size() == 2; }, kWaitMs));
  EXPECT_EQ(Window->ClockLeft(false), 61s) << "its increment, and no time passed on the clocks";
  EXPECT_TRUE(Window->RelogioBrancas1->Running());
}

TEST_F(ClockTest, AGameFilesClocksShowWhenSteppingThroughItAndAreKeptForTheFile) {
  TwoPlayers();
  PlayOn({}, "1. e4 {[%clk 0:04:50]} e5 {[%clk 0:04:55]} 2. Nf3 *");
  const std::vector<std::optional<std::chrono::milliseconds>> file{290s, 295s, std::nullopt};
  EXPECT_TRUE(Window->RelogioBrancas1->isVisible());
  EXPECT_EQ(Window->MoveClocks(), file);
  Window->btVoltar->click();
  EXPECT_EQ(Window->RelogioBrancas1->text(), QStringLiteral("4:50"));
  EXPECT_EQ(Window->RelogioPretas1->text(), QStringLiteral("4:55"));
  Window->btAvancar->click();
  const QString saved = SavedGame();
  EXPECT_TRUE(saved.contains(QStringLiteral("e4 {[%clk 0:04:50]}"))) << saved.toStdString();
  EXPECT_TRUE(saved.contains(QStringLiteral("e5 {[%clk 0:04:55]}"))) << saved.toStdString();
}

TEST_F(KeptSettingsTest, RemembersTheTimeControl) {
  Window->SetTimeControl(chessclock::Classical());
  BuildWindow();
  EXPECT_EQ(Window->TimeControl(), chessclock::Classical());
  EXPECT_EQ(Window->ClockLeft(true), 90min);
}

TEST(ClockDisplay, ShowsTenthsOnlyUnderTenSeconds) {
  EXPECT_EQ(ClockDisplayText(5400s), QStringLiteral("1:30:00"));
  EXPECT_EQ(ClockDisplayText(291999ms), QStringLiteral("4:51"));
  EXPECT_EQ(ClockDisplayText(10s), QStringLiteral("0:10"));
  EXPECT_EQ(ClockDisplayText(9899ms), QStringLiteral("9.8"));
  EXPECT_EQ(ClockDisplayText(-1ms), QStringLiteral("0.0"));
}

TEST(ClockForAProgram, TellsItBothClocksAndTheMovesToGo) {
  EXPECT_EQ(UciClockGo({.WhiteTime = 60000,
                        .BlackTime = 59000,
                        .WhiteIncrement = 1000,
                        .BlackIncrement = 2000,
                        .MovesToGo = {}}),
            "go wtime 60000 btime 59000 winc 1000 binc 2000");
  EXPECT_EQ(
      UciClockGo({.WhiteTime = 1, .BlackTime = 2, .WhiteIncrement = 0, .BlackIncrement = 0, .MovesToGo = 20}),
      "go wtime 1 btime 2 winc 0 binc 0 movestogo 20");
}

}  // namespace
