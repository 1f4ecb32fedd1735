// Conversations with the UCI program, held in-process: each row is a script of commands and
// the lines the answer must contain, in order (and lines it must not contain). Further tests
// talk to a session while its search runs.

#include <condition_variable>
#include <mutex>
#include <regex>
#include <sstream>
#include <streambuf>
#include <thread>

#include "PlayingStrength.h"
#include "Support.h"
#include "UciSession.h"

namespace engine::testing {
namespace {

using engine::testing::PrintTo;

/// The session's output. Characters collect in a buffer that, like a file's, has no lock of
/// its own; each flush publishes the complete lines, which another thread may then read or
/// wait for.
class Transcript : public std::streambuf {
 public:
  std::vector<std::string> Lines() const {
    const std::lock_guard lock(mutex_);
    return lines_;
  }
  /// Waits for a line matching `pattern` (a minute at most); true when one came.
  bool WaitFor(const std::string& pattern) {
    const std::regex wanted(pattern);
    std::unique_lock lock(mutex_);
    return published_.wait_for(lock, std::chrono::minutes(1), [&] {
      return std::any_of(lines_.begin(), lines_.end(),
                         [&](const std::string& line) { return std::regex_match(line, wanted); });
    });
  }

 protected:
  int overflow(int c) override {
    if (c != traits_type::eof()) pending_.push_back(static_cast<char>(c));
    return c;
  }
  std::streamsize xsputn(const char* text, std::streamsize count) override {
    pending_.append(text, static_cast<std::size_t>(count));
    return count;
  }
  int sync() override {
    std::size_t end = 0;
    {
      const std::lock_guard lock(mutex_);
      for (std::size_t cut; (cut = pending_.find('\n', end)) != std::string::npos; end = cut + 1)
        lines_.push_back(pending_.substr(end, cut - end));
    }
    pending_.erase(0, end);
    published_.notify_all();
    return 0;
  }

