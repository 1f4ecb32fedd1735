// Games on the clocks: when the clocks start, time running out, resigning, a draw agreed, the
// pause, taking a move back, a game begun afresh after one that ended, the time control dialog,
// and what the game file and the computer are told. The clocks' time moves only when a test
// moves it.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QMessageBox>
#include <QSpinBox>
#include <QTimer>
#include <cstdint>
#include <optional>

#include "AppTestSupport.h"
#include "ClockView.h"
#include "ProgramPlayer.h"
#include "SpeedButton.h"
#include "TimeControlDialog.h"
#include "WindowSteps.h"

namespace {

using namespace std::chrono_literals;

constexpr int kWaitMs = 60000;  // a bound for a broken build, not a speed demand
constexpr const char* kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

class ClockTest : public AppTest {
 protected:
  void Paste(const char* text) {
    QApplication::clipboard()->setText(QString::fromUtf8(text));
    Window->ColarPosicao1->trigger();
    ASSERT_EQ(Errors.Shown, QStringList());
  }
  void PlayOn(const chessclock::TimeControl& control, const char* fen) {
    Window->SetTimeControl(control);
    Paste(fen);
  }
  QString SavedGame() {
    Window->CopiarPartida1->trigger();
    return QApplication::clipboard()->text();
  }
  /// Answers the next message box with `button` (none: Escape), keeping the question asked.
  void Answer(std::optional<QMessageBox::StandardButton> button) {
    QTimer::singleShot(0, [this, button] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      Asked << box->text();
      if (button)
        box->button(*button)->click();
      else
        QTest::keyClick(box, Qt::Key_Escape);
    });
  }
  QStringList Asked;
};

enum class Act : std::uint8_t { Wait, Resign, OfferDraw };

struct EndingRow {
  const char* name;
  const char* fen;
  Square from, to;  // white's move; then black is to move
  Act act;          // black's: sitting idle until its time runs out, resigning or offering a draw
  const char* status;
  QStringList tags;
  const char* result;  // the list's last line
  bool takeBack;       // a move may still be taken back
};

void PrintTo(const EndingRow& row, std::ostream* out) { *out << row.name; }

class Endings : public ClockTest, public ::testing::WithParamInterface<EndingRow> {};

// Two humans; white moves at once, and black sits idle, resigns or offers a draw. The end is
// written under the moves and said to a screen reader; the game file keeps its own form.
TEST_P(Endings, EndTheGameWithTheRightResultAndNothingMovesAfterwards) {
  const EndingRow& row = GetParam();
  TwoPlayers();
  PlayOn(chessclock::SuddenDeath(10s, 0s), row.fen);
  Drag(row.from, row.to);
  ASSERT_EQ(MoveList().size(), 1);
  if (row.act == Act::Resign) {
    Answer(QMessageBox::Yes);
    Window->Abandonar1->trigger();
    EXPECT_EQ(Asked, QStringList{"Abandonar a partida?"});
  } else if (row.act == Act::OfferDraw) {
    Answer(QMessageBox::Yes);
    Window->ProporEmpate1->trigger();
  } else {
    Ticks += 9999ms;
    QApplication::processEvents();
    EXPECT_FALSE(Board->Held()) << "a tenth of a second too early";
    Ticks += 2ms;
    ASSERT_TRUE(QTest::qWaitFor([this] { return Board->Held(); }, kWaitMs));
  }
  EXPECT_TRUE(Status().startsWith(QString::fromUtf8(row.status))) << Status().toStdString();
  EXPECT_EQ(Sounds.Played.size(), 1) << Sounds.Played.join(' ').toStdString();
  const QString result = QString::fromUtf8(row.result);
  EXPECT_EQ(MoveList().size(), 2);
  EXPECT_EQ(MoveList().last(), result);
  EXPECT_EQ(ReadOut(Window->Panel1), Status() + ' ' + result);
  const QString game = SavedGame();
  for (const QString& tag : row.tags) EXPECT_TRUE(game.contains(tag)) << game.toStdString();
  EXPECT_FALSE(game.contains(result)) << game.toStdString();
  // The game is finished: no move is taken, and after a flag's fall or a resignation none is
  // taken back.
  Drag(Square::E8, Square::D8);
  EXPECT_EQ(MoveList().size(), 2);
  EXPECT_EQ(Window->DesfazerLance1->isEnabled(), row.takeBack);
  if (row.takeBack) return;
  Window->DesfazerLance1->trigger();
  EXPECT_EQ(MoveList().size(), 2);
}

