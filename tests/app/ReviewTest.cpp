// Reviewing a game on the window: only a line the user chooses moves the board; menus, focus
// and window activation leave the game where it is, and a finished game stays finished while
// it is reviewed until the player lets the computer play on.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QMenuBar>

#include "AppTestSupport.h"

namespace {

constexpr int kReplyTimeoutMs = 60000;  // a bound for a broken build, not a speed demand

inline constexpr const char* kAfterF3E5 =
    "rnbqkbnr"
    "pppp ppp"
    "        "
    "    p   "
    "        "
    "     P  "
    "PPPPP PP"
    "RNBQKBNR";

class Review : public AppTest {
 protected:
  // 1. f3 e5 2. g4 Qh4#, both sides dragged by people.
  void PlayFoolsMate() {
    TwoPlayers();
    Drag(Square::F2, Square::F3);
    Drag(Square::E7, Square::E5);
    Drag(Square::G2, Square::G4);
    Drag(Square::D8, Square::H4);
  }

  /// Opens a menu of the menu bar with a click on its title and closes it with Escape.
  void OpenAndCloseWithTheMouse(QMenu* menu) {
    QMenuBar* bar = Window->menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    QTest::keyClick(menu, Qt::Key_Escape);
    if (bar->hasFocus()) QTest::keyClick(bar, Qt::Key_Escape);  // the bar keeps the keys after its menu
    ASSERT_FALSE(menu->isVisible());
  }

  /// Another window takes the focus, then the main window gets it back.
  void ActivateAnotherWindowAndReturn() {
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    QApplication::setActiveWindow(Window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
  }

  /// What a screen reader does to "activate" a line: the line's default action.
  void ActivateLineAccessibly(int row) {
    QAccessibleInterface* line = AccessibleMoveLine(row);
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->text(QAccessible::Name).toStdString(), MoveList()[row].toStdString());
    QAccessibleActionInterface* actions = line->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_FALSE(actions->actionNames().isEmpty());
    actions->doAction(actions->actionNames().first());
  }
};

TEST_F(Review, MenusAndWindowActivationLeaveTheGameWhereItIs) {
  TwoPlayers();
  Drag(Square::E2, Square::E4);
  Drag(Square::E7, Square::E5);
  Drag(Square::D2, Square::D4);
  const QStringList list = MoveList();
  ASSERT_EQ(list.size(), 3);
  const std::string position = Board->Position();
  Window->ListBox1->setFocus();  // where the focus starts and comes back to
  ASSERT_TRUE(Window->ListBox1->hasFocus());

  for (QMenu* menu : {Window->Nvel1, Window->Jogo1, Window->Opes1}) {
    OpenAndCloseWithTheMouse(menu);
    EXPECT_EQ(Board->Position(), position) << menu->objectName().toStdString();
  }
  ActivateAnotherWindowAndReturn();

  EXPECT_EQ(Board->Position(), position);
  EXPECT_FALSE(Board->WhiteToMove());
  EXPECT_EQ(Board->CurrentMove(), 2);
  EXPECT_EQ(MoveList(), list);
  EXPECT_TRUE(Window->ListBox1->selectedItems().isEmpty());
}

TEST_F(Review, AGameAgainstTheComputerStaysWhereItIsThroughAMenu) {
  Drag(Square::E2, Square::E4);
  ASSERT_TRUE(QTest::qWaitFor([this] { return MoveList().size() == 2; }, kReplyTimeoutMs));
  Drag(Square::D2, Square::D4);
  ASSERT_TRUE(QTest::qWaitFor([this] { return MoveList().size() == 4; }, kReplyTimeoutMs));
  const QStringList list = MoveList();
  const std::string position = Board->Position();
  Window->ListBox1->setFocus();

  OpenAndCloseWithTheMouse(Window->Nvel1);
  ActivateAnotherWindowAndReturn();
  ASSERT_TRUE(QTest::qWaitFor([this] { return Board->ThreadParked(); }, kReplyTimeoutMs));

  EXPECT_EQ(Board->Position(), position);
  EXPECT_TRUE(Board->WhiteToMove());
  EXPECT_EQ(MoveList(), list);
}

TEST_F(Review, AFinishedGameStaysFinishedWhileTheComputerSideIsReviewed) {
  PlayFoolsMate();
  const QStringList mate = MoveList();
  ASSERT_EQ(mate.size(), 5);  // the four moves and the result
  ASSERT_TRUE(Status().startsWith("Xeque Mate!")) << Status().toStdString();
  Window->Computador1->trigger();  // "Peças Brancas → Computador": white, the mated side

  QTest::keyClick(Window.get(), Qt::Key_F11);
  QTest::keyClick(Window.get(), Qt::Key_F11);
  ASSERT_TRUE(QTest::qWaitFor([this] { return Board->ThreadParked(); }, kReplyTimeoutMs));

  EXPECT_EQ(MoveList(), mate);
  EXPECT_EQ(Board->Position(), kAfterF3E5);
  EXPECT_TRUE(Board->WhiteToMove());

  QTest::keyClick(Window.get(), Qt::Key_F10);  // "Continuar": now the computer plays on from here
  ASSERT_TRUE(QTest::qWaitFor([this] { return MoveList().size() == 3; }, kReplyTimeoutMs))
      << MoveList().join('|').toStdString();
  EXPECT_EQ(MoveList().mid(0, 2), mate.mid(0, 2));
  EXPECT_FALSE(Board->WhiteToMove());
}

TEST_F(Review, AMoveLineActivatedByAScreenReaderMovesTheBoardAsAClickDoes) {
  TwoPlayers();
  Drag(Square::E2, Square::E4);
  Drag(Square::E7, Square::E5);
  Drag(Square::G1, Square::F3);
  const QStringList list = MoveList();

  ActivateLineAccessibly(0);
  EXPECT_EQ(Board->Position(), kAfterE4);
  EXPECT_FALSE(Board->WhiteToMove());

  ActivateLineAccessibly(1);
  EXPECT_EQ(Board->Position(), kAfterE4E5);
  EXPECT_TRUE(Board->WhiteToMove());
  EXPECT_EQ(Board->CurrentMove(), 2);

  QTest::keyClick(Window.get(), Qt::Key_F11);  // a step away, then the same line again
  ActivateLineAccessibly(1);
  EXPECT_EQ(Board->Position(), kAfterE4E5);
  EXPECT_EQ(MoveList(), list);
}

}  // namespace
