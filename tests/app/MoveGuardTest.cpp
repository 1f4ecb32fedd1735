// The reasons the window gives while a game is played: why the hint's move is good, and the
// guard that holds back a human's blunder against the computer ("Avisar Lances Ruins").
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <chrono>

#include "AppTestSupport.h"
#include "GameClock.h"
#include "MoveGuard.h"

using namespace std::chrono_literals;

namespace {

constexpr int kPatienceMs = 60000;  // a bound for a broken build, not a speed demand

/// After 1.f3 e5: 2.g4 lets black mate at once.
constexpr const char* kBeforeG4 = "rnbqkbnr/pppp1ppp/8/4p3/8/5P2/PPPPP1PP/RNBQKBNR w KQkq - 0 2";

class MoveGuard : public AppTest {
 protected:
  void PastePosition(const char* fen) {
    QApplication::clipboard()->setText(QString::fromUtf8(fen));
    Window->ColarPosicao1->trigger();
  }
  bool Holding() const { return Window->GuardBar->isVisible(); }
  /// Plays 2.g4 with the guard on and waits until it is held back.
  void HoldTheBlunder() {
    Window->BlunderGuardAction->trigger();
    PastePosition(kBeforeG4);
    ASSERT_TRUE(Window->PlayTypedMove(QStringLiteral("g4")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Holding(); }, kPatienceMs));
  }
};

TEST_F(MoveGuard, ABlunderIsHeldWithItsReasonAndVoltarLeavesThePositionForAnotherMove) {
  PastePosition(kBeforeG4);
  const auto before = Board->Position();
  const QStringList moves = MoveList();
  HoldTheBlunder();
  EXPECT_TRUE(Window->GuardBar->Reason().contains(QStringLiteral("mate")))
      << Window->GuardBar->Reason().toStdString();
  EXPECT_TRUE(Board->Previewing()) << "the board shows the position before the move";
  EXPECT_TRUE(Board->Held()) << "the computer does not answer a move held back";

  Window->GuardBar->Back->click();
  EXPECT_FALSE(Holding());
  EXPECT_EQ(Board->Position(), before);
  EXPECT_TRUE(Board->WhiteToMove());
  EXPECT_EQ(MoveList(), moves);
  EXPECT_FALSE(Board->Held());
  EXPECT_TRUE(Window->PlayTypedMove(QStringLiteral("d4"))) << "the human moves again";
}

TEST_F(MoveGuard, JogarMesmoAssimPlaysTheMoveAndTheComputerAnswers) {
  HoldTheBlunder();
  Window->GuardBar->PlayAnyway->click();
  EXPECT_FALSE(Holding());
  EXPECT_FALSE(Board->Previewing());
  EXPECT_FALSE(Board->Held());
  EXPECT_FALSE(Board->HistoryEndWhite()) << "2.g4 stands, black to move";
  EXPECT_TRUE(QTest::qWaitFor([&] { return Board->GameOver(); }, kPatienceMs)) << "the computer mates";
}

// The guard's hold begins as the move is made, so a move it lets by is on the board and the
// board takes moves at once.
struct UnguardedRow {
  const char* name;
  bool guardOn;
  bool twoHumans;
  bool onClock;
};

TEST_F(MoveGuard, NeverHoldsWhenOffOnAClockOrBetweenHumans) {
  const UnguardedRow rows[] = {
      {"guard off", false, false, false},
      {"on a clock", true, false, true},
      {"two humans", true, true, false},
  };
  for (const UnguardedRow& row : rows) {
    SCOPED_TRACE(row.name);
    BuildWindow();
    if (row.guardOn) Window->BlunderGuardAction->trigger();
    if (row.twoHumans) TwoPlayers();
    PastePosition(kBeforeG4);
    if (row.onClock) Window->SetTimeControl(chessclock::SuddenDeath(5min, 0s));
    ASSERT_TRUE(Window->PlayTypedMove(QStringLiteral("g4")));
    EXPECT_FALSE(Board->Held());
    EXPECT_FALSE(Board->HistoryEndWhite()) << "the move is on the board";
    EXPECT_FALSE(Holding());
  }
}

TEST_F(MoveGuard, AQuietMoveGoesThroughAndTheComputerAnswers) {
  Window->BlunderGuardAction->trigger();
  ASSERT_TRUE(Window->PlayTypedMove(QStringLiteral("e4")));
  EXPECT_TRUE(Board->Held()) << "the computer waits for the verdict";
  ASSERT_TRUE(QTest::qWaitFor([&] { return Board->HistoryEndWhite(); }, kPatienceMs))
      << "the computer answered";
  EXPECT_FALSE(Holding());
}

// The hint says why its move is good when it can, and nothing more when it cannot.
struct HintRow {
  const char* fen;
  const char* reason;  // in the status after " — "; nullptr: none
};

TEST_F(MoveGuard, TheHintSaysWhyItsMoveIsGood) {
  const HintRow rows[] = {
      {"6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", " — dá mate em 1: "},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", nullptr},
  };
  TwoPlayers();
  for (const HintRow& row : rows) {
    SCOPED_TRACE(row.fen);
    PastePosition(row.fen);
    QTest::keyClick(Window.get(), Qt::Key_H, Qt::ControlModifier);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return Status().startsWith(QStringLiteral("Sugestão: ")); }, kPatienceMs));
    if (row.reason != nullptr) {
      EXPECT_TRUE(Status().contains(QString::fromUtf8(row.reason))) << Status().toStdString();
      EXPECT_TRUE(Window->Anuncio1->Caption().contains(QStringLiteral(" — ")))
          << "the screen reader hears it";
    } else {
      EXPECT_FALSE(Status().contains(QStringLiteral(" — "))) << Status().toStdString();
    }
  }
}

}  // namespace
