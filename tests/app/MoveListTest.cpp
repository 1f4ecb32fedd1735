// The move list follows the game: after every move, step and opened game the line of the
// position on the board is marked and in view, and marking or scrolling never moves the board;
// a click or a key on a line still takes the board there.
#include <QScrollBar>
#include <utility>
#include <vector>

#include "AppTestSupport.h"
#include "FakeEngine.h"
#include "SpeedButton.h"

namespace {

constexpr int kReplyTimeoutMs = 60000;  // a bound for a broken build, not a speed demand

// Twenty quiet moves of an open game (castling on both sides), more than the list shows at once.
// clang-format off
const std::pair<Square, Square> kLongGame[] = {
    {Square::E2, Square::E4}, {Square::E7, Square::E5}, {Square::G1, Square::F3}, {Square::B8, Square::C6},
    {Square::F1, Square::B5}, {Square::A7, Square::A6}, {Square::B5, Square::A4}, {Square::G8, Square::F6},
    {Square::E1, Square::G1}, {Square::F8, Square::E7}, {Square::F1, Square::E1}, {Square::B7, Square::B5},
    {Square::A4, Square::B3}, {Square::D7, Square::D6}, {Square::C2, Square::C3}, {Square::E8, Square::G8},
    {Square::H2, Square::H3}, {Square::C6, Square::A5}, {Square::B3, Square::C2}, {Square::C7, Square::C5},
    {Square::D2, Square::D4}, {Square::D8, Square::C7}, {Square::B1, Square::D2}, {Square::C5, Square::D4},
    {Square::C3, Square::D4}, {Square::A5, Square::C6}, {Square::D2, Square::B3}, {Square::A6, Square::A5},
    {Square::C1, Square::E3}, {Square::A5, Square::A4}, {Square::B3, Square::D2}, {Square::C8, Square::D7},
    {Square::A1, Square::C1}, {Square::C7, Square::B7}, {Square::D1, Square::E2}, {Square::F8, Square::E8},
    {Square::D2, Square::F1}, {Square::H7, Square::H6}, {Square::F1, Square::G3}, {Square::G8, Square::H7},
};
// clang-format on
constexpr int kLongGameLines = static_cast<int>(std::size(kLongGame));

/// The board as it stood after a line.
struct Shown {
  std::string Position;
  bool WhiteToMove;
};

class MoveListFollows : public AppTest {
 protected:
  QListWidget& List() const { return *Window->ListBox1; }

  /// Whether row, and only row, is the marked line (none for -1), in full view, and the line the
  /// list's keys move from; the mark selects nothing.
  ::testing::AssertionResult Marks(int row) const {
    for (int i = 0; i < List().count(); ++i) {
      const QAccessibleInterface* accessible = AccessibleMoveLine(i);
      if (accessible == nullptr) return ::testing::AssertionFailure() << "line " << i << " unseen";
      const QString description = accessible->text(QAccessible::Description);
      if (description != (i == row ? "Lance atual" : ""))
        return ::testing::AssertionFailure()
               << "line " << i << " described as '" << description.toStdString() << "'";
    }
    if (List().currentRow() != row)
      return ::testing::AssertionFailure() << "current line " << List().currentRow();
    if (row < 0) return ::testing::AssertionSuccess();
    const QRect line = List().visualItemRect(List().item(row));
    if (!List().viewport()->rect().contains(line))
      return ::testing::AssertionFailure() << "line " << row << " out of view at y " << line.y();
    return ::testing::AssertionSuccess();
  }

  /// Whether the board still stands at the end of its game, where a move leaves it.
  bool AtTheEnd() const {
    return Board->CurrentMove() == Board->HistoryEndMove() &&
           Board->WhiteToMove() == Board->HistoryEndWhite();
  }

  /// Whether the board shows the position after row.
  ::testing::AssertionResult ShowsLine(int row) const {
    const Shown& expected = AfterLine[static_cast<std::size_t>(row)];
    if (Board->Position() == expected.Position && Board->WhiteToMove() == expected.WhiteToMove)
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "board not after line " << row;
  }

  void Record() { AfterLine.push_back({Board->Position(), Board->WhiteToMove()}); }

  /// Both sides played by people, each move checked as it lands.
  void PlayLongGame() {
    TwoPlayers();
    for (const auto& [from, to] : kLongGame) {
      Drag(from, to);
      const int last = static_cast<int>(AfterLine.size());
      ASSERT_EQ(List().count(), last + 1) << "move " << last + 1 << " refused";
      EXPECT_TRUE(Marks(last));
      EXPECT_TRUE(AtTheEnd());
      Record();
    }
  }

  /// The first legal move of the side to move, found square by square.
  std::pair<Square, Square> SomeLegalMove() const {
    for (int from = 1; from <= 64; ++from)
      for (int to = 1; to <= 64; ++to)
        if (Board->IsLegalMove(SquareFromNumber(from), SquareFromNumber(to)))
          return {SquareFromNumber(from), SquareFromNumber(to)};
    return {Square::None, Square::None};
  }

