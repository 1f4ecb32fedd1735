// The analyst on its own: the lines it finds with the built-in engine, what it drops when the
// position changes, and an installed program that analyses, fails or talks nonsense.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <set>

#include "Analyst.h"
#include "FakeEngine.h"
#include "Fen.h"
#include "InfoLine.h"
#include "RowName.h"
#include "Support.h"
#include "UciPosition.h"

namespace {

// What the listeners have delivered so far, in order of arrival. A test assigns an empty value to
// forget earlier reports; the object stays the same, so listeners bound to it go on working.
struct Heard {
  std::vector<ThinkingReport> reports;
  std::vector<EngineFaultReport> faults;
  int finished = 0;
};

// The listeners keep a reference, so the Heard must outlive the analyst. The tests declare it
// first, which makes it the last to be destroyed.
TAnalyst::Listeners Into(Heard& heard) {
  return {[&heard](const ThinkingReport& r) { heard.reports.push_back(r); },
          [&heard](const EngineFaultReport& f) { heard.faults.push_back(f); },
          [&heard] { ++heard.finished; }};
}

/// Delivers the analyst's events until `done` holds (a generous bound only against a hang).
template <class Done>
bool WaitFor(Done done) {
  const QDeadlineTimer bound(60000);
  while (!done() && !bound.hasExpired()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  // Asked once more, so that a condition met just as the bound expires still counts as success.
  return done();
}

rules::Setup At(const char* fen) {
  const fen::ReadResult read = fen::Read(fen);
  // A fatal assertion cannot stand in a function that returns a value: an unreadable FEN marks the
  // test as failed, but the caller goes on.
  EXPECT_TRUE(read.Ok) << fen;
  return read.Setup;
}

// The line is legal when its longest legal beginning is the whole of it. An empty line passes too,
// so callers that need moves check for them separately.
bool Legal(const rules::Setup& point, const ThinkingReport& report) {
  return LegalPrefix(point.Position, report.Pv).size() == report.Pv.size();
}

/// The last line reported for each line number, among the finished iterations.
std::map<int, ThinkingReport> LastLines(const Heard& heard) {
  std::map<int, ThinkingReport> lines;
  // Reports are taken in order of arrival, so a deeper iteration overwrites the shallower one with
  // the same line number.
  for (const ThinkingReport& r : heard.reports)
    if (r.Type == ThinkingReport::Kind::Iteration) lines[r.Line] = r;
  return lines;
}

const char* const kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
// Ra1-a8 mates along the back rank: the black king on g8 is shut in by its own pawns on f7, g7 and
// h7.
const char* const kMateInOne = "6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1";

struct LinesCase {
  const char* name;
  const char* fen;
  int lines;
  int depth;
  // Smaller than the lines asked for when the position has fewer legal moves.
  std::size_t expectedLines;
  const char* bestFirst;  // the first move of line 1 ("" when any will do)
  bool mate;              // line 1 mates
  int threads = 1;        // the engine's searching threads
};

class BuiltInLines : public ::testing::TestWithParam<LinesCase> {};

TEST_P(BuiltInLines, AreDistinctLegalAndBestFirst) {
  const LinesCase& c = GetParam();
  const rules::Setup point = At(c.fen);
  Heard heard;
  // Held by pointer so that the test can destroy it midway and count the threads before and after.
  auto analyst = std::make_unique<TAnalyst>(Into(heard));
  analyst->Analyse({point, {}, {}, c.lines, 0, c.depth, c.threads});
  ASSERT_TRUE(WaitFor([&] { return heard.finished > 0; }));
  // The analyst's thread and the engine's helpers go with it.
  const int running = engine::testing::ProcessThreads();
  analyst.reset();
  // With three threads the difference is 3: the analyst's own thread, which searches too, and two
  // helpers.
  EXPECT_EQ(running - engine::testing::ProcessThreads(), c.threads);

  const std::map<int, ThinkingReport> lines = LastLines(heard);
  ASSERT_EQ(lines.size(), c.expectedLines);
  // Keyed by from and to squares only: promotions of one pawn to different pieces would count as
  // one move, so the cases need positions without them.
  std::set<std::pair<Square, Square>> firsts;
  for (const auto& [number, line] : lines) {
    EXPECT_EQ(line.Depth, c.depth) << "line " << number;
    ASSERT_FALSE(line.Pv.empty()) << "line " << number;
    EXPECT_TRUE(Legal(point, line)) << "line " << number;
    firsts.insert({line.Pv[0].From, line.Pv[0].To});
    // Each line is no better than the one before it.
    if (number > 1 && !line.Mate && !lines.at(number - 1).Mate) {
      // Lines with a mate are left out because their score counts moves: a mate in one has score
      // 1, which would look worse than an ordinary line at 300.
      EXPECT_LE(line.Score, lines.at(number - 1).Score) << "line " << number;
    }
  }
  EXPECT_EQ(firsts.size(), lines.size());
  const ThinkingReport& best = lines.at(1);
  if (*c.bestFirst != '\0') {
    ChosenMove expected;
    ASSERT_EQ(ReadUciMove(c.bestFirst, {point, 0}, expected), MoveReading::Legal);
    EXPECT_EQ(best.Pv[0].From, expected.From);
    EXPECT_EQ(best.Pv[0].To, expected.To);
  }
  EXPECT_EQ(best.Mate, c.mate);
  if (c.mate) {
    EXPECT_EQ(best.Score, 1);
  }
  for (const ThinkingReport& r : heard.reports) EXPECT_GT(r.NodesPerSecond, 0U);
}

// In NoMoreLinesThanMoves the rook on b2 covers a2 and b1 but is itself unprotected, so taking it
// is the only legal move: three lines asked, one expected.
const LinesCase kLinesCases[] = {
    {"OneLineFromTheStart", kStart, 1, 4, 1, "", false},
    {"ThreeLinesFromTheStart", kStart, 3, 3, 3, "", false},
    {"MateInOneComesFirst", kMateInOne, 2, 3, 2, "a1a8", true},
    {"NoMoreLinesThanMoves", "k7/8/8/8/8/8/1r6/K7 w - - 0 1", 3, 2, 1, "a1b2", false},
    {"ThreeLinesOnThreeThreads", kStart, 3, 6, 3, "", false, 3},
    {"MateInOneFirstOnTwoThreads", kMateInOne, 2, 3, 2, "a1a8", true, 2},
};
INSTANTIATE_TEST_SUITE_P(Positions, BuiltInLines, ::testing::ValuesIn(kLinesCases), RowName());

TEST(Analyst, ANewPositionDropsTheLinesOfTheOldAndAStopLetsItGo) {
  Heard heard;
  auto analyst = std::make_unique<TAnalyst>(Into(heard));
  analyst->Analyse({At(kStart), {}, {}, 3, 0, 0});  // open-ended
  // Waits for a first report, so that the old search is really under way when the new position
  // replaces it.
  ASSERT_TRUE(WaitFor([&] { return !heard.reports.empty(); }));
  heard = {};
  const rules::Setup mate = At(kMateInOne);
  analyst->Analyse({mate, {}, {}, 1, 0, 3});
  ASSERT_TRUE(WaitFor([&] { return heard.finished > 0; }));
  ASSERT_FALSE(heard.reports.empty());
  // No first move from the starting position is legal here, so a leftover line of the old search
  // would be caught.
  for (const ThinkingReport& r : heard.reports) EXPECT_TRUE(Legal(mate, r));

  analyst->Analyse({At(kStart), {}, {}, 2, 0, 0});  // open-ended again
  ASSERT_TRUE(WaitFor([&] { return heard.reports.size() > 1; }));
  analyst.reset();  // returns: the search without end has been ended
}

TEST(Analyst, AProgramAnalysesUntilStoppedWithTheLinesAsked) {
  QTemporaryDir folder;
  const QString program = ScriptProgram(
      folder, "echo 'info depth 7 multipv 2 score cp -20 nodes 5000 pv d2d4 d7d5'", "echo 'bestmove e2e4'");
  Heard heard;
  TAnalyst analyst(Into(heard));
  // Depth 0 sets no end, which is why the program must be told "go infinite" below.
  analyst.Analyse({At(kStart), "position startpos", {program.toStdString(), {}, -1, 1000}, 2, 0, 0});
  ASSERT_TRUE(WaitFor([&] { return !heard.reports.empty(); }));
  const ThinkingReport& line = heard.reports.front();
  EXPECT_EQ(line.Line, 2);
  EXPECT_EQ(line.Depth, 7);
  EXPECT_EQ(line.Score, -20);
  ASSERT_EQ(line.Pv.size(), 2U);
  EXPECT_EQ(line.Pv[0].From, Square::D2);
  EXPECT_TRUE(heard.faults.empty());
  analyst.Stop();
  const QStringList told = LoggedLines(program);
  // The list is searched for a whole line equal to this text, not for a part of one.
  EXPECT_TRUE(told.contains(QStringLiteral("setoption name MultiPV value 2")))
      << told.join('|').toStdString();
  EXPECT_TRUE(told.contains(QStringLiteral("go infinite"))) << told.join('|').toStdString();
}

struct FaultCase {
  const char* name;
  const char* answerToGo;
  EngineFault fault;
};

class ProgramFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(ProgramFault, IsNamedAndTheBuiltInEngineAnalysesInstead) {
  QTemporaryDir folder;
  const QString program = ScriptProgram(folder, GetParam().answerToGo);
  const rules::Setup point = At(kStart);
  Heard heard;
  TAnalyst analyst(Into(heard));
  // The depth of 3 matters: it lets the built-in engine end by itself after taking over, and only
  // then is the finish heard.
  analyst.Analyse({point, "position startpos", {program.toStdString(), {}, -1, 1000}, 1, 0, 3});
  ASSERT_TRUE(WaitFor([&] { return heard.finished > 0; }));
  ASSERT_EQ(heard.faults.size(), 1U);
  EXPECT_EQ(heard.faults[0].Engine, "Falso");
  EXPECT_EQ(heard.faults[0].Fault, GetParam().fault);
  const std::map<int, ThinkingReport> lines = LastLines(heard);
  ASSERT_EQ(lines.size(), 1U);
  EXPECT_EQ(lines.at(1).Depth, 3);
  // Shows as well that the program's illegal line was never passed on to the listeners.
  for (const ThinkingReport& r : heard.reports) EXPECT_TRUE(Legal(point, r));
}

// The second program answers with e7e5, a black move, though white is to move: well-formed text
// that cannot belong to the position asked about.
const FaultCase kFaults[] = {
    {"Dies", "exit 3", EngineFault::Crashed},
    {"LineOfAnotherPosition", "echo 'info depth 3 score cp 5 pv e7e5 g1f3'", EngineFault::Garbage},
};
INSTANTIATE_TEST_SUITE_P(Programs, ProgramFault, ::testing::ValuesIn(kFaults), RowName());

}  // namespace
