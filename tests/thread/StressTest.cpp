// The computer against itself for a long game while the commands a user can give arrive at
// random moments, some of them from inside the computer's own hand-back. Nothing may hang,
// every move on the board must be legal and the record must agree with the board throughout.
// Run under ThreadSanitizer as well: no race may be reported.

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <random>

#include "ChessBrd.h"
#include "GameRecord.h"
#include "RecordedGame.h"

namespace {

constexpr int kHalfMoves = 200;
constexpr int kStallLimit = 60;  // commands in a row without a move: the game has ended
constexpr unsigned kSeed = 20240521;

class Stress {
 public:
  Stress() : random_(kSeed) {
    board_.SetAnimateMoves(false);
    board_.SetSearchDepth(2);
    // Assigned, as in the program: games end, and commands arrive after the end too.
    board_.OnMate = [](TObject*, Square, Square) {};
    board_.OnDraw = [](TObject*) {};
    board_.OnLegalMove = [this](TObject*, Square, Square) {
      ++halfMoves_;
      if (Chance(8)) board_.StopThinking();  // inside the hand-back
      if (Chance(16)) board_.StartThinking();
    };
    BothComputers();
  }

  int HalfMoves() const { return halfMoves_; }
  const TChessBrd& Board() const { return board_; }

  /// Lets the thread run for a random while, then gives one random command.
  void Step() {
    QTest::qWait(static_cast<int>(random_() % 12));
    const int before = halfMoves_;
    switch (random_() % 10) {
      case 0:
        board_.StopThinking();
        break;
      case 1:
        board_.StartThinking();
        break;
      case 2:
        GotoRandomPoint();
        break;
      case 3:
        board_.SetComputerPlaysWhite(Chance(2));
        break;
      case 4:
        board_.SetComputerPlaysBlack(Chance(2));
        break;
      case 5:
        if (Chance(6)) NewGame();
        break;
      case 6:
        board_.MoveBack();
        break;
      case 7:
        if (Chance(4)) ReloadGame();
        break;
      default:
        BothComputers();
        break;
    }
    stalled_ = halfMoves_ == before ? stalled_ + 1 : 0;
    if (stalled_ > kStallLimit) NewGame();
  }

 private:
  bool Chance(unsigned oneIn) { return random_() % oneIn == 0; }

  void BothComputers() {
    board_.SetComputerPlaysWhite(true);
    board_.SetComputerPlaysBlack(true);
  }

  void NewGame() {
    board_.NewGame();
    BothComputers();
    stalled_ = 0;
  }

  /// The board's own game put back as an opened game is: the whole history replaced at once.
  void ReloadGame() {
    const pgn::Game game = pgn::RecordedGame(board_);
    board_.LoadGame(game.Start.Position, game.Moves);
    if (Chance(2)) board_.StartThinking();
  }

  void GotoRandomPoint() {
    const int move = 1 + static_cast<int>(random_() % static_cast<unsigned>(board_.HistoryEndMove()));
    board_.GotoMove(move, Chance(2));  // a point past the end is refused
    if (Chance(2)) board_.StartThinking();
  }

  QWidget window_;
  TChessBrd board_{&window_};
  std::mt19937 random_;
  int halfMoves_ = 0;
  int stalled_ = 0;
};

TEST(ThinkingStress, ComputerAgainstComputerWithCommandsAtRandomMoments) {
  Stress stress;
  while (stress.HalfMoves() < kHalfMoves) {
    stress.Step();
    ASSERT_EQ(GameRecordMismatch(stress.Board()), "") << "after " << stress.HalfMoves() << " half-moves";
  }
}

}  // namespace
