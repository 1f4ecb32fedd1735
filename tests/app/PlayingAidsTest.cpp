// Playing on the window by clicks and by the keyboard, the promotion chooser, and the
// computer's promotions: each made through the same moves, sounds, status texts and move
// list as a dragged move.
#include <QAction>
#include <QApplication>

#include "AppTestSupport.h"
#include "WindowSteps.h"

namespace {

// Drives the real window with synthetic clicks, drags and keys, then reads the outcome back from
// the board, the move list, the status text and the recorded sounds. A shared fixture supplies the
// input helpers and a way to sample a square's pixels, so leftover marks are found by comparing
// images taken before and after. Two parameterised fixtures build on it and run one scenario for
// several ways of changing the position or leaving the chooser. The tests call TwoPlayers so that
// no computer reply interferes; the mate test hands white back to the computer afterwards.
constexpr int kReplyTimeoutMs = 60000;  // a bound for a broken build, not a speed demand

class PlayingAids : public AppTest {
 protected:
  void Click(Square square) { QTest::mouseClick(Board, Qt::LeftButton, {}, Centre(square)); }

  /// A key as the user types it: to the widget with the focus.
  static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    // The target is looked up for each key, so a Tab that shifts the focus sends the next key to
    // the newly focused widget. Some widget must hold the focus already.
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  }

  QImage SquarePixels(Square square) const {
    // The copy is deep: a patch taken earlier keeps its pixels when the board repaints, which the
    // before-and-after comparisons depend on.
    return Board->Image().copy(QRect(Centre(square) - QPoint(20, 20), QSize(40, 40)));
  }
};

// clang-format off
constexpr const char* kPawnOnA7 =
    "        "
    "P      p"
    "        "
    "       k"
    "        "
    "        "
    "        "
    "       K";
// clang-format on

TEST_F(PlayingAids, ClickMovesPlayLikeDropsAndAnIllegalSecondClickIsRefused) {
  TwoPlayers();
  Click(Square::E2);
  EXPECT_EQ(Board->Selection(), Square::E2);
  EXPECT_EQ(Status(), "Iniciando o Jogo!") << "a selection is neither a move nor a refusal";
  Click(Square::E4);
  EXPECT_EQ(MoveList(), QStringList{"1. E2-E4"});

  Click(Square::E7);
  Click(Square::D7);  // another piece of the side to move is taken instead
  EXPECT_EQ(Board->Selection(), Square::D7);
  // A pawn on d7 reaches d5 at most, so d4 is illegal. The refusal also drops the selection, which
  // is why d7 has to be clicked again below.
  Click(Square::D4);
  EXPECT_EQ(Status(), "Lance ilegal!");
  EXPECT_EQ(Board->Position(), kAfterE4);
  EXPECT_EQ(MoveList(), QStringList{"1. E2-E4"});
  EXPECT_EQ(Board->Selection(), Square::None);

  Click(Square::D7);
  Click(Square::D5);
  Click(Square::E4);
  Click(Square::D5);
  EXPECT_EQ(Status(), "Peça capturada!");
  // Three moves and one refusal have gone by, yet a single sound is recorded: the quiet moves and
  // the refusal add none.
  EXPECT_EQ(Sounds.Played, QStringList{"Captura.wav"});

  Click(Square::D8);
  Drag(Square::D8, Square::D5);  // a selected piece is still dragged
  EXPECT_EQ(MoveList(), QStringList({"1. E2-E4", "              D7-D5", "2. E4-D5", "              D8-D5"}));
  EXPECT_EQ(Board->PieceAt(Square::D5), 'q');
  EXPECT_EQ(Board->Selection(), Square::None);
}

TEST_F(PlayingAids, TheSelectionEndsOnItsSquareEscapeAStepAndANewGame) {
  TwoPlayers();
  Click(Square::E2);
  Click(Square::E4);
  // Taken with nothing selected and the pawn on e7, as the reference for the checks below.
  const QImage unmarked = SquarePixels(Square::E7);

  Click(Square::E7);
  EXPECT_NE(SquarePixels(Square::E7), unmarked) << "the selected square is marked";
  Click(Square::E7);
  EXPECT_EQ(Board->Selection(), Square::None);
  EXPECT_EQ(SquarePixels(Square::E7), unmarked);

  Click(Square::E7);
  ASSERT_EQ(QApplication::focusWidget(), Board) << "a click gives the board the keyboard";
  Key(Qt::Key_Escape);
  EXPECT_EQ(Board->Selection(), Square::None);

  Click(Square::E7);
  QTest::keyClick(Window.get(), Qt::Key_F11);
  EXPECT_EQ(Board->Selection(), Square::None);
  EXPECT_EQ(SquarePixels(Square::E7), unmarked);
  Click(Square::E5);  // nothing is selected any more: no move
  EXPECT_EQ(Board->Position(), kInitialPosition);

  // Black must be on the move again for e7 to be selectable, so the game steps forward to the
  // position after e4 before F2 is tried.
  QTest::keyClick(Window.get(), Qt::Key_F12);
  Click(Square::E7);
  QTest::keyClick(Window.get(), Qt::Key_F2);
  EXPECT_EQ(Board->Selection(), Square::None);
}

