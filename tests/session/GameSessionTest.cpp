// The game session on a plain game, with a hand-moved clock and no window: the clocks running,
// stopping and taking their increments, the flag's fall (a draw when the other side cannot
// mate), the pause, resigning, a draw offered to the computer and to a human, taking moves back,
// and how the game ended as the game file records it.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "GameSession.h"
#include "Pgn.h"
#include "RecordedGame.h"
#include "RowName.h"
#include "ThinkingReport.h"

namespace {

using namespace std::chrono_literals;
using chessclock::Milliseconds;
using gameend::Termination;

constexpr const char* kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -";

class SessionTest : public ::testing::Test {
 protected:
  SessionTest() {
    QObject::connect(&session, &TGameSession::Ended, [this] { ++ended; });
  }
  /// A game from `fen` on `control`, as the window begins one.
  void Begin(const chessclock::TimeControl& control, const char* fen = kStart) {
    session.SetTimeControl(control);
    SetUpFen(game, fen);
    session.Start();
  }
  /// Moves made on the board, each told to the session as the window tells it.
  void Move(std::string_view moves) {
    for (std::size_t at = 0; at < moves.size(); at += 5) {
      ASSERT_TRUE(Play(game, moves.substr(at, 4))) << moves.substr(at, 4);
      session.AfterMove();
    }
  }
  /// The computer's evaluation of its last search, from its side.
  void ComputerSees(int score, bool mate = false) {
    ThinkingReport report;
    report.Type = ThinkingReport::Kind::Iteration;
    report.Score = score;
    report.Mate = mate;
    session.HearComputer(report);
  }
  /// Takes `count` half-moves off the game as the window does, and tells the session.
  void TakeBack(std::size_t count) {
    pgn::Game shortened = pgn::RecordedGame(game);
    shortened.Moves.resize(shortened.Moves.size() - count);
    ASSERT_TRUE(game.LoadGame(shortened.Start.Position, shortened.Moves));
    session.TookBack(count);
  }
  std::string Tag(const char* name) const {
    pgn::Game saved = pgn::RecordedGame(game);
    session.AddClockTags(saved);
    return name == std::string("Result") ? saved.Result : pgn::TagValue(saved.Tags, name);
  }

