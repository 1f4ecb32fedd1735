// The board and its thinking thread together: computer moves arrive through MakeMove on the
// user-interface thread, an idle board parks its thread, stops end searches without a move,
// a stop from inside a hand-back never deadlocks, a move searched on a position that changed
// meanwhile is dropped, and the board can go while its thread searches.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTest>
#include <QThread>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ChessBrd.h"
#include "GameRecord.h"
#include "RowName.h"

namespace {

constexpr int kPatienceMs = 60000;    // bound of every wait for the computer; reaching it fails
constexpr int kSettleMs = 100;        // time given to a depth-1 search to end by itself
constexpr int kDeepSearch = 6;        // long enough to be caught searching
constexpr int kSearchStartMs = 1000;  // a search has started well before this

using MovePair = std::pair<Square, Square>;

bool OnUserInterfaceThread() { return QThread::currentThread() == QCoreApplication::instance()->thread(); }

/// Whether action processed pending messages: a marker queued before it runs only then.
bool ProcessesMessages(const std::function<void()>& action) {
  bool ran = false;
  QObject context;  // takes the marker with it if it did not run
  QMetaObject::invokeMethod(
      &context, [&] { ran = true; }, Qt::QueuedConnection);
  action();
  return ran;
}

/// Waits without processing messages, so no hand-back can run meanwhile.
bool SpinUntil(const std::function<bool()>& condition, int ms) {
  for (int i = 0; i < ms && !condition(); ++i) QThread::msleep(1);
  return condition();
}

// After 1. f3 e5 2. g4: black mates with Qh4.
void PlayFoolsMateOpening(TChessGame& game) {
  game.MakeMove(Square::F2, Square::F3);
  game.MakeMove(Square::E7, Square::E5);
  game.MakeMove(Square::G2, Square::G4);
}

class BoardLink : public testing::Test {
 protected:
  BoardLink() {
    board->SetAnimateMoves(false);
    board->OnLegalMove = [this](TObject*, Square from, Square to) {
      moves.emplace_back(from, to);
      eventsOnUserInterface = eventsOnUserInterface && OnUserInterfaceThread();
    };
  }

  /// A position given rank by rank from rank 8 ('.' empty), with its side to move.
  void Setup(const char* ranks, bool whiteToMove) {
    board->SetPosition(PositionText(ranks));
    board->SetWhiteToMove(whiteToMove);
    board->SetCastlingAllowed(CastleSet());
  }

  bool WaitForMoves(std::size_t count) {
    return QTest::qWaitFor([&] { return moves.size() >= count; }, kPatienceMs);
  }
  /// Waits until the thread waits to be started again: from then on it makes no move.
  bool Parked() {
    return QTest::qWaitFor([&] { return board->ThreadParked(); }, kPatienceMs);
  }