// The hint's arrow and tint, and the best move's arrow, belong to the position they were shown
// on: every way of bringing another to the board takes them away.
class MarksOfAnotherPosition : public PlayingAids, public ::testing::WithParamInterface<const char*> {};

TEST_P(MarksOfAnotherPosition, GoWhenThePositionShownChanges) {
  TwoPlayers();
  Drag(Square::E2, Square::E4);
  // The knight stands on g8 both here and in the initial position, so this patch can still be
  // compared after the change; a difference would be a leftover tint.
  const QImage unmarked = SquarePixels(Square::G8);
  Board->ShowArrow(TChessBrd::ArrowKind::Hint, Square::G8, Square::F6);
  Board->ShowArrow(TChessBrd::ArrowKind::BestMove, Square::E7, Square::E5);
  ASSERT_NE(SquarePixels(Square::G8), unmarked) << "the hint tints its piece's square";

  ASSERT_TRUE(BringAnotherPosition(*Window, GetParam()));

  // Only e4 was played, so one step or take-back reaches the initial position; the other ways must
  // end there too, letting one expectation serve every parameter.
  EXPECT_EQ(Board->Position(), kInitialPosition);
  for (const auto kind : {TChessBrd::ArrowKind::Hint, TChessBrd::ArrowKind::BestMove}) {
    EXPECT_EQ(Board->ArrowFrom(kind), Square::None);
    EXPECT_EQ(Board->ArrowTo(kind), Square::None);
  }
  EXPECT_EQ(SquarePixels(Square::G8), unmarked);
}

// Each string selects the way in BringAnotherPosition and also becomes the test's name, so a new
// one may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(PlayingAids, MarksOfAnotherPosition,
                         ::testing::Values("Step", "TakeBack", "NewGame", "PastedPosition", "EditedPosition"),
                         [](const auto& row) { return std::string(row.param); });

TEST_F(PlayingAids, TheChooserMakesThePiecePicked) {
  TwoPlayers();
  // The text runs from a8 along each rank down to h1, so index 8, the first character of the
  // second row, is a7. The flag gives white the move.
  SetUpPosition(kPawnOnA7, true);
  Drag(Square::A7, Square::A8);
  ASSERT_TRUE(Board->PromotionChooserOpen());
  EXPECT_EQ(Board->PieceAt(Square::A7), 'P') << "nothing moves before the choice";
  EXPECT_TRUE(MoveList().isEmpty());
  EXPECT_TRUE(Sounds.Played.isEmpty());

  // The cells run down the file from the promotion square, a8, a7, a6, a5, so this click is read
  // as a choice and not as a board square.
  Click(Square::A5);  // the fourth cell: queen, rook, bishop, knight

  EXPECT_FALSE(Board->PromotionChooserOpen());
  EXPECT_EQ(Board->PieceAt(Square::A8), 'N');
  EXPECT_EQ(MoveList(), QStringList{"1. A7-A8"});
  EXPECT_EQ(Status(), "Peão Promovido!");
  // A knight on a8 attacks only b6 and c7, so the king on h5 is not in check and no check sound
  // follows.
  EXPECT_EQ(Sounds.Played, QStringList{"Bell.wav"});
}

// The parameter picks the way out: true presses Escape, false clicks e4, which lies outside the
// chooser's cells.
class ChooserDismissed : public PlayingAids, public ::testing::WithParamInterface<bool> {};