const EndingRow kEndings[] = {
    {"IdlePlayerLosesOnTime",
     kStart,
     Square::E2,
     Square::E4,
     Act::Wait,
     "Tempo esgotado! Vitória das Brancas!",
     {"[Result \"1-0\"]", "[TimeControl \"10\"]", "[Termination \"time forfeit\"]"},
     "1-0 (tempo esgotado)",
     false},
    {"TimeOutAgainstABareKingDraws",
     "4k3/4p3/8/8/8/8/8/4K3 w - - 0 1",
     Square::E1,
     Square::D2,
     Act::Wait,
     "Tempo esgotado! Jogo empatado!",
     {"[Result \"1/2-1/2\"]", "[Termination \"time forfeit\"]"},
     "½-½ (tempo esgotado)",
     false},
    {"ResignationLoses",
     kStart,
     Square::E2,
     Square::E4,
     Act::Resign,
     "As Pretas abandonam!",
     {"[Result \"1-0\"]", "[Termination \"normal\"]"},
     "1-0 (abandono)",
     false},
    {"DrawAgreed",
     kStart,
     Square::E2,
     Square::E4,
     Act::OfferDraw,
     "Empate aceito!",
     {"[Result \"1/2-1/2\"]", "[Termination \"normal\"]"},
     "½-½ (empate aceito)",
     true},
};

INSTANTIATE_TEST_SUITE_P(Clock, Endings, ::testing::ValuesIn(kEndings), RowName{});

TEST_F(ClockTest, ResigningIsAskedFirstAndEscapeKeepsPlaying) {
  TwoPlayers();
  PlayOn(chessclock::SuddenDeath(1min, 0s), kStart);
  Drag(Square::E2, Square::E4);
  Answer(std::nullopt);
  Window->Abandonar1->trigger();
  EXPECT_EQ(Asked, QStringList{"Abandonar a partida?"});
  EXPECT_FALSE(Window->GameEnding().Over());
  EXPECT_FALSE(Board->Held());
  EXPECT_TRUE(Window->Abandonar1->isEnabled());
  EXPECT_TRUE(Window->RelogioPretas1->Running());
  EXPECT_EQ(MoveList(), QStringList{"1. E2-E4"});
}

