// A UCI program as the computer's engine, on a real board: its move arrives as the built-in
// engine's does, it is told the game and its options, it ends when another engine is chosen,
// a stop stops it, and a program that fails leaves the game as it was: the failure is reported
// with the program's name and the built-in engine answers in its place. The programs are
// zarquel-engine and small scripts written here that misbehave on purpose.

#include <gtest/gtest.h>
#include <signal.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <atomic>
#include <cerrno>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ChessBrd.h"
#include "FakeEngine.h"
#include "GameRecord.h"
#include "RowName.h"
#include "UciEngine.h"

namespace {

constexpr int kPatienceMs = 60000;  // bound of every wait; reaching it fails

using MovePair = std::pair<Square, Square>;

class ExternalEngineTest : public testing::Test {
 protected:
  ExternalEngineTest() {
    board->SetAnimateMoves(false);
    board->OnLegalMove = [this](TObject*, Square from, Square to) { moves.emplace_back(from, to); };
    board->OnEngineFault = [this](const EngineFaultReport& report) { faults.push_back(report); };
  }

  void Choose(const QString& program, int moveTime = 100, int strength = -1) {
    board->SetChosenEngine({program.toStdString(), "", strength, moveTime});
  }

  bool WaitForMoves(std::size_t count) {
    return QTest::qWaitFor([&] { return moves.size() >= count; }, kPatienceMs);
  }

  QTemporaryDir folder;
  QWidget window;
  std::unique_ptr<TChessBrd> board = std::make_unique<TChessBrd>(&window);
  std::vector<MovePair> moves;
  std::vector<EngineFaultReport> faults;
};

TEST_F(ExternalEngineTest, ZarquelEngineAsAProgramPlaysTheComputersSide) {
  Choose(QStringLiteral(ZARQUEL_ENGINE_PROGRAM));
  board->SetComputerPlaysBlack(true);
  ASSERT_TRUE(board->PlayerMove(Square::E2, Square::E4));
  ASSERT_TRUE(WaitForMoves(2));
  ASSERT_TRUE(board->PlayerMove(Square::D2, Square::D4));
  ASSERT_TRUE(WaitForMoves(4));
  board->StopThinking();
  EXPECT_EQ(board->PieceColor(moves[3].second), 0) << "the reply moved no black piece";
  EXPECT_TRUE(faults.empty());
  EXPECT_EQ(board->ChosenEngine().Program, ZARQUEL_ENGINE_PROGRAM);
  EXPECT_EQ(GameRecordMismatch(*board), "");
}

enum class Ending : std::uint8_t { AnotherEngineChosen, BoardGone };

struct EndingCase {
  const char* name;
  Ending ending;
};

const EndingCase kEndingCases[] = {{"AnotherEngineChosen", Ending::AnotherEngineChosen},
                                   {"BoardGone", Ending::BoardGone}};

class EndedProgram : public ExternalEngineTest, public testing::WithParamInterface<EndingCase> {};

TEST_P(EndedProgram, IsToldTheGameAndItsOptionsAndEndsCleanly) {
  ASSERT_TRUE(folder.isValid());
  const QString program =
      ScriptProgram(folder, "grep -q d2d4 \"$0.log\" && echo 'bestmove b8c6' || echo 'bestmove e7e5'");
  Choose(program, 300, 5);
  board->SetComputerPlaysBlack(true);
  ASSERT_TRUE(board->PlayerMove(Square::E2, Square::E4));
  ASSERT_TRUE(WaitForMoves(2));
  ASSERT_TRUE(board->PlayerMove(Square::D2, Square::D4));
  ASSERT_TRUE(WaitForMoves(4));
  EXPECT_EQ(moves[1], MovePair(Square::E7, Square::E5));
  EXPECT_EQ(moves[3], MovePair(Square::B8, Square::C6));

  if (GetParam().ending == Ending::AnotherEngineChosen) {
    board->SetChosenEngine({});
  } else {
    board.reset();
  }
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return LoggedLines(program).endsWith(QStringLiteral("quit")); }, kPatienceMs));
  EXPECT_EQ(LoggedLines(program),
            (QStringList{QStringLiteral("uci"), QStringLiteral("setoption name Skill Level value 5"),
                         QStringLiteral("ucinewgame"), QStringLiteral("isready"),
                         QStringLiteral("position startpos moves e2e4"), QStringLiteral("go movetime 300"),
                         QStringLiteral("position startpos moves e2e4 e7e5 d2d4"),
                         QStringLiteral("go movetime 300"), QStringLiteral("quit")}));
  EXPECT_TRUE(faults.empty());
}

INSTANTIATE_TEST_SUITE_P(ExternalEngine, EndedProgram, testing::ValuesIn(kEndingCases), RowName());

TEST_F(ExternalEngineTest, APositionSetUpOnTheBoardIsGivenAsFen) {
  ASSERT_TRUE(folder.isValid());
  const QString program = ScriptProgram(folder, "echo 'bestmove h8g8'");
  board->SetPosition(
      "       k"
      "        "
      "        "
      "        "
      "        "
      "        "
      "        "
      "K      R");
  board->SetCastlingAllowed(CastleSet());
  board->SetWhiteToMove(false);
  Choose(program);
  board->SetComputerPlaysBlack(true);
  ASSERT_TRUE(WaitForMoves(1));
  board->StopThinking();
  EXPECT_TRUE(LoggedLines(program).contains(QStringLiteral("position fen 7k/8/8/8/8/8/8/K6R b - - 0 1")))
      << LoggedLines(program).join(QLatin1Char('|')).toStdString();
}