TEST_P(ChooserDismissed, TakesThePawnBackAndRecordsNothing) {
  const bool byEscape = GetParam();
  TwoPlayers();
  SetUpPosition(kPawnOnA7, true);
  const QImage before = Board->Image().copy();
  Drag(Square::A7, Square::A8);
  ASSERT_TRUE(Board->PromotionChooserOpen());

  if (byEscape)
    Key(Qt::Key_Escape);
  else
    Click(Square::E4);

  EXPECT_FALSE(Board->PromotionChooserOpen());
  EXPECT_EQ(Board->Position(), kPawnOnA7);
  EXPECT_TRUE(Board->WhiteToMove());
  EXPECT_TRUE(MoveList().isEmpty());
  EXPECT_TRUE(Sounds.Played.isEmpty());
  EXPECT_EQ(Status(), "Iniciando o Jogo!");
  // These are the four squares the chooser covered; matching pixels show that it is gone and the
  // pawn is drawn on a7 again.
  for (const Square square : {Square::A8, Square::A7, Square::A6, Square::A5})
    EXPECT_EQ(SquarePixels(square), before.copy(QRect(Centre(square) - QPoint(20, 20), QSize(40, 40))));
}

INSTANTIATE_TEST_SUITE_P(Promotion, ChooserDismissed, ::testing::Bool(),
                         [](const auto& row) { return row.param ? "ByEscape" : "ByAClickElsewhere"; });

// Black's own men on g7, g8, h6 and h8 hem in the king on h7; a knight on f8 gives check and
// guards g6, the last way out.
TEST_F(PlayingAids, TheComputerPromotesToThePieceItChoseAndMatesWithAKnight) {
  // Only f8=N mates: a queen there gives no check at all.
  // clang-format off
  SetUpPosition("      nb"
                "     Ppk"
                "       p"
                "        "
                "        "
                "        "
                "        "
                "K       ", true);
  // clang-format on
  TwoPlayers();
  // The level is set first because the next trigger starts the search.
  Window->Mestre1->trigger();
  Window->Computador1->trigger();  // white's turn: the computer searches at once

  // The wait ends at the first entry in the list, so the result line, status and sounds must be in
  // place by then.
  ASSERT_TRUE(QTest::qWaitFor([this] { return !MoveList().isEmpty(); }, kReplyTimeoutMs));
  EXPECT_EQ(MoveList(), QStringList({"1. F7-F8", "1-0 (xeque-mate)"}));
  EXPECT_EQ(Board->PieceAt(Square::F8), 'N');
  EXPECT_TRUE(Status().startsWith("Xeque Mate!")) << Status().toStdString();
  EXPECT_EQ(Sounds.Played, QStringList({"Bell.wav", "Cheque.wav", "mate.wav"}));
  EXPECT_FALSE(Board->PromotionChooserOpen()) << "the computer is never asked";
}

TEST_F(PlayingAids, AMoveIsMadeByTheKeyboardAloneAndTheShortcutsStillWork) {
  TwoPlayers();
  // The bound turns a board that Tab cannot reach into a failed assertion instead of an endless
  // loop.
  for (int i = 0; i < 10 && QApplication::focusWidget() != Board; ++i) Key(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), Board) << "Tab reaches the board";
  EXPECT_EQ(Board->accessibleDescription(), QString::fromUtf8("e2, peão branco"));

  Key(Qt::Key_Space);
  Key(Qt::Key_Up);
  EXPECT_EQ(Board->accessibleDescription(), "e3, vazio");
  Key(Qt::Key_Up);
  Key(Qt::Key_Return);
  EXPECT_EQ(MoveList(), QStringList{"1. E2-E4"});
  EXPECT_EQ(Board->accessibleDescription(), QString::fromUtf8("e4, peão branco"));

  // The cursor stayed on e4 after the move: four steps up lead to e8, two to the right to g8.
  for (int i = 0; i < 4; ++i) Key(Qt::Key_Up);
  Key(Qt::Key_Right);
  Key(Qt::Key_Right);
  EXPECT_EQ(Board->accessibleDescription(), "g8, cavalo preto");
  Key(Qt::Key_Enter);
  Key(Qt::Key_Down);
  Key(Qt::Key_Down);
  Key(Qt::Key_Left);
  Key(Qt::Key_Space);
  EXPECT_EQ(MoveList(), QStringList({"1. E2-E4", "              G8-F6"}));

  // Sent to the focused board, not the window, to show that the board lets the shortcuts through;
  // it undoes only the knight's move.
  Key(Qt::Key_F11);
  EXPECT_EQ(Board->Position(), kAfterE4);
  Key(Qt::Key_M, Qt::ControlModifier);
  EXPECT_FALSE(Window->S1->isChecked());
  EXPECT_EQ(QApplication::focusWidget(), Board);
}

}  // namespace