  QWidget window;
  std::unique_ptr<TChessBrd> board = std::make_unique<TChessBrd>(&window);
  std::vector<MovePair> moves;
  bool eventsOnUserInterface = true;
};

TEST_F(BoardLink, TheComputersReplyArrivesThroughMakeMoveWithItsEvents) {
  std::vector<std::string> events;
  board->OnLegalMove = [&](TObject* sender, Square from, Square to) {
    EXPECT_EQ(sender, static_cast<TObject*>(board.get()));
    EXPECT_TRUE(OnUserInterfaceThread());
    moves.emplace_back(from, to);
    events.push_back("move");
  };
  board->OnPaint = [&](TObject*) { events.push_back("paint"); };
  board->SetSearchDepth(2);
  board->SetComputerPlaysBlack(true);

  events.clear();
  ASSERT_TRUE(board->PlayerMove(Square::E2, Square::E4));
  ASSERT_TRUE(WaitForMoves(2));
  EXPECT_EQ(board->PieceColor(moves[1].second), 0) << "the reply moved no black piece";
  EXPECT_TRUE(board->WhiteToMove());
  EXPECT_EQ(board->CurrentMove(), 2);
  EXPECT_EQ(events, (std::vector<std::string>{"move", "paint", "move", "paint"}));
  EXPECT_EQ(GameRecordMismatch(*board), "");

  ASSERT_TRUE(Parked());
  EXPECT_EQ(moves.size(), 2u) << "the computer played the human's side";
}

TEST_F(BoardLink, TheComputerPlaysBothSidesByItself) {
  board->SetComputerPlaysWhite(true);
  board->SetComputerPlaysBlack(true);
  ASSERT_TRUE(WaitForMoves(6));
  board->StopThinking();
  EXPECT_TRUE(eventsOnUserInterface);
  EXPECT_EQ(GameRecordMismatch(*board), "");
}

struct IdleCase {
  const char* name;
  const char* ranks;  // nullptr: the initial position
  bool whiteToMove;
  bool computerWhite;
  bool computerBlack;
};

const IdleCase kIdleCases[] = {
    {"BothSidesHuman", nullptr, true, false, false},
    {"HumanToMove", nullptr, true, false, true},
    {"ComputerCheckmated",
     "rnb.kbnr"
     "pppp.ppp"
     "........"
     "....p..."
     "......Pq"
     ".....P.."
     "PPPPP..P"
     "RNBQKBNR",
     true, true, false},
    {"ComputerStalemated",
     "k......."
     "........"
     ".Q......"
     "........"
     "........"
     "........"
     "........"
     ".......K",
     false, false, true},
};

class IdleBoard : public BoardLink, public testing::WithParamInterface<IdleCase> {};

TEST_P(IdleBoard, ParksItsThreadInsteadOfCycling) {
  const IdleCase& c = GetParam();
  if (c.ranks != nullptr) Setup(c.ranks, c.whiteToMove);
  board->SetComputerPlaysWhite(c.computerWhite);
  board->SetComputerPlaysBlack(c.computerBlack);
  board->StartThinking();
  ASSERT_TRUE(Parked());

  EXPECT_FALSE(board->Thinking());
  // A thread that cycled would be caught between cycles, and the stop would have to wait
  // for its cycle end by processing messages; a parked one is stopped at once.
  EXPECT_FALSE(ProcessesMessages([&] { board->StopThinking(); }));
  EXPECT_TRUE(moves.empty());
}

INSTANTIATE_TEST_SUITE_P(Thinking, IdleBoard, testing::ValuesIn(kIdleCases), RowName());

struct ClampCase {
  const char* name;
  void (TChessBrd::*set)(int);
  int (TChessBrd::*get)() const;
  int written;
  int read;
};

constexpr auto kDepth = &TChessBrd::SetSearchDepth;
constexpr auto kTime = &TChessBrd::SetMoveTime;
const ClampCase kClampCases[] = {
    {"DepthZero", kDepth, &TChessBrd::SearchDepth, 0, 1},
    {"DepthNegative", kDepth, &TChessBrd::SearchDepth, -5, 1},
    {"DepthDeepest", kDepth, &TChessBrd::SearchDepth, 8, 8},
    {"DepthBeyondDeepest", kDepth, &TChessBrd::SearchDepth, 20, 8},
    {"MoveTimeNegative", kTime, &TChessBrd::MoveTime, -1, 0},
    {"MoveTimeZero", kTime, &TChessBrd::MoveTime, 0, 0},
    {"MoveTimeFiveSeconds", kTime, &TChessBrd::MoveTime, 5000, 5000},
    {"MoveTimeLongest", kTime, &TChessBrd::MoveTime, TChessBrd::kMaxMoveTime, TChessBrd::kMaxMoveTime},
    {"MoveTimeBeyondLongest", kTime, &TChessBrd::MoveTime, TChessBrd::kMaxMoveTime + 1,
     TChessBrd::kMaxMoveTime},
};

class ThinkingProperty : public testing::TestWithParam<ClampCase> {};

TEST_P(ThinkingProperty, IsClampedIntoItsRange) {
  const ClampCase& c = GetParam();
  TChessBrd board(nullptr, true);
  (board.*c.set)(c.written);
  EXPECT_EQ((board.*c.get)(), c.read);
}

INSTANTIATE_TEST_SUITE_P(Thinking, ThinkingProperty, testing::ValuesIn(kClampCases), RowName());

TEST_F(BoardLink, TheTimedLevelRepliesWhenItsTimeIsUp) {
  board->SetMoveTime(300);
  board->SetComputerPlaysBlack(true);
  ASSERT_TRUE(board->PlayerMove(Square::E2, Square::E4));
  ASSERT_TRUE(WaitForMoves(2));
  EXPECT_EQ(board->PieceColor(moves[1].second), 0) << "the reply moved no black piece";
  EXPECT_EQ(GameRecordMismatch(*board), "");
}

// White, a knight up, would play Nc3-d5 here; but the game was in the position after it two
// moves ago, so the timed level, knowing the game, plays something else.
TEST_F(BoardLink, TheTimedLevelAvoidsAPositionOfTheGameThatWouldRepeat) {
  Setup(
      "......k."
      ".....ppp"
      "........"
      "...N...."
      "........"
      "........"
      "P....PPP"
      "......K.",
      false);
  ASSERT_TRUE(board->MakeMove(Square::G8, Square::H8));
  ASSERT_TRUE(board->MakeMove(Square::D5, Square::C3));
  ASSERT_TRUE(board->MakeMove(Square::H8, Square::G8));
  board->SetMoveTime(300);
  board->SetComputerPlaysWhite(true);
  ASSERT_TRUE(WaitForMoves(4));
  board->StopThinking();
  EXPECT_NE(moves[3], MovePair(Square::C3, Square::D5));
}

struct OverwhelmingCase {
  const char* name;
  bool whiteToMove;
};

const OverwhelmingCase kOverwhelmingCases[] = {{"StrongSide", true}, {"BareKing", false}};

class Overwhelming : public BoardLink, public testing::WithParamInterface<OverwhelmingCase> {};

// Nine queens, a rook and six passed pawns against a bare king score past the search's
// bounds; the computer still finds a move of this position to play.
TEST_P(Overwhelming, MaterialStillGetsTheComputerToMove) {
  Setup(
      ".......k"
      "........"
      "........"
      "........"
      "PPPP...."
      "QQQP...."
      "QQQP...."
      "QQQRK...",
      GetParam().whiteToMove);
  board->SetSearchDepth(3);
  if (GetParam().whiteToMove) {
    board->SetComputerPlaysWhite(true);
  } else {
    board->SetComputerPlaysBlack(true);
  }
  ASSERT_TRUE(WaitForMoves(1));
  EXPECT_EQ(board->WhiteToMove(), !GetParam().whiteToMove);
  board->StopThinking();
}

INSTANTIATE_TEST_SUITE_P(Thinking, Overwhelming, testing::ValuesIn(kOverwhelmingCases), RowName());

struct LongSearchCase {
  const char* name;
  int depth;
  int moveTime;
};

const LongSearchCase kLongSearchCases[] = {{"DeepestLevel", 8, 0},
                                           {"LongestTimePerMove", 1, TChessBrd::kMaxMoveTime}};

class LongSearch : public BoardLink, public testing::WithParamInterface<LongSearchCase> {};

TEST_P(LongSearch, AStopEndsItWithoutAMoveAndTheSamePlayerValueRestartsIt) {
  board->SetSearchDepth(GetParam().depth);
  board->SetMoveTime(GetParam().moveTime);
  board->SetComputerPlaysWhite(true);
  ASSERT_TRUE(QTest::qWaitFor([&] { return board->Thinking(); }, kPatienceMs));

  board->StopThinking();
  EXPECT_FALSE(board->Thinking());
  EXPECT_TRUE(moves.empty());
  EXPECT_EQ(board->Position(), kInitialPosition);
  EXPECT_FALSE(ProcessesMessages([&] { board->StopThinking(); })) << "a second stop waited";

  board->SetSearchDepth(1);
  board->SetMoveTime(0);
  board->SetComputerPlaysWhite(true);
  ASSERT_TRUE(WaitForMoves(1));
  EXPECT_EQ(board->PieceColor(moves[0].second), 1);
}

INSTANTIATE_TEST_SUITE_P(Thinking, LongSearch, testing::ValuesIn(kLongSearchCases), RowName());

enum class StopFrom : std::uint8_t { MoveEvent, MateEvent, ModalLoopInMoveEvent };

struct HandBackStopCase {
  const char* name;
  StopFrom from;
};

const HandBackStopCase kHandBackStopCases[] = {
    {"FromTheMoveEvent", StopFrom::MoveEvent},
    {"FromTheMateEventWithTheGameOver", StopFrom::MateEvent},
    {"FromACommandInAModalLoop", StopFrom::ModalLoopInMoveEvent},
};

class StopInsideHandBack : public BoardLink, public testing::WithParamInterface<HandBackStopCase> {};

// The stop cannot wait for a thread that waits for the hand-back it is called from; it must
// return, and the thread must still stay parked afterwards until thinking is started again.
TEST_P(StopInsideHandBack, ReturnsAndTheThreadParksAfterTheHandBack) {
  const StopFrom from = GetParam().from;
  bool stopReturned = false;
  auto stop = [&] {
    if (stopReturned) return;
    board->StopThinking();
    stopReturned = true;
  };
  auto onMove = board->OnLegalMove;
  board->OnLegalMove = [&, onMove](TObject* sender, Square f, Square t) {
    onMove(sender, f, t);
    if (from == StopFrom::MoveEvent) stop();
    if (from == StopFrom::ModalLoopInMoveEvent && !stopReturned) {
      QEventLoop modal;
      QMetaObject::invokeMethod(
          &modal,
          [&] {
            stop();
            modal.quit();
          },
          Qt::QueuedConnection);
      modal.exec();
    }
  };
  if (from == StopFrom::MateEvent) {
    board->OnMate = [&](TObject*, Square, Square) { stop(); };
    PlayFoolsMateOpening(*board);
    moves.clear();
    board->SetSearchDepth(3);
    board->SetComputerPlaysBlack(true);
  } else {
    board->SetComputerPlaysWhite(true);
  }
  ASSERT_TRUE(QTest::qWaitFor([&] { return stopReturned; }, kPatienceMs));
  if (from == StopFrom::MateEvent) {
    EXPECT_EQ(moves.back(), MovePair(Square::D8, Square::H4));
  }

  // Back to where the computer is to move: it stays parked until started.
  board->MoveBack();
  ASSERT_TRUE(Parked());
  EXPECT_EQ(moves.size(), 1u);
  board->StartThinking();
  ASSERT_TRUE(WaitForMoves(2));
  EXPECT_EQ(GameRecordMismatch(*board), "");
}

INSTANTIATE_TEST_SUITE_P(Thinking, StopInsideHandBack, testing::ValuesIn(kHandBackStopCases), RowName());

// Castling rights are written without stopping the thread. Black's only mate is to castle
// queen side; the rights go while that is searched, so the move would now be refused. It must
// be dropped and the new position searched, not handed back (a refused move parks the thread
// for good, since the position it was refused on does not change).
TEST_F(BoardLink, AMoveSearchedOnAPositionThatChangedSinceIsDropped) {
  Setup(
      "r...k..K"
      "...ppppP"
      ".....b.."
      "........"
      "........"
      "........"
      "........"
      "........",
      false);
  CastleSet queenSide;
  queenSide.Include(CanStillCastle::BlackQueenSide);
  board->SetCastlingAllowed(queenSide);
  board->SetSearchDepth(kDeepSearch);
  board->SetComputerPlaysBlack(true);

  // Caught searching castling; or, had the search been too quick to catch, waiting for its
  // hand-back, which cannot run while this test processes no messages.
  SpinUntil([&] { return board->Thinking(); }, kSearchStartMs);
  board->SetCastlingAllowed(CastleSet());
  ASSERT_TRUE(WaitForMoves(1));
  EXPECT_NE(moves[0], MovePair(Square::E8, Square::C8));
  EXPECT_EQ(board->PieceAt(Square::A8), 'r');
}

// A stop after a draw for want of mating material, while the computer plays both sides on.
TEST_F(BoardLink, AStopAfterTheGameEndedStopsWhateverRuns) {
  board->OnDraw = [](TObject*) {};
  Setup(
      "k......."
      "........"
      "........"
      "........"
      "........"
      "........"
      "........"
      "....K.N.",
      true);
  board->SetComputerPlaysWhite(true);
  board->SetComputerPlaysBlack(true);
  ASSERT_TRUE(WaitForMoves(2));
  ASSERT_TRUE(board->GameOver());

  board->StopThinking();
  const std::size_t played = moves.size();
  EXPECT_FALSE(board->Thinking());
  ASSERT_TRUE(Parked());
  EXPECT_EQ(moves.size(), played) << "the computer played on after the stop";
}

// A finished game, one side handed to the computer, then stepping back to where that side is
// to move: the computer waits until asked, and the recorded game stays whole.
struct ReviewCase {
  const char* name;
  std::vector<MovePair> game;
  bool computerWhite;
  bool computerBlack;
  int stepsBack;
};

void PrintTo(const ReviewCase& c, std::ostream* out) { *out << c.name; }

const std::vector<MovePair> kFoolsMate = {
    {Square::F2, Square::F3}, {Square::E7, Square::E5}, {Square::G2, Square::G4}, {Square::D8, Square::H4}};
const std::vector<MovePair> kKnightsDance = {
    {Square::G1, Square::F3}, {Square::G8, Square::F6}, {Square::F3, Square::G1}, {Square::F6, Square::G8},
    {Square::G1, Square::F3}, {Square::G8, Square::F6}, {Square::F3, Square::G1}, {Square::F6, Square::G8}};

const ReviewCase kReviewCases[] = {
    {"MatedSideToTheComputer", kFoolsMate, true, false, 2},
    {"MatingSideToTheComputer", kFoolsMate, false, true, 1},
    {"ThreefoldRepetitionWithTheComputerToMove", kKnightsDance, true, false, 2},
};

class ReviewAfterTheEnd : public BoardLink, public testing::WithParamInterface<ReviewCase> {};

TEST_P(ReviewAfterTheEnd, LeavesTheThreadParkedUntilThinkingStarts) {
  const ReviewCase& c = GetParam();
  board->OnMate = [](TObject*, Square, Square) {};
  board->OnDraw = [](TObject*) {};
  for (const auto& [from, to] : c.game) ASSERT_TRUE(board->MakeMove(from, to));
  ASSERT_TRUE(board->GameOver());
  const int endMove = board->HistoryEndMove();
  const bool endWhite = board->HistoryEndWhite();
  board->SetComputerPlaysWhite(c.computerWhite);
  board->SetComputerPlaysBlack(c.computerBlack);
  ASSERT_TRUE(Parked());  // the computer has had its look at the final position

  for (int step = 0; step < c.stepsBack; ++step) ASSERT_TRUE(board->MoveBack());
  ASSERT_EQ(board->WhiteToMove(), c.computerWhite) << "not the computer's side to move";
  const std::string reviewed = board->Position();
  ASSERT_TRUE(Parked());

  EXPECT_EQ(moves.size(), c.game.size()) << "the computer moved by itself";
  EXPECT_EQ(board->Position(), reviewed);
  EXPECT_EQ(board->HistoryEndMove(), endMove);
  EXPECT_EQ(board->HistoryEndWhite(), endWhite);
  EXPECT_EQ(GameRecordMismatch(*board), "");

  board->StartThinking();  // asked: the computer plays on from the reviewed position
  ASSERT_TRUE(WaitForMoves(c.game.size() + 1));
  EXPECT_EQ(board->PieceColor(moves.back().second), c.computerWhite ? 1 : 0);
  EXPECT_EQ(GameRecordMismatch(*board), "");
}

INSTANTIATE_TEST_SUITE_P(Thinking, ReviewAfterTheEnd, testing::ValuesIn(kReviewCases), RowName());

struct DestroyCase {
  const char* name;
  int depth;
  bool waitForSearch;  // else let the search end and its hand-back wait, unserved
};

const DestroyCase kDestroyCases[] = {
    {"WhileSearching", 8, true},
    {"WhileItsMoveWaitsForTheHandBack", 1, false},
};

class DestroyBoard : public BoardLink, public testing::WithParamInterface<DestroyCase> {};

TEST_P(DestroyBoard, EndsTheThreadWhichNeverTouchesTheBoardAgain) {
  board->SetSearchDepth(GetParam().depth);
  board->SetComputerPlaysWhite(true);
  if (GetParam().waitForSearch)
    ASSERT_TRUE(QTest::qWaitFor([&] { return board->Thinking(); }, kPatienceMs));
  else
    QThread::msleep(kSettleMs);
  board.reset();
  QCoreApplication::processEvents();  // whatever the thread had queued went with it
  EXPECT_TRUE(moves.empty());
}

INSTANTIATE_TEST_SUITE_P(Thinking, DestroyBoard, testing::ValuesIn(kDestroyCases), RowName());

}  // namespace