  TChessGame game;
  chessclock::TimePoint now{};
  bool computerWhite = false;
  bool computerBlack = false;
  TGameSession session{
      {game, [this] { return now; }, [this](bool white) { return white ? computerWhite : computerBlack; }}};
  int ended = 0;
};

// ---- The clocks ----------------------------------------------------------------------------------

TEST_F(SessionTest, ClocksWaitForTheFirstMoveThenRunForTheSideToMoveWithTheirIncrements) {
  Begin(chessclock::SuddenDeath(1min, 2s));
  now += 3s;
  EXPECT_EQ(session.Shown().Running, std::nullopt);
  Move("e2e4");
  EXPECT_EQ(session.Left(true), 62s) << "the time before the first move is nobody's";
  EXPECT_EQ(session.Shown().Running, false);
  now += 5s;
  EXPECT_EQ(session.Left(false), 55s);
  Move("e7e5");
  EXPECT_EQ(session.Left(false), 57s);
  EXPECT_EQ(session.Shown().Running, true);
  now += 10s;
  // A point stepped back to shows the clocks as they stood there, none running.
  ASSERT_TRUE(game.MoveBack());
  const TGameSession::Reading back = session.Shown();
  EXPECT_EQ(back.White, 62s);
  EXPECT_EQ(back.Black, 1min);
  EXPECT_EQ(back.Running, std::nullopt);
  EXPECT_EQ(session.MoveClocks(), (std::vector<std::optional<Milliseconds>>{62s, 57s}));
  EXPECT_EQ(Tag("TimeControl"), "60+2");
}

// The views wake when the running clock's text next changes: tenths under ten seconds.
TEST_F(SessionTest, TheNextChangeIsWhenTheRunningClocksTextChanges) {
  struct Row {
    Milliseconds base, used;
    std::optional<Milliseconds> wake;
  };
  for (const Row& row : {Row{1min, 250ms, 751ms}, Row{10s, 250ms, 51ms}, Row{11s, 750ms, 251ms}}) {
    Begin(chessclock::SuddenDeath(row.base, 0s));
    EXPECT_EQ(session.NextChange(), std::nullopt) << "no clock runs before the first move";
    Move("e2e4");
    now += row.used;
    EXPECT_EQ(session.NextChange(), row.wake) << row.base.count() << " " << row.used.count();
    game.NewGame();
  }
}

TEST_F(SessionTest, AGameWithoutClocksTellsTheComputerNothingAndRunsNone) {
  Begin({});
  EXPECT_EQ(session.ReadForComputer(), std::nullopt);
  Move("e2e4");
  EXPECT_FALSE(session.HasClocks());
  EXPECT_EQ(session.NextChange(), std::nullopt);
  EXPECT_TRUE(session.MoveClocks().empty());
}

// The computer's first search starts the clocks, as a human's first move does.
TEST_F(SessionTest, TheComputersFirstReadingStartsTheClocks) {
  computerWhite = true;
  Begin(chessclock::SuddenDeath(3min, 1s, 40));
  const std::optional<ClockReading> reading = session.ReadForComputer();
  ASSERT_TRUE(reading.has_value());
  EXPECT_EQ(reading->WhiteTime, 180000);
  EXPECT_EQ(reading->BlackIncrement, 1000);
  EXPECT_EQ(reading->MovesToGo, 40);
  EXPECT_EQ(session.Shown().Running, true);
  now += 2s;
  Move("e2e4");
  EXPECT_EQ(session.Left(true), 179s);
}

TEST_F(SessionTest, ANewControlAppliesAtOnceOnlyToAGameWithNoMoveOnItsClocks) {
  Begin(chessclock::SuddenDeath(1min, 0s));
  EXPECT_TRUE(session.SetTimeControl(chessclock::SuddenDeath(5min, 0s)));
  session.Start();
  EXPECT_EQ(session.Left(true), 5min);
  Move("e2e4");
  EXPECT_FALSE(session.SetTimeControl(chessclock::SuddenDeath(1min, 0s)));
  EXPECT_EQ(session.Left(false), 5min);
  game.NewGame();
  EXPECT_TRUE(session.SetTimeControl(chessclock::SuddenDeath(2min, 0s))) << "a new game on the board";
  EXPECT_TRUE(session.Follow());
  EXPECT_FALSE(session.Follow());
  EXPECT_EQ(session.Left(false), 2min);
}

TEST_F(SessionTest, PausedClocksStandStillAndTheBoardIsHeld) {
  Begin(chessclock::SuddenDeath(1min, 0s));
  Move("e2e4");
  session.SetPaused(true);
  EXPECT_TRUE(session.Holds());
  EXPECT_EQ(session.Shown().Running, std::nullopt);
  now += 1h;
  session.Tick();
  EXPECT_TRUE(session.GoesOn()) << "no flag falls while paused";
  EXPECT_EQ(session.Left(false), 1min);
  session.SetPaused(false);
  EXPECT_FALSE(session.Holds());
  now += 5s;
  EXPECT_EQ(session.Left(false), 55s);
  // A new game is never paused.
  session.SetPaused(true);
  game.NewGame();
  session.Follow();
  EXPECT_FALSE(session.Paused());
}

// ---- The endings ---------------------------------------------------------------------------------

enum class Act : std::uint8_t { Tick, LateMove, WhiteResigns, BlackResigns, DrawAgreed };

struct EndingRow {
  const char* name;
  const char* fen;
  const char* moves;  // made before the act, on 10-second clocks
  Act act;            // after 11 seconds more
  gameend::GameEnd end;
  const char* termination;  // the game file's tag
  bool takeBack;
};

void PrintTo(const EndingRow& row, std::ostream* out) { *out << row.name; }

class Endings : public SessionTest, public ::testing::WithParamInterface<EndingRow> {};

TEST_P(Endings, EndTheGameOnceWithItsResultAndStopTheClocks) {
  const EndingRow& row = GetParam();
  Begin(chessclock::SuddenDeath(10s, 0s), row.fen);
  Move(row.moves);
  now += 11s;
  switch (row.act) {
    case Act::Tick:
      session.Tick();
      break;
    case Act::LateMove:
      Move("e7e5");  // made after its time ran out
      break;
    case Act::WhiteResigns:
    case Act::BlackResigns:
      session.Resign(row.act == Act::WhiteResigns);
      break;
    case Act::DrawAgreed:
      session.AgreeDraw();
      break;
  }
  EXPECT_EQ(session.Ending(), row.end);
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(session.Holds());
  EXPECT_EQ(session.Shown().Running, std::nullopt);
  EXPECT_EQ(session.CanTakeBack(), row.takeBack);
  EXPECT_EQ(Tag("Result"), row.end.Result);
  EXPECT_EQ(Tag("Termination"), row.termination);
  // Nothing ends a game twice.
  session.Resign(true);
  session.AgreeDraw();
  session.Tick();
  EXPECT_EQ(session.Ending(), row.end);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(session.Resigner(), std::nullopt);
  EXPECT_EQ(session.OfferDraw(), TGameSession::DrawAnswer::NotNow);
}

const EndingRow kEndings[] = {
    {"IdleBlackLosesOnTime",
     kStart,
     "e2e4",
     Act::Tick,
     {Termination::TimeForfeit, "1-0"},
     "time forfeit",
     false},
    {"IdleWhiteLosesOnTime",
     kStart,
     "e2e4 e7e5",
     Act::Tick,
     {Termination::TimeForfeit, "0-1"},
     "time forfeit",
     false},
    {"AMoveAfterTheTimeRanOutLoses",
     kStart,
     "e2e4",
     Act::LateMove,
     {Termination::TimeForfeit, "1-0"},
     "time forfeit",
     false},
    {"TimeOutAgainstABareKingDraws",
     "4k3/4p3/8/8/8/8/8/4K3 w - -",
     "e1d2",
     Act::Tick,
     {Termination::TimeForfeit, "1/2-1/2"},
     "time forfeit",
     false},
    {"WhiteResigns", kStart, "e2e4", Act::WhiteResigns, {Termination::Resignation, "0-1"}, "normal", false},
    {"BlackResigns", kStart, "e2e4", Act::BlackResigns, {Termination::Resignation, "1-0"}, "normal", false},
    {"DrawAgreed", kStart, "e2e4", Act::DrawAgreed, {Termination::DrawAgreed, "1/2-1/2"}, "normal", true},
};

INSTANTIATE_TEST_SUITE_P(Session, Endings, ::testing::ValuesIn(kEndings), RowName{});

TEST_F(SessionTest, TheRulesEndingStopsTheClocksAndANewGameGoesOnAfresh) {
  Begin(chessclock::SuddenDeath(10s, 0s));
  Move("f2f3 e7e5 g2g4 d8h4");
  session.Update();
  EXPECT_EQ(session.Ending(), (gameend::GameEnd{Termination::Checkmate, "0-1"}));
  EXPECT_EQ(session.Shown().Running, std::nullopt);
  EXPECT_FALSE(session.Holds()) << "the rules hold the board themselves";
  EXPECT_EQ(Tag("Termination"), "") << "the game file writes a rules' end itself";
  EXPECT_EQ(ended, 0);
  game.NewGame();
  EXPECT_TRUE(session.Follow());
  EXPECT_TRUE(session.GoesOn());
  EXPECT_EQ(session.Left(false), 10s);
}

// Who resigns: the human to move, or while the computer is to move, the human playing it.
TEST_F(SessionTest, TheHumanResigns) {
  struct Row {
    bool computerWhite, computerBlack;
    const char* moves;
    std::optional<bool> resigner;
  };
  const Row rows[] = {
      {false, false, "", true},    {false, false, "e2e4", false}, {false, true, "", true},
      {false, true, "e2e4", true}, {true, false, "", false},      {true, true, "", std::nullopt},
  };
  for (const Row& row : rows) {
    computerWhite = row.computerWhite;
    computerBlack = row.computerBlack;
    Begin(chessclock::SuddenDeath(1min, 0s));
    Move(row.moves);
    EXPECT_EQ(session.Resigner(), row.resigner) << row.computerWhite << row.computerBlack << row.moves;
  }
}

// ---- Draw offers ---------------------------------------------------------------------------------

// The computer takes a draw when it stands worse than 1.5 pawns, or within a quarter of a pawn
// of equality after move 30; never before it has evaluated the game.
TEST(DrawPolicy, TheComputerTakesADrawWhenLosingOrLateAndLevel) {
  struct Row {
    std::optional<int> score;
    int move;
    bool accepts;
  };
  const TGameSession::DrawPolicy policy;
  for (const Row& row :
       {Row{std::nullopt, 40, false}, Row{-151, 1, true}, Row{-150, 1, false}, Row{0, 30, false},
        Row{25, 31, true}, Row{-25, 31, true}, Row{26, 31, false}, Row{200, 60, false}})
    EXPECT_EQ(policy.Accepts(row.score, row.move), row.accepts)
        << (row.score ? *row.score : 0) << " at move " << row.move;
}

TEST_F(SessionTest, ADrawOfferedIsAnsweredByTheComputerOrLeftToTheHuman) {
  struct Row {
    const char* name;
    bool computerWhite, computerBlack;
    std::optional<int> score;  // the computer's, from its side
    bool mate;
    TGameSession::DrawAnswer answer;
  };
  using Answer = TGameSession::DrawAnswer;
  const Row rows[] = {
      {"NotYetEvaluated", false, true, std::nullopt, false, Answer::Declined},
      {"ComputerLosing", false, true, -300, false, Answer::Accepted},
      {"ComputerLevelEarly", false, true, 0, false, Answer::Declined},
      {"ComputerMated", true, false, -3, true, Answer::Accepted},
      {"ComputerMating", true, false, 3, true, Answer::Declined},
      {"TwoHumans", false, false, std::nullopt, false, Answer::AskOpponent},
      {"TwoComputers", true, true, -300, false, Answer::NotNow},
  };
  for (const Row& row : rows) {
    computerWhite = row.computerWhite;
    computerBlack = row.computerBlack;
    Begin({});
    if (row.score) ComputerSees(*row.score, row.mate);
    EXPECT_EQ(session.OfferDraw(), row.answer) << row.name;
    EXPECT_EQ(session.Ending().How,
              row.answer == Answer::Accepted ? Termination::DrawAgreed : Termination::None)
        << row.name;
  }
}

// A policy given to the session is the one it asks: this one takes any level game at once.
TEST_F(SessionTest, TheSessionAsksItsOwnPolicy) {
  TGameSession eager{{game, [this] { return now; }, [](bool white) { return !white; }, {0, 0, 0}}};
  eager.Start();
  ThinkingReport level;
  level.Type = ThinkingReport::Kind::Iteration;
  eager.HearComputer(level);
  EXPECT_EQ(eager.OfferDraw(), TGameSession::DrawAnswer::Accepted);
  EXPECT_EQ(eager.Ending().How, Termination::DrawAgreed);
}

// ---- Taking moves back ---------------------------------------------------------------------------

TEST_F(SessionTest, ATakeBackGoesBackToTheHumansTurnAndPutsTheClocksBack) {
  struct Row {
    bool computerWhite, computerBlack;
    const char* moves;
    std::size_t count;
  };
  const Row rows[] = {
      {false, false, "e2e4 e7e5", 1},  // between humans, one half-move
      {false, true, "e2e4 e7e5", 2},   // the human's move and the computer's reply
      {false, true, "e2e4", 1},        // the human's move while the computer searches
      {true, true, "e2e4", 1},
  };
  for (const Row& row : rows) {
    computerWhite = row.computerWhite;
    computerBlack = row.computerBlack;
    Begin(chessclock::SuddenDeath(1min, 1s));
    Move(row.moves);
    EXPECT_EQ(session.TakeBackCount(), row.count) << row.moves;
  }
  // The clocks go back to where they stood; back at the start they wait for a move again.
  computerWhite = computerBlack = false;
  Begin(chessclock::SuddenDeath(1min, 1s));
  Move("e2e4");
  now += 4s;
  Move("e7e5");
  now += 7s;
  TakeBack(1);
  EXPECT_EQ(session.Left(false), 1min);
  EXPECT_EQ(session.Left(true), 61s);
  EXPECT_EQ(session.Shown().Running, false);
  TakeBack(1);
  EXPECT_EQ(session.Left(true), 1min);
  EXPECT_EQ(session.Shown().Running, std::nullopt);
}

TEST_F(SessionTest, ATakeBackAfterADrawAgreedPlaysOn) {
  Begin(chessclock::SuddenDeath(1min, 0s));
  Move("e2e4 e7e5");
  session.AgreeDraw();
  ASSERT_TRUE(session.CanTakeBack());
  TakeBack(1);
  EXPECT_TRUE(session.GoesOn());
  EXPECT_FALSE(session.Holds());
  EXPECT_EQ(session.Shown().Running, false);
}

}  // namespace
