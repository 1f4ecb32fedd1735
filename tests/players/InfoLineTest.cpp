// A UCI program's info lines read into thinking reports, and the line cut where its moves stop
// being legal: an outside program's words are never trusted.

#include <gtest/gtest.h>

#include <string>

#include "Coordinates.h"
#include "Fen.h"
#include "InfoLine.h"
#include "RowName.h"

namespace {

using Kind = ThinkingReport::Kind;

// Runs tables of text through the info-line reader in two stages. First, ReadInfoLine gets a raw
// line, and the optional report it returns is compared field by field with the row. Then a move
// list goes through ReadInfoLine again and on to LegalPrefix, which alone is given a position and
// so can judge the moves by the rules. Both stages compare moves as text, which PvText joins with
// single blanks, so a row can state its expected line as a plain string.
std::string PvText(const std::vector<rules::Move>& pv) {
  std::string text;
  for (const rules::Move& move : pv) {
    // The blank goes before each move but the first, so an empty line gives "" and matches rows
    // that expect no moves.
    if (!text.empty()) text += ' ';
    text += coord::MoveName(move);
  }
  return text;
}

// Rows name just the fields they set, yet a row that is read has all of them compared, so a
// default is an expectation too. Where read is false, the rest is ignored.
struct InfoCase {
  const char* name;
  const char* line;
  bool read;  // a report comes out
  Kind kind = Kind::Progress;
  int depth = 0;
  int score = 0;
  // With mate set, score is the signed count of moves to mate, not centipawns: "score mate -3" is
  // expected as -3 with mate true.
  bool mate = false;
  int multiPv = 1;
  std::uint64_t nodes = 0;
  const char* pv = "";
};

// A score with a pv makes an Iteration. Without a pv the report is Progress and its score stays 0,
// as "score cp 20 nodes 70" shows. One bad number rejects the whole line, even when a good pv
// follows it, while a word that is no move merely ends the pv: "e2e4 string x" keeps e2e4.
const InfoCase kInfoCases[] = {
    {.name = "FullIteration",
     .line =
         "info depth 12 seldepth 18 multipv 1 score cp 34 nodes 123456 nps 654321 time 188 pv e2e4 e7e5 g1f3",
     .read = true,
     .kind = Kind::Iteration,
     .depth = 12,
     .score = 34,
     .nodes = 123456,
     .pv = "e2e4 e7e5 g1f3"},
    {.name = "MateAgainstTheSideToMove",
     .line = "info depth 5 score mate -3 pv e1d1",
     .read = true,
     .kind = Kind::Iteration,
     .depth = 5,
     .score = -3,
     .mate = true,
     .pv = "e1d1"},
    {.name = "BoundAfterTheScore",
     .line = "info depth 7 score cp -15 upperbound nodes 99 pv d2d4",
     .read = true,
     .kind = Kind::Iteration,
     .depth = 7,
     .score = -15,
     .nodes = 99,
     .pv = "d2d4"},
    {.name = "SecondLine",
     .line = "info multipv 2 depth 9 score cp 10 pv g1f3",
     .read = true,
     .kind = Kind::Iteration,
     .depth = 9,
     .score = 10,
     .multiPv = 2,
     .pv = "g1f3"},
    {.name = "PromotionInTheLine",
     .line = "info depth 3 score cp 900 pv a7a8q",
     .read = true,
     .kind = Kind::Iteration,
     .depth = 3,
     .score = 900,
     .pv = "a7a8q"},
    {.name = "LineStopsAtAWordThatIsNoMove",
     .line = "info depth 2 score cp 1 pv e2e4 string x",
     .read = true,
     .kind = Kind::Iteration,
     .depth = 2,
     .score = 1,
     .pv = "e2e4"},
    {.name = "ProgressWithoutALine",
     .line = "info depth 14 currmove e2e4 currmovenumber 1 nodes 5000",
     .read = true,
     .kind = Kind::Progress,
     .depth = 14,
     .nodes = 5000},
    {.name = "ScoreWithoutALineIsProgress",
     .line = "info depth 4 score cp 20 nodes 70",
     .read = true,
     .kind = Kind::Progress,
     .depth = 4,
     .nodes = 70},
    {.name = "FreeText", .line = "info string NNUE evaluation using nn.bin", .read = false},
    {.name = "CurrentMoveAlone", .line = "info currmove e2e4 currmovenumber 1", .read = false},
    {.name = "NotInfo", .line = "bestmove e2e4 ponder e7e5", .read = false},
    {.name = "Empty", .line = "", .read = false},
    {.name = "MalformedDepth", .line = "info depth twelve score cp 3 pv e2e4", .read = false},
    {.name = "NumberMissingAtTheEnd", .line = "info nodes", .read = false},
    {.name = "ScoreOfUnknownKind", .line = "info depth 3 score wdl 500 300 200 pv e2e4", .read = false},
    {.name = "NegativeNodeCount", .line = "info depth 3 nodes -5", .read = false},
    {.name = "LineNumberZero", .line = "info multipv 0 depth 3 score cp 1 pv e2e4", .read = false},
};

class InfoLine : public testing::TestWithParam<InfoCase> {};

TEST_P(InfoLine, IsReadIntoAReportOrSkipped) {
  const InfoCase& c = GetParam();
  const std::optional<ThinkingReport> report = ReadInfoLine(c.line);
  ASSERT_EQ(report.has_value(), c.read);
  // A skipped line has no report to look into, so its row ends here.
  if (!report) return;
  EXPECT_EQ(report->Type, c.kind);
  EXPECT_EQ(report->Depth, c.depth);
  EXPECT_EQ(report->Score, c.score);
  EXPECT_EQ(report->Mate, c.mate);
  EXPECT_EQ(report->Line, c.multiPv);
  EXPECT_EQ(report->Nodes, c.nodes);
  EXPECT_EQ(PvText(report->Pv), c.pv);
}

INSTANTIATE_TEST_SUITE_P(Lines, InfoLine, testing::ValuesIn(kInfoCases), RowName());

// The table has no columns for these three values, so its rows don't check them even where their
// lines carry them.
TEST(InfoLine, KeepsTheTimingsItIsGiven) {
  const std::optional<ThinkingReport> report =
      ReadInfoLine("info depth 20 seldepth 30 score cp 5 nodes 10 nps 2000 time 5 pv e2e4");
  ASSERT_TRUE(report);
  EXPECT_EQ(report->SelectiveDepth, 30);
  EXPECT_EQ(report->NodesPerSecond, 2000u);
  EXPECT_EQ(report->Milliseconds, 5);
}

struct PrefixCase {
  const char* name;
  const char* fen;
  const char* line;  // the program's line
  const char* kept;  // what is legal of it, one move after another
};

// Each move is judged after the ones before it have been played. In "e2e4 d2d4" Black is to move
// after e2e4, so d2d4 ends the line there. Nothing after a refused move is kept, so "e2e5 e7e5"
// leaves an empty line.
const PrefixCase kPrefixCases[] = {
    {"AllLegal", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "e2e4 e7e5 g1f3",
     "e2e4 e7e5 g1f3"},
    {"SecondMoveOfTheWrongSide", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "e2e4 d2d4",
     "e2e4"},
    {"FirstMoveIllegal", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "e2e5 e7e5", ""},
    {"PromotionNamed", "7k/P7/8/8/8/8/8/K7 w - - 0 1", "a7a8n h8g7", "a7a8n h8g7"},
    {"PromotionUnnamed", "7k/P7/8/8/8/8/8/K7 w - - 0 1", "a7a8 h8g7", ""},
    {"CastlingThenReply", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "e1g1 e8c8", "e1g1 e8c8"},
};

class LegalLine : public testing::TestWithParam<PrefixCase> {};

TEST_P(LegalLine, EndsBeforeTheFirstIllegalMove) {
  const PrefixCase& c = GetParam();
  const std::optional<ThinkingReport> report =
      ReadInfoLine(std::string("info depth 1 score cp 0 pv ") + c.line);
  ASSERT_TRUE(report);
  EXPECT_EQ(PvText(LegalPrefix(fen::Read(c.fen).Setup.Position, report->Pv)), c.kept);
}

INSTANTIATE_TEST_SUITE_P(Lines, LegalLine, testing::ValuesIn(kPrefixCases), RowName());

}  // namespace
