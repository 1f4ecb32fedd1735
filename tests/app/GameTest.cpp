// Playing on the window: moves dragged with the mouse, the computer's answer, what the status
// line and the sounds say after a move, and the game commands.
#include <QApplication>
#include <QClipboard>
#include <QRegularExpression>

#include "AppTestSupport.h"
#include "SpeedButton.h"
#include "WindowSteps.h"

namespace {

constexpr int kReplyTimeoutMs = 60000;  // a bound for a broken build, not a speed demand

TEST_F(AppTest, ADraggedMoveIsAnsweredByTheComputer) {
  Drag(Square::E2, Square::E4);

  ASSERT_TRUE(QTest::qWaitFor([this] { return MoveList().size() == 2; }, kReplyTimeoutMs))
      << MoveList().join('|').toStdString();
  EXPECT_EQ(MoveList()[0], "1. E2-E4");
  EXPECT_TRUE(
      QRegularExpression(QStringLiteral("^ {14}[A-H][1-8]-[A-H][1-8]$")).match(MoveList()[1]).hasMatch())
      << MoveList()[1].toStdString();
  EXPECT_TRUE(Board->WhiteToMove());
}

// A position pasted with its half-move clock at 99: the quiet move that makes it a hundred
// draws by the fifty-move rule, and the computer, to move next, may not move on.
TEST_F(AppTest, AQuietMoveAtHalfMoveClockNinetyNineDrawsByTheFiftyMoveRule) {
  ASSERT_TRUE(Board->ComputerPlaysBlack());
  QApplication::clipboard()->setText(QStringLiteral("4k3/8/8/n7/8/8/4P3/R3K3 w - - 99 80"));
  Window->ColarPosicao1->trigger();
  ASSERT_EQ(Errors.Shown, QStringList());

  Drag(Square::A1, Square::A2);
  EXPECT_TRUE(Status().startsWith(QStringLiteral("Empate pela regra dos 50 lances!")))
      << Status().toStdString();
  EXPECT_EQ(Sounds.Played, QStringList{QStringLiteral("Empate.wav")});
  EXPECT_TRUE(Board->GameOver());
  EXPECT_FALSE(Board->HasLegalMove()) << "the computer could move on";
  EXPECT_EQ(MoveList().size(), 2);
  EXPECT_EQ(MoveList().last(), QStringLiteral("½-½ (regra dos 50 lances)"));
}

// One move from a set-up position, and what the user sees and hears after it: a move that ends
// the game has the result under it, and a screen reader is told the result with the status.
struct MoveRow {
  const char* name;
  const char* position;
  bool whiteToMove;
  Square from, to;
  int secondsPlayed;  // on the game's clock before the move
  const char* status;
  QStringList sounds;
  const char* lastLine;  // of the move list
  const char* said;      // of the status line; nullptr: the status
};

void PrintTo(const MoveRow& row, std::ostream* out) { *out << row.name; }

class MoveFeedback : public AppTest, public ::testing::WithParamInterface<MoveRow> {};

TEST_P(MoveFeedback, EndsWithTheLastEventsStatusAndSound) {
  const MoveRow& row = GetParam();
  TwoPlayers();
  Window->PromoverSempreaDama1->trigger();  // a promotion is made at once, without the chooser
  SetUpPosition(row.position, row.whiteToMove);
  Now = kGameStart.addSecs(row.secondsPlayed);

  Drag(row.from, row.to);

  EXPECT_EQ(Board->PieceAt(row.from), ' ');
  EXPECT_EQ(Status(), QString::fromUtf8(row.status));
  EXPECT_EQ(Sounds.Played, row.sounds);
  EXPECT_EQ(MoveList().last(), QString::fromUtf8(row.lastLine));
  EXPECT_EQ(ReadOut(Window->Panel1), QString::fromUtf8(row.said != nullptr ? row.said : row.status));
}

// clang-format off
const MoveRow kMoves[] = {
    {"QuietMove", kInitialPosition, true, Square::E2, Square::E4, 0, "Jogo em andamento!", {}, "1. E2-E4",
     nullptr},
    {"Capture",
     "    k   "
     "        "
     "        "
     "p       "
     "        "
     "        "
     "        "
     "R      K", true, Square::A1, Square::A5, 0, "Peça capturada!", {"Captura.wav"}, "1. A1-A5", nullptr},
    {"CaptureGivingCheck",
     "    k   "
     "        "
     "        "
     "    p   "
     "        "
     "        "
     "        "
     "    R  K", true, Square::E1, Square::E5, 0, "Xeque!", {"Captura.wav", "Cheque.wav"}, "1. E1-E5",
     nullptr},
    {"Promotion",
     "        "
     "P       "
     "        "
     "       k"
     "        "
     "        "
     "        "
     "       K", true, Square::A7, Square::A8, 0, "Peão Promovido!", {"Bell.wav"}, "1. A7-A8", nullptr},
    {"MateAfterFiveMinutes",
     "rnbqkbnr"
     "pppp ppp"
     "        "
     "    p   "
     "      P "
     "     P  "
     "PPPPP  P"
     "RNBQKBNR", false, Square::D8, Square::H4, 5 * 60 + 23, "Xeque Mate! Tempo: 00:05:23 hs",
     {"Cheque.wav", "mate.wav"}, "0-1 (xeque-mate)", "Xeque Mate! Tempo: 00:05:23 hs 0-1 (xeque-mate)"},
    {"MateAfterADayAndAnHour",
     "rnbqkbnr"
     "pppp ppp"
     "        "
     "    p   "
     "      P "
     "     P  "
     "PPPPP  P"
     "RNBQKBNR", false, Square::D8, Square::H4, 25 * 3600, "Xeque Mate! Tempo: 01:00:00 hs",
     {"Cheque.wav", "mate.wav"}, "0-1 (xeque-mate)", "Xeque Mate! Tempo: 01:00:00 hs 0-1 (xeque-mate)"},
    {"StaleMate",
     "       k"
     "     K  "
     "        "
     "      Q "
     "        "
     "        "
     "        "
     "        ", true, Square::G5, Square::G6, 42, "Jogo empatado! - Tempo: 00:00:42 hs", {"Empate.wav"},
     "½-½ (afogamento)", "Jogo empatado! - Tempo: 00:00:42 hs ½-½ (afogamento)"},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(Game, MoveFeedback, ::testing::ValuesIn(kMoves), RowName());

TEST_F(AppTest, ARefusedDropSaysSoAndChangesNothingElse) {
  TwoPlayers();
  Drag(Square::E2, Square::E4);
  const QString statusBefore = Status();

  Drag(Square::D2, Square::D4);  // black to move

  EXPECT_EQ(Status(), "Lance ilegal!");
  EXPECT_NE(statusBefore, Status());
  EXPECT_EQ(Board->Position(), kAfterE4);
  EXPECT_FALSE(Board->WhiteToMove());
  EXPECT_EQ(MoveList(), QStringList{"1. E2-E4"});
  EXPECT_TRUE(Sounds.Played.isEmpty());
}

TEST_F(AppTest, AClickOnAMoveLineShowsThePositionAfterItAndKeepsTheList) {
  TwoPlayers();
  Drag(Square::E2, Square::E4);
  Drag(Square::E7, Square::E5);
  Drag(Square::G1, Square::F3);
  const QStringList list = MoveList();
  ASSERT_EQ(list.size(), 3);
  QWidget* lines = Window->ListBox1->viewport();

  QTest::mouseClick(lines, Qt::LeftButton, {},
                    Window->ListBox1->visualItemRect(Window->ListBox1->item(0)).center());
  EXPECT_EQ(Board->Position(), kAfterE4);
  EXPECT_FALSE(Board->WhiteToMove());
  EXPECT_EQ(MoveList(), list);

  QTest::mouseClick(lines, Qt::LeftButton, {},
                    Window->ListBox1->visualItemRect(Window->ListBox1->item(1)).center());
  EXPECT_EQ(Board->Position(), kAfterE4E5);
  EXPECT_TRUE(Board->WhiteToMove());
  EXPECT_EQ(Board->CurrentMove(), 2);
  EXPECT_EQ(MoveList(), list);
}

TEST_F(AppTest, BackAtTheStartChangesNothing) {
  QTest::mouseClick(Window->btVoltar, Qt::LeftButton);

  EXPECT_EQ(Board->Position(), kInitialPosition);
  EXPECT_TRUE(Board->WhiteToMove());
  EXPECT_TRUE(MoveList().isEmpty());
  EXPECT_EQ(Status(), "Iniciando o Jogo!");
}

TEST_F(AppTest, BackAndForwardStepThroughTheGameWithoutChangingTheList) {
  TwoPlayers();
  Drag(Square::E2, Square::E4);
  Drag(Square::E7, Square::E5);

  QTest::keyClick(Window.get(), Qt::Key_F11);
  EXPECT_EQ(Board->Position(), kAfterE4);
  QTest::mouseClick(Window->btAvancar, Qt::LeftButton);
  EXPECT_EQ(Board->Position(), kAfterE4E5);
  EXPECT_EQ(MoveList(), QStringList({"1. E2-E4", "              E7-E5"}));
  EXPECT_EQ(Status(), "Jogo em andamento!");
}

TEST_F(AppTest, StopAndThinkSayWhatTheComputerDoes) {
  QTest::mouseClick(Window->btParar, Qt::LeftButton);
  EXPECT_EQ(Status(), "Jogo paralisado!");
  QTest::keyClick(Window.get(), Qt::Key_F10);
  EXPECT_EQ(Status(), "Jogo em andamento!");
}

}  // namespace