 private:
  std::string pending_;  // like a file buffer: only the session's one writer may touch it
  mutable std::mutex mutex_;
  std::condition_variable published_;
  std::vector<std::string> lines_;
};

bool IsSearchWithLimits(const std::string& line) {
  return line.rfind("go", 0) == 0 && line.find("infinite") == std::string::npos &&
         line.find("ponder") == std::string::npos;
}

/// Runs a script the way a GUI sends it: after a "go" with limits the next command waits for
/// the answer; after "go infinite" and "go ponder" it does not. A line "(wait for) <pattern>"
/// waits until the session has written a line matching the pattern.
std::vector<std::string> Converse(const std::vector<std::string>& script) {
  const std::string waitFor = "(wait for) ";
  Transcript transcript;
  std::ostream out(&transcript);
  {
    uci::UciSession session(out);
    for (const std::string& line : script) {
      if (line.rfind(waitFor, 0) == 0) {
        EXPECT_TRUE(transcript.WaitFor(line.substr(waitFor.size()))) << line;
        continue;
      }
      session.Handle(line);
      if (IsSearchWithLimits(line)) session.WaitForSearch();
    }
    session.WaitForSearch();
  }
  return transcript.Lines();
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

std::size_t CountMatching(const std::vector<std::string>& lines, const std::string& pattern) {
  const std::regex wanted(pattern);
  return static_cast<std::size_t>(std::count_if(
      lines.begin(), lines.end(), [&](const std::string& line) { return std::regex_match(line, wanted); }));
}

/// Whether `line` is the answer `move`, with or without a move to ponder on.
bool AnswersWith(const std::string& line, const std::string& move) {
  return std::regex_match(line, std::regex("bestmove " + move + "( ponder .*)?"));
}

struct ScriptCase {
  const char* name;
  std::vector<std::string> script;
  std::vector<std::string> expected;   // regular expressions matched by whole lines, in this order
  std::vector<std::string> forbidden;  // regular expressions no line may match
  int answers;                         // "bestmove" lines: one for each search, whatever its arguments
};

class UciScript : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(UciScript, AnswersWithTheExpectedLines) {
  const ScriptCase& c = GetParam();
  const std::vector<std::string> lines = Converse(c.script);
  auto next = lines.begin();
  for (const std::string& pattern : c.expected) {
    const std::regex wanted(pattern);
    next = std::find_if(next, lines.end(),
                        [&](const std::string& line) { return std::regex_match(line, wanted); });
    ASSERT_NE(next, lines.end()) << "no line matching '" << pattern << "' (in order) in:\n" << Joined(lines);
    ++next;
  }
  for (const std::string& pattern : c.forbidden) {
    const std::regex unwanted(pattern);
    for (const std::string& line : lines) EXPECT_FALSE(std::regex_match(line, unwanted)) << line;
  }
  EXPECT_EQ(CountMatching(lines, "bestmove .*"), static_cast<std::size_t>(c.answers)) << Joined(lines);
}

/// The whole form of an iteration's report.
std::string InfoLine(int depth) {
  return "info depth " + std::to_string(depth) +
         R"( seldepth \d+ score (cp -?\d+|mate -?\d+) nodes \d+ nps \d+ time \d+ pv( [a-h][1-8][a-h][1-8][nbrq]?)*)";
}
/// The same for line `line` of several (MultiPV).
std::string MultiPVLine(int depth, int line) {
  return "info depth " + std::to_string(depth) + R"( seldepth \d+ multipv )" + std::to_string(line) +
         R"( score (cp -?\d+|mate -?\d+) nodes \d+ nps \d+ time \d+ pv( [a-h][1-8][a-h][1-8][nbrq]?)+)";
}
const std::string kAnyMove = "[a-h][1-8][a-h][1-8][nbrq]?";
const std::string kBackRankMate = "position fen 6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1";  // d1d8 mates
// White is a knight up and plays Nc3-d5 here, unless the game was there before.
const std::string kKnightUp = "position fen 6k1/5ppp/8/8/8/2N5/P4PPP/6K1 w - - 0 1";
// White's knight takes the queen; the first legal move is another knight move.
const std::string kQueenEnPrise =
    "position fen rnb1kbnr/pppp1ppp/8/4p3/3qP3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 0 1";
// Rb1-b7 and Ra2-a8 mate; a one-ply look sees no mate and plays another move.
const std::string kRookLadder = "position fen 7k/8/8/8/8/8/R7/1R4K1 w - - 0 1";
const std::string kKnightUpAgain = "position fen 6k1/5ppp/8/3N4/8/8/P4PPP/6K1 b - - 1 1 moves g8h8 d5c3 h8g8";

const ScriptCase kScripts[] = {
    {"Handshake",
     {"uci", "isready"},
     {R"(id name Zarquel \d+\.\d+)", "id author .+",
      "option name SearchDepth type spin default 5 min 1 max 8",
      "option name UCI_LimitStrength type check default false",
      "option name UCI_Elo type spin default 2000 min 600 max 2000",
      "option name Skill Level type spin default 20 min 0 max 20",
      "option name Hash type spin default 16 min 1 max 1024",
      "option name MultiPV type spin default 1 min 1 max 5",
      R"(option name Threads type spin default 1 min 1 max \d+)", "uciok", "readyok"},
     {},
     0},
    {"SearchReportsEveryIterationThenTheMove",
     {"position startpos moves e2e4 e7e5", "go depth 3"},
     {InfoLine(1), InfoLine(2), InfoLine(3), "bestmove " + kAnyMove + " ponder " + kAnyMove},
     {"info depth 4 .*"},
     1},
    {"PlainGoSearchesToTheSearchDepthOption",
     {"setoption name SearchDepth value 2", "position startpos", "go"},
     {"info depth 1 .*", "info depth 2 .*", "bestmove .*"},
     {"info depth 3 .*", "info string .*"},
     1},
    {"DepthIsBroughtIntoRange",
     {"position startpos", "go depth 0"},
     {"info string go depth 0 taken as 1", "info depth 1 .*", "bestmove .*"},
     {"info depth 2 .*"},
     1},
    // The mate proven at depth 1 ends every one of these searches there.
    {"EveryGoIsAnsweredWhateverItsArguments",
     {kBackRankMate, "go depth abc", "go depth 99999999999", "go depth", "go wtime abc", "go bogus",
      "go perft x", "go infinite 7"},
     {"info string go depth needs a whole number, not 'abc'; ignored", "bestmove .*",
      "info string go depth 99999999999 taken as 32", "bestmove .*",
      "info string go depth needs a whole number; ignored", "bestmove .*",
      "info string go wtime needs a whole number, not 'abc'; ignored", "bestmove .*",
      "info string go argument 'bogus' is unknown; ignored", "bestmove .*", "info string .*perft.*'x'.*",
      "bestmove .*", "info string go argument '7' is unknown; ignored", "bestmove .*"},
     {},
     7},
    {"MateInOneIsReportedInMovesAndEndsTheSearch",
     {kBackRankMate, "go depth 5"},
     {"info depth 1 seldepth 1 score mate 1 .* pv d1d8", "bestmove d1d8"},
     {"info depth 2 .*"},
     1},
    {"BeingMatedIsANegativeMateScore",
     {"position fen 7k/R7/8/8/8/8/8/1R4K1 b - - 0 1", "go depth 4"},
     {"info depth 2 seldepth \\d+ score mate -1 .* pv h8g8 b1b8", "bestmove h8g8 ponder b1b8"},
     {"info depth 3 .*"},
     1},
    {"NoLegalMoveAnswersTheNullMove",
     {"position fen 7k/6Q1/6K1/8/8/8/8/8 b - - 0 1", "go depth 2"},
     {"info depth 1 seldepth 0 score mate 0 .*", "bestmove 0000"},
     {},
     1},
    {"MateSoughtEndsWhenFound",
     {"position fen 7k/8/8/8/8/8/R7/1R4K1 w - - 0 1", "go mate 2"},
     {"info depth 3 seldepth \\d+ score mate 2 .*", "bestmove a2a7 .*"},
     {"info depth 4 .*"},
     1},
    {"StopAnswersWithTheBestMoveSoFar",
     {"position fen r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", "go infinite",
      "isready", "stop"},
     {"readyok", "bestmove " + kAnyMove + ".*"},
     {},
     1},
    // The mate ends the search at once, yet the answer waits.
    {"ThreadsIsBroughtIntoRange",
     {"setoption name Threads value 0", "setoption name Threads value 100000"},
     {R"(info string Threads set to 1 \(range 1 to \d+\))",
      R"(info string Threads set to \d+ \(range 1 to \d+\))"},
     {},
     0},
    {"AParallelSearchAnswersOnceAfterStop",
     {"setoption name Threads value 3",
      "position fen r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", "go infinite",
      "(wait for) info depth 5 .*", "stop"},
     {InfoLine(5), "bestmove " + kAnyMove + " ponder " + kAnyMove},
     {},
     1},
    {"InfiniteAnswersOnlyAfterStop",
     {kBackRankMate, "go infinite", "(wait for) info depth 1 .*", "isready", "stop"},
     {"readyok", "bestmove d1d8"},
     {},
     1},
    {"PonderAnswersAfterPonderHit",
     {"position startpos moves e2e4 e7e5", "go ponder wtime 2000 btime 2000", "isready", "ponderhit"},
     {"readyok", "bestmove " + kAnyMove + ".*"},
     {},
     1},
    // Without a clock, "ponderhit" leaves the search at its depth, as a plain "go" would.
    {"PonderWithoutAClockEndsAtTheSearchDepthAfterPonderHit",
     {"setoption name SearchDepth value 2", "position startpos moves e2e4", "go ponder", "ponderhit"},
     {InfoLine(1), InfoLine(2), "bestmove " + kAnyMove + ".*"},
     {"info depth 3 .*"},
     1},
    {"SecondGoDuringASearchIsRefused",
     {"position startpos", "go infinite", "go infinite", "bench", "stop"},
     {"info string go refused: a search is in progress .*", "info string bench refused: .*", "bestmove .*"},
     {},
     1},
    {"CommandsDuringASearchAreTakenAfterIt",
     {kBackRankMate, "go infinite", "(wait for) info depth 1 .*", "position startpos moves e2e4",
      "setoption name SearchDepth value 1", "ucinewgame", "isready", "stop", "go"},
     {"readyok", "bestmove d1d8", InfoLine(1), "bestmove [a-h][78][a-h][56].*"},
     {"info depth 2 .* pv [a-h][78].*"},
     2},
    {"IllegalMoveKeepsTheMovesBeforeIt",
     {kBackRankMate, "position startpos moves e2e4 e7e6 e4e6 d2d4", "go depth 1"},
     {"info string position: move 'e4e6' is not legal there; the position is the one before it, the moves "
      "after "
      "it are ignored",
      "bestmove [a-h][12][a-h][1-8].*"},
     {"bestmove d1d8"},
     1},
    {"MalformedFenLeavesNoPositionToSearch",
     {kBackRankMate, "position fen 9/8/8/8/8/8/8/8 w - -", "go depth 1", "position", "go infinite"},
     {"info string position refused, no position until the next one: .*",
      "info string no position to search.*", "bestmove 0000", "info string position refused, .*",
      "info string no position to search.*", "bestmove 0000"},
     {"bestmove d1d8"},
     2},
    {"ImpossiblePositionsAreRefusedWithTheReason",
     {"position fen 8/8/8/8/8/8/8/8 w - - 0 1", "position fen 4k3/8/8/8/8/8/8/P3K3 w - - 0 1",
      "position fen 4k3/8/8/8/8/8/8/4K3 w K - 0 1", "position fen 4k3/8/8/8/8/8/8/4K3 w - e6 0 1",
      "position fen 4k3/8/8/8/8/8/8/4R1K1 w - - 0 1", "go depth 1"},
     {"info string position refused, .*: FEN position cannot arise in play: each side needs exactly one king",
      "info string position refused, .*: a pawn stands on the first or last rank",
      "info string position refused, .*: a castling right without its king and rook at home",
      "info string position refused, .*: an en passant square no double step can have left",
      "info string position refused, .*: the side not to move is in check",
      "info string no position to search.*", "bestmove 0000"},
     {},
     1},
    {"MalformedInputIsExplained",
     {"setoption name Hash value 99999", "setoption name Hashes value 16",
      "setoption name SearchDepth value deep", "setoption name UCI_Elo value 3000",
      "setoption name Ponder value maybe", "setoption", "frobnicate", "setoption name MultiPV value 0"},
     {"info string Hash set to 1024 \\(range 1 to 1024\\)",
      "info string setoption refused: unknown option 'Hashes'",
      "info string setoption refused: SearchDepth needs a whole number",
      "info string UCI_Elo set to 2000 \\(range 600 to 2000\\)",
      "info string setoption refused: Ponder is .*", "info string setoption refused: .*",
      "info string unknown command 'frobnicate'", "info string MultiPV set to 1 \\(range 1 to 5\\)"},
     {},
     0},
    {"MultiPVReportsEachLineNumbered",
     {"setoption name MultiPV value 3", "position startpos", "go depth 2"},
     {MultiPVLine(1, 1), MultiPVLine(1, 2), MultiPVLine(1, 3), MultiPVLine(2, 1), MultiPVLine(2, 2),
      MultiPVLine(2, 3), "bestmove .*"},
     {"info depth 3 .*", InfoLine(1), InfoLine(2)},
     1},
    {"MultiPVNoMoreLinesThanMoves",
     {"setoption name MultiPV value 3", "position fen k7/8/8/8/8/8/1r6/K7 w - - 0 1", "go depth 2"},
     {"info depth 2 seldepth \\d+ multipv 1 .* pv a1b2.*", "bestmove a1b2.*"},
     {"info .* multipv 2 .*"},
     1},
    {"SearchMovesRestrictTheRoot",
     {"position startpos", "go depth 3 searchmoves a2a3 h2h3 e9e9 a2a5"},
     {"info string go searchmoves: 'e9e9' is not a legal move here; ignored",
      "info string go searchmoves: 'a2a5' is not a legal move here; ignored",
      "info depth 1 .* pv (a2a3|h2h3).*", "info depth 3 .* pv (a2a3|h2h3).*", "bestmove (a2a3|h2h3).*"},
     {},
     1},
    {"NodeBudget",
     {"position startpos", "go nodes 3000"},
     {"info depth [1-9] .*", "bestmove [a-h][12][a-h][34].*"},
     {"info .* nodes (300[1-9]|30[1-9][0-9]|3[1-9][0-9]{2}|[4-9][0-9]{3}|[0-9]{5,}) .*"},
     1},
    {"AlmostNoTimeLeftStillAnswersWithALegalMove",
     {"position startpos moves e2e4", "go wtime 100 btime 100", "go btime 0 wtime 0", "go movetime 0"},
     {"bestmove [a-h][78][a-h][1-8].*", "bestmove [a-h][78][a-h][1-8].*", "bestmove [a-h][78][a-h][1-8].*"},
     {},
     3},
    // Stopped before the first iteration ends (by the node budget, the clock, or "stop" at
    // once), the search still plays the best move it has: here a one-ply look takes the queen.
    {"StoppedAtOnceTakesTheQueenEnPrise",
     {kQueenEnPrise, "go nodes 1", "go movetime 0", "go infinite", "stop"},
     {"bestmove f3d4.*", "bestmove f3d4.*", "bestmove f3d4.*"},
     {},
     3},
    // After a search of the position, the table keeps the mating line a one-ply look misses.
    {"StoppedAtOncePlaysTheMoveTheTableKeeps",
     {kRookLadder, "go nodes 1", "go nodes 100000", "go nodes 1"},
     {"bestmove (?!b1b7).*", "bestmove b1b7.*", "bestmove b1b7.*"},
     {},
     3},
    {"StoppedAtOnceKeepsToTheSearchMoves",
     {kQueenEnPrise, "go nodes 20000", "go nodes 1 searchmoves a2a3 b1c3"},
     {"bestmove f3d4.*", "bestmove (a2a3|b1c3).*"},
     {},
     2},
    {"LowestRatingLooksAsFarAsItsHorizon",
     {"setoption name UCI_LimitStrength value true", "setoption name UCI_Elo value 600", "position startpos",
      "go movetime 5000"},
     {InfoLine(engine::TraitsOfRating(600).horizon), "bestmove .*"},
     {InfoLine(engine::TraitsOfRating(600).horizon + 1)},
     1},
    {"RatingBetweenStepsLooksAsFarAsItsHorizon",
     {"setoption name UCI_LimitStrength value true", "setoption name UCI_Elo value 1099", "position startpos",
      "go movetime 5000"},
     {InfoLine(engine::TraitsOfRating(1099).horizon), "bestmove .*"},
     {InfoLine(engine::TraitsOfRating(1099).horizon + 1)},
     1},
    {"RatingIgnoredWithoutLimitStrength",
     {"setoption name UCI_Elo value 1000", "position startpos", "go depth 3"},
     {"info depth 3 .*", "bestmove .*"},
     {},
     1},
    {"SkillLevelSearchesToItsLevel",
     {"setoption name Skill Level value 9", "position startpos", "go wtime 60000 btime 60000"},
     {"info depth 3 .*", "bestmove .*"},
     {"info depth 4 .*"},
     1},
    {"RepetitionIsAvoidedByTheSideAhead",
     {kKnightUpAgain, "go depth 4"},
     {InfoLine(4), "bestmove (?!c3d5).*"},
     {},
     1},
    {"WithoutTheGameTheSamePositionRepeats",
     {kKnightUp, "go depth 4"},
     {InfoLine(4), "bestmove c3d5.*"},
     {},
     1},
    {"OverwhelmingMaterialStillGivesALegalMove",
     {"position fen 7k/8/8/8/PPPP4/QQQP4/QQQP4/QQQRK3 b - - 0 1", "go depth 3"},
     {"bestmove h8g8 .*"},
     {},
     1},
    {"MovesWithPromotionAndCastlingAreApplied",
     {"position fen r3k2r/1P6/8/8/8/8/8/R3K2R w KQkq - 0 1 moves b7a8n e8g8 e1c1", "go perft 1"},
     {"f8d8: 1", "f8f1: 1", "g8g7: 1", "Nodes searched: \\d+"},
     {"info string position.*"},
     0},
    {"PerftDividesByRootMove",
     {"position startpos", "go perft 3"},
     {"a2a3: 380", "g1h3: 400", "Nodes searched: 8902"},
     {},
     0},
};
INSTANTIATE_TEST_SUITE_P(Sessions, UciScript, ::testing::ValuesIn(kScripts), RowName());

// The first search of a session, and the first after "ucinewgame", are those of a fresh engine.
TEST(UciNewGame, GivesAFreshEngineWhoseFiguresMatchTheSignature) {
  const std::string fen = "r1bqkbnr/pppp1ppp/2n5/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R b KQkq - 3 3";
  const SearchOutcome fresh = SearchFresh(fen, 3);
  const std::string lastInfo =
      "score cp " + std::to_string(fresh.score) + " nodes " + std::to_string(fresh.nodes);
  const std::vector<std::string> lines =
      Converse({"position startpos", "go depth 3", "ucinewgame", "position fen " + fen, "go depth 3"});
  ASSERT_FALSE(lines.empty());
  EXPECT_TRUE(AnswersWith(lines.back(), fresh.move)) << lines.back();
  const auto info = std::find_if(lines.rbegin(), lines.rend(),
                                 [](const std::string& l) { return l.rfind("info depth 3", 0) == 0; });
  ASSERT_NE(info, lines.rend());
  EXPECT_NE(info->find(lastInfo), std::string::npos) << *info;
}

// A new game empties even the largest table: the same search again finds what it found first.
TEST(UciNewGame, EmptiesTheLargestTable) {
  const std::string position =
      "position fen r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";
  const std::vector<std::string> lines =
      Converse({"setoption name Hash value 1024", position, "go nodes 20000", "ucinewgame", position,
                "go nodes 20000"});
  // Each search's iterations without their times, then its answer.
  std::vector<std::string> searches(1);
  const std::regex times(" nps \\d+ time \\d+");
  for (const std::string& line : lines) {
    if (line.find(" pv ") == std::string::npos && line.rfind("bestmove", 0) != 0) continue;
    searches.back() += std::regex_replace(line, times, "") + "\n";
    if (line.rfind("bestmove", 0) == 0) searches.emplace_back();
  }
  ASSERT_EQ(searches.size(), 3u) << Joined(lines);
  EXPECT_EQ(searches[1], searches[0]);
}

struct SameSearchCase {
  const char* name;
  std::string moves;  // a "position" command with a move list
  std::string fen;    // the position those moves reach (or stop at)
};

class UciPosition : public ::testing::TestWithParam<SameSearchCase> {};

// A reversible move list since the last capture or pawn move would make the searches differ;
// these lists end on one.
TEST_P(UciPosition, AMoveListSearchesLikeTheFenOfThePositionItReaches) {
  const SameSearchCase& c = GetParam();
  const std::vector<std::string> lines = Converse({c.moves, "go depth 3"});
  EXPECT_TRUE(AnswersWith(lines.back(), SearchFresh(c.fen, 3).move)) << Joined(lines);
}

const SameSearchCase kSameSearchCases[] = {
    {"GameMoves", "position startpos moves e2e4 e7e5 g1f3 b8c6 d2d4",
     "r1bqkbnr/pppp1ppp/2n5/4p3/3PP3/5N2/PPP2PPP/RNBQKB1R b KQkq d3 0 3"},
    {"UpToTheIllegalMove", "position startpos moves e2e4 e7e6 e4e6 d2d4",
     "rnbqkbnr/pppp1ppp/4p3/8/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 2"},
};
INSTANTIATE_TEST_SUITE_P(Moves, UciPosition, ::testing::ValuesIn(kSameSearchCases), RowName());

// With several lines the answer is line 1's move, and the move to ponder on is line 1's reply;
// on several threads too, where every line of the last iteration is reported.
TEST(UciMultiPV, AnswersWithLineOnesMoveAndReply) {
  for (const std::string threads : {"1", "3"}) {
    SCOPED_TRACE("threads " + threads);
    const std::vector<std::string> lines =
        Converse({"setoption name Threads value " + threads, "setoption name MultiPV value 3",
                  "position startpos moves e2e4 e7e5", "go depth 4"});
    const std::regex lineOne("info depth 4 .* multipv 1 .* pv (" + kAnyMove + ") (" + kAnyMove + ").*");
    std::smatch found;
    std::string answer;
    for (const std::string& line : lines)
      if (std::regex_match(line, found, lineOne))
        answer = "bestmove " + found.str(1) + " ponder " + found.str(2);
    ASSERT_FALSE(answer.empty()) << Joined(lines);
    EXPECT_EQ(lines.back(), answer) << Joined(lines);
    for (int line = 1; line <= 3; ++line)
      EXPECT_EQ(CountMatching(lines, MultiPVLine(4, line)), 1u) << line << "\n" << Joined(lines);
  }
}

// The option makes and ends the search's helper threads; a new game keeps the number.
TEST(UciThreads, TheOptionSetsTheSearchingThreadsAndANewGameKeepsThem) {
  Transcript transcript;
  std::ostream out(&transcript);
  uci::UciSession session(out);
  const int before = ProcessThreads();
  const int most = uci::EngineOptions::MaxThreads();  // the machine's processors
  session.Handle("setoption name Threads value " + std::to_string(most));
  EXPECT_EQ(ProcessThreads(), before + most - 1);
  session.Handle("ucinewgame");
  EXPECT_EQ(ProcessThreads(), before + most - 1);
  session.Handle("setoption name Threads value 1");
  EXPECT_EQ(ProcessThreads(), before);
}

// ---- Clocks ------------------------------------------------------------------------------------

struct ClockCase {
  const char* name;
  const char* position;
  const char* go;
  const char* forbidden;  // a pattern no line may match
};

class UciClock : public ::testing::TestWithParam<ClockCase> {};

// A "go" with only the other side's clock is answered without "stop": by its depth when it has
// one, otherwise against the other side's clock standing in for its own.
TEST_P(UciClock, WithoutTheClockOfTheSideToMoveTheSearchStillEnds) {
  const ClockCase& c = GetParam();
  Transcript transcript;
  std::ostream out(&transcript);
  uci::UciSession session(out);
  session.Handle(c.position);
  session.Handle(c.go);
  EXPECT_TRUE(transcript.WaitFor("bestmove " + kAnyMove + ".*")) << Joined(transcript.Lines());
  session.Handle("stop");  // ends a search that would never have ended
  EXPECT_EQ(CountMatching(transcript.Lines(), c.forbidden), 0u) << Joined(transcript.Lines());
}

const ClockCase kClockCases[] = {
    {"WhitesClockWithBlackToMove", "position startpos moves e2e4", "go wtime 1000", "info string .*"},
    {"BlacksClockWithWhiteToMove", "position startpos", "go btime 1000 binc 100 movestogo 20",
     "info string .*"},
    {"OtherClockWithADepthSearchesToTheDepth", "position startpos moves e2e4", "go wtime 1000 depth 3",
     "info depth 4 .*"},
};
INSTANTIATE_TEST_SUITE_P(Go, UciClock, ::testing::ValuesIn(kClockCases), RowName());

// ---- While a job runs -------------------------------------------------------------------------

TEST(UciWhileSearching, ProgressLinesComeWhileALongIterationRuns) {
  Transcript transcript;
  std::ostream out(&transcript);
  uci::UciSession session(out);
  session.Handle("position fen r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1");
  session.Handle("go infinite");
  EXPECT_TRUE(
      transcript.WaitFor(R"(info depth \d+ seldepth \d+ nodes \d+ nps \d+ time \d+ currmove )" + kAnyMove))
      << Joined(transcript.Lines());
  session.Handle("stop");
  EXPECT_EQ(CountMatching(transcript.Lines(), "bestmove .*"), 1u);
}

TEST(UciWhileSearching, PerftWritesAsItGoesAndStops) {
  Transcript transcript;
  std::ostream out(&transcript);
  uci::UciSession session(out);
  session.Handle("go perft 5");  // counting goes on long after the first line
  EXPECT_TRUE(transcript.WaitFor(kAnyMove + ": \\d+")) << Joined(transcript.Lines());
  session.Handle("isready");
  session.Handle("stop");
  const std::vector<std::string> lines = transcript.Lines();
  EXPECT_EQ(CountMatching(lines, "readyok"), 1u);
  EXPECT_EQ(lines.back(), "info string perft stopped");
  EXPECT_EQ(CountMatching(lines, "Nodes searched.*"), 0u);
}

struct QuitCase {
  const char* name;
  const char* job;
  const char* lastLine;  // pattern
};

class UciQuit : public ::testing::TestWithParam<QuitCase> {};

TEST_P(UciQuit, EndsTheSessionDuringAJob) {
  Transcript transcript;
  std::ostream out(&transcript);
  uci::UciSession session(out);
  session.Handle("position startpos");
  session.Handle(GetParam().job);
  EXPECT_FALSE(session.Handle("quit"));
  const std::vector<std::string> lines = transcript.Lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_TRUE(std::regex_match(lines.back(), std::regex(GetParam().lastLine))) << Joined(lines);
}

const QuitCase kQuitCases[] = {
    {"InfiniteSearch", "go infinite", "bestmove .*"},
    {"Ponder", "go ponder wtime 1000 btime 1000", "bestmove .*"},
    {"Perft", "go perft 20", "info string perft stopped"},
    {"Bench", "bench", "info string bench done"},
};
INSTANTIATE_TEST_SUITE_P(Jobs, UciQuit, ::testing::ValuesIn(kQuitCases), RowName());

struct EndOfInputCase {
  const char* name;
  const char* input;
  std::vector<std::string> expected;   // patterns of lines, in this order, the last one last
  std::vector<std::string> forbidden;  // patterns no line may match
};

// The end of the input is a "quit": a search, which would run for hours at depth 30, stops at
// once with its answer; a count is a batch job and is finished first.
const EndOfInputCase kEndOfInputCases[] = {
    {"SearchStops",
     "position startpos\ngo depth 30\n",
     {"bestmove .*"},
     {"info depth (1[0-9]|2[0-9]|30) .*"}},
    {"HeldSearchStops", "position startpos\ngo ponder\n", {"bestmove .*"}, {}},
    {"PerftIsFinished",
     // Four plies take long enough for the "isready" read meanwhile to be answered first.
     "go perft 4\nisready\n",
     {"readyok", "Nodes searched: 197281", "info string perft 4 took \\d+ ms"},
     {}},
};

class UciEndOfInput : public ::testing::TestWithParam<EndOfInputCase> {};

TEST_P(UciEndOfInput, ActsAsQuitYetFinishesACount) {
  Transcript transcript;
  std::ostream out(&transcript);
  std::istringstream in(GetParam().input);
  std::vector<std::string> lines;
  {
    uci::UciSession session(out);
    session.Run(in);
    lines = transcript.Lines();
  }
  EXPECT_EQ(transcript.Lines(), lines) << "written after the end of the input";
  ASSERT_FALSE(lines.empty());
  auto next = lines.begin();
  for (const std::string& pattern : GetParam().expected) {
    const std::regex wanted(pattern);
    next = std::find_if(next, lines.end(),
                        [&](const std::string& line) { return std::regex_match(line, wanted); });
    ASSERT_NE(next, lines.end()) << pattern << " missing in:\n" << Joined(lines);
  }
  EXPECT_EQ(next, lines.end() - 1) << Joined(lines);
  for (const std::string& pattern : GetParam().forbidden)
    EXPECT_EQ(CountMatching(lines, pattern), 0u) << pattern << " in:\n" << Joined(lines);
}
INSTANTIATE_TEST_SUITE_P(Jobs, UciEndOfInput, ::testing::ValuesIn(kEndOfInputCases), RowName());

// Reading a line from a stream tied to the output flushes the output first. If the session
// read from such a stream, that flush would touch the output buffer from the reading thread
// while the search thread writes (under ThreadSanitizer a data race; otherwise, at times, a
// line written twice). Every "go" must get exactly one answer.
TEST(UciStreams, ReadingTheInputNeverFlushesTheOutputBehindTheWriter) {
  Transcript transcript;
  std::ostream out(&transcript);
  std::string script = "position startpos\n";
  constexpr int kSearches = 200;
  for (int i = 0; i < kSearches; ++i) script += "go depth 2\nisready\n";
  std::istringstream in(script);
  in.tie(&out);
  {
    uci::UciSession session(out);
    session.Run(in);
  }
  const std::vector<std::string> lines = transcript.Lines();
  EXPECT_EQ(CountMatching(lines, "bestmove .*") + CountMatching(lines, "info string go refused.*"),
            static_cast<std::size_t>(kSearches));
  EXPECT_EQ(CountMatching(lines, "readyok"), static_cast<std::size_t>(kSearches));
}

}  // namespace
}  // namespace engine::testing