  std::vector<Shown> AfterLine;  // the board after each line of the game played
};

TEST_F(MoveListFollows, EveryMoveOfALongGameByPeopleAndTheComputerIsMarkedInView) {
  PlayLongGame();
  ASSERT_FALSE(HasFailure());
  ASSERT_GT(List().verticalScrollBar()->value(), 0);  // the game has outgrown the list

  Window->Principiante1->trigger();
  Window->Computador2->trigger();  // black to the computer; white, a person, is to move
  for (int round = 0; round < 3; ++round) {
    const auto [from, to] = SomeLegalMove();
    ASSERT_NE(from, Square::None);
    const int human = List().count();
    Drag(from, to);
    ASSERT_EQ(List().count(), human + 1);
    EXPECT_TRUE(Marks(human));
    ASSERT_TRUE(QTest::qWaitFor([&] { return List().count() == human + 2; }, kReplyTimeoutMs));
    EXPECT_TRUE(Marks(human + 1));
    EXPECT_TRUE(AtTheEnd());
    EXPECT_TRUE(Board->WhiteToMove());
  }
  EXPECT_TRUE(List().selectedItems().isEmpty());
}

TEST_F(MoveListFollows, SteppingThroughTheGameMovesTheMarkAndKeepsItInView) {
  PlayLongGame();
  const QStringList lines = MoveList();

  for (int row = kLongGameLines - 2; row >= -1; --row) {
    QTest::keyClick(Window.get(), Qt::Key_F11);
    ASSERT_TRUE(Marks(row)) << "back to line " << row;
    if (row >= 0) {
      ASSERT_TRUE(ShowsLine(row));
    }
  }
  EXPECT_EQ(Board->Position(), kInitialPosition);
  EXPECT_EQ(List().verticalScrollBar()->value(), 0);

  for (int row = 0; row < kLongGameLines; ++row) {
    QTest::mouseClick(Window->btAvancar, Qt::LeftButton);
    ASSERT_TRUE(Marks(row)) << "forward to line " << row;
    ASSERT_TRUE(ShowsLine(row));
  }
  EXPECT_TRUE(AtTheEnd());
  EXPECT_EQ(MoveList(), lines);
  EXPECT_TRUE(List().selectedItems().isEmpty());
}

TEST_F(MoveListFollows, AClickOrAKeyOnALineStillTakesTheBoardThere) {
  PlayLongGame();
  const QStringList lines = MoveList();
  const int row = kLongGameLines - 5;  // in view, with the list scrolled to its end
  const QRect target = List().visualItemRect(List().item(row));
  ASSERT_TRUE(List().viewport()->rect().contains(target));

  QTest::mouseClick(List().viewport(), Qt::LeftButton, {}, target.center());
  EXPECT_TRUE(ShowsLine(row));
  EXPECT_TRUE(Marks(row));
  EXPECT_EQ(List().currentRow(), row);
  EXPECT_EQ(MoveList(), lines);

  List().setFocus();
  QTest::keyClick(&List(), Qt::Key_Up);  // from the marked line to the one before
  EXPECT_TRUE(ShowsLine(row - 1));
  EXPECT_TRUE(Marks(row - 1));

  QTest::keyClick(Window.get(), Qt::Key_F12);  // a step is no choice of a line
  EXPECT_TRUE(ShowsLine(row));
  EXPECT_TRUE(Marks(row));
  EXPECT_TRUE(List().selectedItems().isEmpty());

  List().scrollToTop();  // as with the scroll bar: the board stays where it is
  EXPECT_TRUE(ShowsLine(row));
  QTest::mouseClick(List().viewport(), Qt::LeftButton, {}, List().visualItemRect(List().item(0)).center());
  EXPECT_TRUE(ShowsLine(0));
  EXPECT_TRUE(Marks(0));
  EXPECT_EQ(MoveList(), lines);
}

// The computer thinks on a program that answers nothing for a minute; a click on the line it
// thinks after asks for no step, so the thinking goes on.
TEST_F(MoveListFollows, AClickOnTheCurrentLineLeavesTheComputerThinking) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString program = ScriptProgram(folder, ":", "echo 'bestmove e7e5'");
  Board->SetChosenEngine({program.toStdString(), "", -1, 60000});
  ASSERT_TRUE(Board->ComputerPlaysBlack());
  Drag(Square::E2, Square::E4);
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return LoggedLines(program).contains("go movetime 60000"); }, kReplyTimeoutMs));
  ASSERT_TRUE(Board->Thinking());

  QTest::mouseClick(List().viewport(), Qt::LeftButton, {}, List().visualItemRect(List().item(0)).center());
  EXPECT_TRUE(Board->Thinking());
  EXPECT_TRUE(Marks(0));
  EXPECT_FALSE(LoggedLines(program).contains("stop"));
}

TEST_F(MoveListFollows, AnOpenedGameShowsItsLastMoveAndANewGameNone) {
  PlayLongGame();
  Window->CopiarPartida1->trigger();

  QTest::mouseClick(Window->btNovo, Qt::LeftButton);
  EXPECT_TRUE(MoveList().isEmpty());
  EXPECT_TRUE(Marks(-1));

  Window->ColarPosicao1->trigger();
  ASSERT_EQ(List().count(), kLongGameLines) << Errors.Shown.join('|').toStdString();
  EXPECT_TRUE(Marks(kLongGameLines - 1));
  EXPECT_TRUE(AtTheEnd());
  EXPECT_TRUE(ShowsLine(kLongGameLines - 1));
}

}  // namespace
