// Conversations with the UCI program, held in-process: each row is a script of commands and
// the lines the answer must contain, in order (and lines it must not contain).

#include <regex>
#include <sstream>

#include "Support.h"
#include "UciSession.h"

namespace engine::testing {
namespace {

using engine::testing::PrintTo;

// Feeds the script to one session without pausing between commands, then returns its whole output
// split into lines. Only the end of the script waits for a search, so a "stop" right after a "go"
// can reach a search still running.
std::vector<std::string> Converse(const std::vector<std::string>& script) {
  // Declared outside the block so that it outlives the session writing to it. The text is read
  // only once the session is destroyed and can write no more.
  std::ostringstream out;
  {
    uci::UciSession session(out);
    for (const std::string& line : script) session.Handle(line);
    // Lets a script that ends in "go" finish its search, so that the closing "bestmove" is among
    // the lines.
    session.WaitForSearch();
  }
  std::vector<std::string> lines;
  std::istringstream in(out.str());
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

struct ScriptCase {
  const char* name;
  std::vector<std::string> script;
  // Other lines may stand between two matches; a pattern matching only part of a line does not
  // count.
  std::vector<std::string> expected;   // regular expressions matched by whole lines, in this order
  std::vector<std::string> forbidden;  // regular expressions no line may match
};

class UciScript : public ::testing::TestWithParam<ScriptCase> {};

// Walks the transcript once with a cursor for the expected patterns, then checks the forbidden
// ones against every line. A missing expected line ends the test at once, with the transcript in
// the message.
TEST_P(UciScript, AnswersWithTheExpectedLines) {
  const ScriptCase& c = GetParam();
  const std::vector<std::string> lines = Converse(c.script);
  std::string transcript;
  for (const std::string& line : lines) transcript += line + "\n";
  auto next = lines.begin();
  for (const std::string& pattern : c.expected) {
    const std::regex wanted(pattern);
    next = std::find_if(next, lines.end(),
                        [&](const std::string& line) { return std::regex_match(line, wanted); });
    ASSERT_NE(next, lines.end()) << "no line matching '" << pattern << "' (in order) in:\n" << transcript;
    // Steps past the matched line so that it cannot serve twice: three equal "position refused"
    // patterns need three separate refusals.
    ++next;
  }
  for (const std::string& pattern : c.forbidden) {
    const std::regex unwanted(pattern);
    // Starts again from the first line, so a forbidden line counts wherever it stands, even before
    // the expected ones.
    for (const std::string& line : lines) EXPECT_FALSE(std::regex_match(line, unwanted)) << line;
  }
}

/// The whole form of an iteration's report.
std::string InfoLine(int depth) {
  // The raw string hands its backslashes to the regex unchanged. The score is either centipawns or
  // a mate count, and the pv may hold no moves at all.
  return "info depth " + std::to_string(depth) +
         R"( score (cp -?\d+|mate -?\d+) nodes \d+ nps \d+ time \d+ pv( [a-h][1-8][a-h][1-8][nbrq]?)*)";
}

// Mates are counted in moves, not plies: h8g8 b1b8 is two plies and gives "mate -1". Rows about
// refused input end with a search whose d1d8 is the mate of the first position, which shows that
// the refused commands left it in place. After castling, the perft row finds the black rook moving
// from f8 and the king from g8.
const ScriptCase kScripts[] = {
    {"Handshake",
     {"uci", "isready"},
     {"id name Zarquel", "id author .+", "option name SearchDepth type spin default 5 min 1 max 8", "uciok",
      "readyok"},
     {}},
    {"SearchReportsEveryIterationThenTheMove",
     {"position startpos moves e2e4 e7e5", "go depth 3"},
     {InfoLine(1), InfoLine(2), InfoLine(3), "bestmove [a-h][1-8][a-h][1-8]"},
     {R"(info depth 4 .*)"}},
    {"PlainGoSearchesToTheSearchDepthOption",
     {"setoption name SearchDepth value 2", "position startpos",
      "go wtime 300000 btime 300000 winc 0 binc 0"},
     {"info depth 1 .*", "info depth 2 .*", "bestmove .*"},
     {"info depth 3 .*", "info string .*"}},
    {"DepthIsClampedToOneToEight",
     {"position startpos", "go depth 0"},
     {"info depth 1 .*", "bestmove .*"},
     {"info depth 2 .*"}},
    {"MateInOneIsReportedInMoves",
     {"position fen 6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1", "go depth 2"},
     {"info depth 1 score mate 1 .* pv d1d8", "info depth 2 score mate 1 .*", "bestmove d1d8"},
     {}},
    {"BeingMatedIsANegativeMateScore",
     {"position fen 7k/R7/8/8/8/8/8/1R4K1 b - - 0 1", "go depth 2"},
     {"info depth 2 score mate -1 .* pv h8g8 b1b8", "bestmove h8g8"},
     {}},
    {"NoLegalMoveAnswersTheNullMove",
     {"position fen 7k/6Q1/6K1/8/8/8/8/8 b - - 0 1", "go depth 2"},
     {"info depth 1 score mate 0 .*", "bestmove 0000"},
     {}},
    {"StopAnswersWithTheBestMoveSoFar",
     {"position fen r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", "go depth 8",
      "isready", "stop"},
     {"readyok", "bestmove [a-h][1-8][a-h][1-8]"},
     {"info depth 8 .*"}},
    {"IllegalMoveRefusesTheWholePosition",
     {"position fen 6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1", "position startpos moves e2e4 e7e6 e4e6",
      "go depth 1"},
     {"info string .*illegal move 'e4e6'.*", "bestmove d1d8"},
     {}},
    {"MalformedInputIsExplainedAndChangesNothing",
     {"position fen 6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1", "position fen 9/8/8/8/8/8/8/8 w - -", "position",
      "position startpos e2e4", "go depth x", "go sideways", "setoption name Hash value 16",
      "setoption name SearchDepth value deep", "frobnicate", "go depth 1"},
     {"info string position refused: .*", "info string position refused: .*",
      "info string position refused: .*", "info string go refused: .*", "info string go refused: .*",
      "info string setoption refused: .*", "info string setoption refused: .*",
      "info string unknown command 'frobnicate'", "bestmove d1d8"},
     {}},
    {"MovesWithPromotionAndCastlingAreApplied",
     {"position fen r3k2r/1P6/8/8/8/8/8/R3K2R w KQkq - 0 1 moves b7a8n e8g8 e1c1", "go perft 1"},
     {"f8d8: 1", "f8f1: 1", "g8g7: 1", "Nodes searched: \\d+"},
     {"info string position refused.*"}},
    {"PerftDividesByRootMove",
     {"position startpos", "go perft 3"},
     {"a2a3: 380", "g1h3: 400", "Nodes searched: 8902"},
     {}},
};
INSTANTIATE_TEST_SUITE_P(Sessions, UciScript, ::testing::ValuesIn(kScripts), RowName());

// The first search of a session, and the first after "ucinewgame", are those of a fresh engine.
TEST(UciNewGame, GivesAFreshEngineWhoseFiguresMatchTheSignature) {
  const std::string fen = "r1bqkbnr/pppp1ppp/2n5/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R b KQkq - 3 3";
  const SearchOutcome fresh = SearchFresh(fen, 3);
  // Stops at the node count, because the speed and time after it differ from run to run. The
  // "score cp" form needs a position without a mate score at this depth.
  const std::string lastInfo =
      "info depth 3 score cp " + std::to_string(fresh.score) + " nodes " + std::to_string(fresh.nodes);
  // The search from the starting position comes first to leave something behind in the session;
  // the second can match a fresh engine's node count only if "ucinewgame" drops what would alter
  // it.
  const std::vector<std::string> lines =
      Converse({"position startpos", "go depth 3", "ucinewgame", "position fen " + fen, "go depth 3"});
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "bestmove " + fresh.move);
  // Both searches report depth 3, so looking from the end finds the second one's line.
  const auto info = std::find_if(lines.rbegin(), lines.rend(),
                                 [](const std::string& l) { return l.rfind("info depth 3", 0) == 0; });
  ASSERT_NE(info, lines.rend());
  EXPECT_EQ(info->substr(0, lastInfo.size()), lastInfo);
}

TEST(UciPosition, AMoveListIsPlayedFromThePositionGiven) {
  // After 1.e4 e5 2.Nf3 Nc6 3.Bc4 the session searches the same as the FEN of that position.
  const std::string fen = "r1bqkbnr/pppp1ppp/2n5/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R b KQkq - 3 3";
  const std::vector<std::string> lines =
      Converse({"position startpos moves e2e4 e7e5 g1f3 b8c6 f1c4", "go depth 3"});
  EXPECT_EQ(lines.back(), "bestmove " + SearchFresh(fen, 3).move);
}

}  // namespace
}  // namespace engine::testing
