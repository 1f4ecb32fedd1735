// The analysis as players read it: scores from white's side, the bar's share, the speed and a
// line's moves in each notation of the move list.

#include <gtest/gtest.h>

#include "AnalysisText.h"
#include "Fen.h"
#include "RowName.h"

namespace {

// The score is in centipawns from the side to move; with mate set it is the signed mate number
// instead, negative when the side to move gets mated.
struct ScoreCase {
  const char* name;
  int score;
  bool mate;
  bool whiteToMove;
  const char* text;
};

class Score : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(Score, IsWrittenFromWhitesSide) {
  ThinkingReport line;
  line.Score = GetParam().score;
  line.Mate = GetParam().mate;
  EXPECT_EQ(analysis::ScoreText(line, GetParam().whiteToMove).toStdString(), GetParam().text);
}

// With black to move the sign flips: -7 becomes "+0,07", and mate -1 becomes "M1" because white is
// the one mating. Zero carries no sign for either side. The minus expected is the typographic one,
// not a hyphen, and the comparison is exact.
const ScoreCase kScores[] = {
    {"WhiteBetter", 35, false, true, "+0,35"},
    {"WhiteWorse", -120, false, true, "−1,20"},
    {"BlackToMoveAndBetter", 120, false, false, "−1,20"},
    {"BlackToMoveAndWorse", -7, false, false, "+0,07"},
    {"Level", 0, false, false, "0,00"},
    {"ManyPawns", 1234, false, true, "+12,34"},
    {"WhiteMates", 3, true, true, "M3"},
    {"BlackMates", 3, true, false, "−M3"},
    {"WhiteToMoveIsMated", -2, true, true, "−M2"},
    {"BlackToMoveIsMated", -1, true, false, "M1"},
};
INSTANTIATE_TEST_SUITE_P(Scores, Score, ::testing::ValuesIn(kScores), RowName());

TEST(WhiteShare, GrowsWithWhitesScoreAndAMateTakesAll) {
  const auto share = [](int score, bool mate, bool whiteToMove) {
    ThinkingReport line;
    line.Score = score;
    line.Mate = mate;
    return analysis::WhiteShare(line, whiteToMove);
  };
  EXPECT_DOUBLE_EQ(share(0, false, true), 0.5);
  EXPECT_DOUBLE_EQ(share(3, true, true), 1.0);
  EXPECT_DOUBLE_EQ(share(3, true, false), 0.0);
  // The same score seen from either side must give shares that add up to one.
  EXPECT_DOUBLE_EQ(share(200, false, true), 1.0 - share(200, false, false));
  // Starting from 0 makes the first pass also require that -2000 stays above zero; the bounds
  // themselves are reached by a mate, not by these scores.
  double before = 0;
  for (const int score : {-2000, -300, -50, 0, 50, 300, 2000}) {
    const double now = share(score, false, true);
    EXPECT_GT(now, before) << score;
    EXPECT_LT(now, 1.0) << score;
    before = now;
  }
}

TEST(SpeedText, CountsInThousandsAndMillions) {
  // Thousands lose their remainder (35400 gives 35), while millions keep one decimal, and 1250000
  // gives 1,2 rather than 1,3.
  EXPECT_EQ(analysis::SpeedText(850).toStdString(), "850 nós/s");
  EXPECT_EQ(analysis::SpeedText(35400).toStdString(), "35 mil nós/s");
  EXPECT_EQ(analysis::SpeedText(1250000).toStdString(), "1,2 M nós/s");
}

struct LineCase {
  const char* name;
  const char* fen;
  std::vector<rules::Move> pv;
  // Without letters the moves are expected as coordinates, such as "E2-E4".
  std::optional<san::Letters> letters;
  std::vector<std::string> moves;
};

class Line : public ::testing::TestWithParam<LineCase> {};

TEST_P(Line, IsWrittenInTheMoveListsNotation) {
  const fen::ReadResult read = fen::Read(GetParam().fen);
  // A position that fails to read ends the test here, before its setup is used.
  ASSERT_TRUE(read.Ok);
  EXPECT_EQ(analysis::LineMoves(read.Setup, GetParam().pv, GetParam().letters), GetParam().moves);
}

const char* const kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
const std::vector<rules::Move> kOpening = {
    {Square::E2, Square::E4, 0}, {Square::E7, Square::E5, 0}, {Square::G1, Square::F3, 0}};

// Numbering starts from the FEN's move number: black to move at 7 gives "7. … Cf6", then white's
// "8. e5". In the last row E2 is empty after the first move, so repeating it is illegal, and the
// knight move behind it is dropped too.
const LineCase kLines[] = {
    {"Portuguese", kStart, kOpening, san::Letters::Portuguese, {"1. e4", "e5", "2. Cf3"}},
    {"English", kStart, kOpening, san::Letters::English, {"1. e4", "e5", "2. Nf3"}},
    {"Coordinates", kStart, kOpening, std::nullopt, {"1. E2-E4", "E7-E5", "2. G1-F3"}},
    {"BlackFirst",
     "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 7",
     {{Square::G8, Square::F6, 0}, {Square::E4, Square::E5, 0}},
     san::Letters::Portuguese,
     {"7. … Cf6", "8. e5"}},
    {"CutAtTheFirstIllegalMove",
     kStart,
     {{Square::E2, Square::E4, 0}, {Square::E2, Square::E4, 0}, {Square::G8, Square::F6, 0}},
     san::Letters::English,
     {"1. e4"}},
};
INSTANTIATE_TEST_SUITE_P(Lines, Line, ::testing::ValuesIn(kLines), RowName());

}  // namespace