TEST_F(ClockTest, ControlZAgainstTheComputerEmptiesAOneMoveGameAndPutsTheClocksBack) {
  PlayOn(chessclock::SuddenDeath(5min, 0s), kStart);
  Ticks += 3s;
  Drag(Square::E2, Square::E4);
  EXPECT_EQ(Window->ClockLeft(true), 300s) << "the time before the first move is nobody's";
  QTest::keyClick(Window.get(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(MoveList(), QStringList());
  EXPECT_EQ(Board->Position(), std::string(kInitialPosition));
  EXPECT_TRUE(Board->WhiteToMove());
  EXPECT_EQ(Window->ClockLeft(true), 300s);
  EXPECT_EQ(Window->ClockLeft(false), 300s);
  EXPECT_FALSE(Window->RelogioBrancas1->Running()) << "the clocks wait for the first move again";
}

// The clocks start with the first move, for a player who launches the program with a clock
// remembered too; the time control then waits for the next game.
TEST_F(KeptSettingsTest, TheClocksStartWithWhitesFirstMove) {
  Window->SetTimeControl(chessclock::SuddenDeath(3min, 2s));
  BuildWindow();
  TwoPlayers();
  Ticks += 1min;
  EXPECT_EQ(Window->ClockLeft(true), 3min);
  EXPECT_FALSE(Window->RelogioBrancas1->Running());
  Drag(Square::E2, Square::E4);
  EXPECT_EQ(Window->ClockLeft(true), 182s) << "the first move takes no time, and has its increment";
  EXPECT_TRUE(Window->RelogioPretas1->Running());
  Ticks += 5s;
  EXPECT_EQ(Window->ClockLeft(false), 175s);
  Window->SetTimeControl(chessclock::SuddenDeath(5min, 0s));
  EXPECT_EQ(Status(), QStringLiteral("O relógio vale a partir do próximo jogo."));
  EXPECT_EQ(Window->ClockLeft(false), 175s);
}

TEST_F(ClockTest, AControlChosenBeforeTheFirstMoveOfAnOpenedGameAppliesAtOnce) {
  TwoPlayers();
  Paste("1. e4 e5 *");
  Window->SetTimeControl(chessclock::SuddenDeath(5min, 0s));
  EXPECT_NE(Status(), QStringLiteral("O relógio vale a partir do próximo jogo."));
  EXPECT_TRUE(Window->RelogioBrancas1->isVisible());
  EXPECT_EQ(Window->ClockLeft(true), 5min);
  EXPECT_FALSE(Window->RelogioBrancas1->Running());
}

TEST_F(ClockTest, TheComputerPlayingWhiteStartsTheClocksWithItsFirstSearch) {
  Window->VariarAberturas1->trigger();  // off: the computer searches instead of taking a line
  Window->SetTimeControl(chessclock::SuddenDeath(3min, 0s));
  Window->Humano2->trigger();
  Window->Computador1->trigger();
  ASSERT_TRUE(QTest::qWaitFor([this] { return Window->RelogioBrancas1->Running() || !MoveList().isEmpty(); },
                              kWaitMs));
  ASSERT_TRUE(MoveList().isEmpty()) << "it moved before it was seen searching";
  Ticks += 2s;
  ASSERT_TRUE(QTest::qWaitFor([this] { return !MoveList().isEmpty(); }, kWaitMs));
  EXPECT_EQ(Window->ClockLeft(true), 178s);
  EXPECT_TRUE(Window->RelogioPretas1->Running());
}

TEST_F(ClockTest, PausedClocksStandStillAndTheBoardRefusesMoves) {
  TwoPlayers();
  PlayOn(chessclock::SuddenDeath(1min, 2s), kStart);
  Drag(Square::E2, Square::E4);
  ASSERT_EQ(MoveList().size(), 1);
  Window->Pausar1->trigger();
  Ticks += 1h;
  const QString paused = QStringLiteral("Jogo pausado — Jogo → Continuar");
  Drag(Square::E7, Square::E5);
  EXPECT_EQ(Status(), paused);
  EXPECT_FALSE(Window->PlayTypedMove(QStringLiteral("e5")));
  EXPECT_EQ(Status(), paused);
  EXPECT_EQ(MoveList().size(), 1);
  EXPECT_EQ(Window->ClockLeft(false), 1min);
  Window->Continuar1->trigger();  // as the status says
  EXPECT_FALSE(Window->Pausar1->isChecked());
  EXPECT_FALSE(Board->Held());
  Ticks += 5s;
  Drag(Square::E7, Square::E5);
  ASSERT_EQ(MoveList().size(), 2);
  EXPECT_EQ(Window->ClockLeft(false), 57s);
  EXPECT_TRUE(Window->RelogioBrancas1->Running());
  // Stepping back shows the clocks of the position shown.
  Ticks += 10s;
  Window->btVoltar->click();
  EXPECT_EQ(Window->RelogioBrancas1->text(), QStringLiteral("1:02"));
  EXPECT_EQ(Window->RelogioPretas1->text(), QStringLiteral("1:00"));
  EXPECT_EQ(Window->MoveClocks(), (std::vector<std::optional<std::chrono::milliseconds>>{62s, 57s}));
}

// After a game won by mate on the clocks, each way of beginning another starts from a game that
// goes on, unless its own position has ended it.
struct AfreshRow {
  const char* name;
  const char* typed;  // a move to type in the game begun
  bool started;       // its clocks run before that move: the side to move's
  bool over;          // its position has ended the game
};

void PrintTo(const AfreshRow& row, std::ostream* out) { *out << row.name; }

class Afresh : public ClockTest, public ::testing::WithParamInterface<AfreshRow> {};

TEST_P(Afresh, BeginsAGameThatGoesOnUnlessItsPositionHasEnded) {
  const AfreshRow& row = GetParam();
  TwoPlayers();
  PlayOn(chessclock::SuddenDeath(10s, 0s), kStart);
  for (const auto& [from, to] : {std::pair{Square::F2, Square::F3},
                                 {Square::E7, Square::E5},
                                 {Square::G2, Square::G4},
                                 {Square::D8, Square::H4}})
    Drag(from, to);
  ASSERT_TRUE(Board->GameOver());

  if (!BringAnotherPosition(*Window, row.name)) Paste("1. f3 e5 2. g4 Qh4# 0-1");  // a mated game opened
  if (std::string_view(row.name) == "TakeBack") {
    EXPECT_EQ(Status(), QStringLiteral("Lance desfeito!"));
  }

  EXPECT_EQ(Window->GameEnding().Over(), row.over);
  for (const QAction* item : {Window->Pausar1, Window->Abandonar1, Window->ProporEmpate1})
    EXPECT_EQ(item->isEnabled(), !row.over) << item->objectName().toStdString();
  EXPECT_EQ(Window->RelogioBrancas1->text(), QStringLiteral("0:10"));
  EXPECT_EQ(Window->RelogioPretas1->text(), QStringLiteral("0:10"));
  TClockView* const toMove = Board->WhiteToMove() ? Window->RelogioBrancas1 : Window->RelogioPretas1;
  EXPECT_EQ(toMove->Running(), row.started);
  const int lines = static_cast<int>(MoveList().size());
  EXPECT_EQ(Window->PlayTypedMove(QString::fromLatin1(row.typed)), !row.over) << Status().toStdString();
  if (row.over) {
    EXPECT_EQ(MoveList().last(), QStringLiteral("0-1 (xeque-mate)"));
    return;
  }
  EXPECT_EQ(MoveList().size(), lines + 1);
  EXPECT_TRUE((Board->WhiteToMove() ? Window->RelogioBrancas1 : Window->RelogioPretas1)->Running());
}

const AfreshRow kAfresh[] = {
    {"NewGame", "e2e4", false, false},        {"TakeBack", "b8c6", true, false},
    {"PastedPosition", "e2e4", false, false}, {"EditedPosition", "e2e4", false, false},
    {"OpenedMatedGame", "e2e4", false, true},
};

INSTANTIATE_TEST_SUITE_P(Clock, Afresh, ::testing::ValuesIn(kAfresh), RowName{});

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