struct FaultCase {
  const char* name;
  const char* answerToGo;  // nullptr: the program is no program at all
  EngineFault fault;
};

const FaultCase kFaultCases[] = {
    {"Crash", "exit 3", EngineFault::Crashed},
    {"Silence", ":", EngineFault::Silent},
    {"IllegalMove", "echo 'bestmove e7e4'", EngineFault::IllegalMove},
    {"Garbage", "echo 'bestmove !?'", EngineFault::Garbage},
    {"NoMoveAtAll", "echo bestmove", EngineFault::Garbage},
    {"EndlessLine", "printf '%0200000d' 0", EngineFault::Garbage},
    {"NotAProgram", nullptr, EngineFault::NotStarted},
};

class FailingProgram : public ExternalEngineTest, public testing::WithParamInterface<FaultCase> {};

TEST_P(FailingProgram, IsReportedAndTheBuiltInEngineAnswersInItsPlace) {
  const FaultCase& c = GetParam();
  ASSERT_TRUE(folder.isValid());
  const QString program =
      c.answerToGo != nullptr ? ScriptProgram(folder, c.answerToGo) : folder.filePath(QStringLiteral("nada"));
  Choose(program);
  board->SetSearchDepth(2);
  board->SetComputerPlaysBlack(true);
  ASSERT_TRUE(board->PlayerMove(Square::E2, Square::E4));
  ASSERT_TRUE(WaitForMoves(2));
  board->StopThinking();

  EXPECT_EQ(board->PieceColor(moves[1].second), 0) << "the reply moved no black piece";
  EXPECT_EQ(GameRecordMismatch(*board), "");
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_EQ(faults[0].Fault, c.fault);
  EXPECT_EQ(faults[0].Engine, c.answerToGo != nullptr ? "Falso" : program.toStdString());
  EXPECT_EQ(board->ChosenEngine().Program, "") << "the failed program is still chosen";
}

INSTANTIATE_TEST_SUITE_P(ExternalEngine, FailingProgram, testing::ValuesIn(kFaultCases), RowName());

struct StopCase {
  const char* name;
  const char* answerToStop;
};

const StopCase kStopCases[] = {{"AnsweredAtOnce", "echo 'bestmove e2e4'"}, {"Ignored", ":"}};

class StoppedProgram : public ExternalEngineTest, public testing::WithParamInterface<StopCase> {};

// The program would think for a minute; a stop ends the search without a move, and the
// program (answering or not) is asked again for the next one.
TEST_P(StoppedProgram, EndsTheSearchWithoutAMove) {
  ASSERT_TRUE(folder.isValid());
  const QString program = ScriptProgram(folder, ":", GetParam().answerToStop);
  Choose(program, 60000);
  board->SetComputerPlaysWhite(true);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return LoggedLines(program).contains(QStringLiteral("go movetime 60000")); }, kPatienceMs));
  board->StopThinking();
  EXPECT_FALSE(board->Thinking());
  EXPECT_TRUE(moves.empty());
  EXPECT_EQ(board->Position(), kInitialPosition);
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return LoggedLines(program).contains(QStringLiteral("stop")); }, kPatienceMs));
  EXPECT_TRUE(faults.empty());
  EXPECT_EQ(board->ChosenEngine().Program, program.toStdString());
}

INSTANTIATE_TEST_SUITE_P(ExternalEngine, StoppedProgram, testing::ValuesIn(kStopCases), RowName());

bool ProcessGone(pid_t pid) { return kill(pid, 0) != 0 && errno == ESRCH; }

// A program stuck in its search reads neither "stop" nor "quit". Nobody waits for it: the
// stopped search returns with the program still there, and once let go it is ended and reaped
// in the background (no zombie is left).
TEST_F(ExternalEngineTest, AProgramThatIgnoresStopAndQuitIsEndedInTheBackground) {
  ASSERT_TRUE(folder.isValid());
  const QString program = ScriptProgram(folder, "echo $$ > \"$0.pid\"; while :; do sleep 1; done");
  QFile pidFile(program + QStringLiteral(".pid"));
  pid_t pid = 0;
  {
    TUciEngine engine(program.toStdString());
    std::atomic<bool> stop{false};
    ASSERT_EQ(engine.Start(stop), TUciEngine::Outcome::Done);
    ASSERT_EQ(engine.Prepare(-1, stop), TUciEngine::Outcome::Done);
    stop = true;
    EXPECT_EQ(engine.Search("position startpos", 60000, stop, [](const std::string&) {}),
              TUciEngine::Outcome::Stopped);
    EXPECT_TRUE(engine.Running()) << "the stopped search waited for the program and ended it";
    ASSERT_TRUE(QTest::qWaitFor([&] { return pidFile.size() > 0; }, kPatienceMs));
    ASSERT_TRUE(pidFile.open(QIODevice::ReadOnly));
    pid = static_cast<pid_t>(pidFile.readAll().trimmed().toInt());
    ASSERT_GT(pid, 0);
  }
  EXPECT_TRUE(QTest::qWaitFor([&] { return ProcessGone(pid); }, kPatienceMs));
}

}  // namespace
