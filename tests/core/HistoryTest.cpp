// The game history: repetition, stepping back and forward, and the move list.

#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "RowName.h"

namespace {

using Lines = std::vector<std::string>;

constexpr const char* kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -";
// Four half-moves bring back the same board with the same side to move, so one round makes the
// second occurrence and two rounds the third. The trailing blank lets rounds be joined.
constexpr const char* kKnightsOutAndBack = "g1f3 g8f6 f3g1 f6g8 ";

Lines MoveList(const TChessGame& game) {
  Lines list;
  game.GetMoveList(list);
  return list;
}

struct RepetitionCase {
  const char* name;
  const char* fen;
  std::string moves;
  bool threefold;
};

std::vector<RepetitionCase> RepetitionCases() {
  const std::string knights = kKnightsOutAndBack;
  // The white king circles in three moves and the black king in two, so the starting squares
  // return after 5 and after 12 half-moves, the first time with Black to move. That makes two
  // equal positions, not three.
  const std::string kingWalk = "e1d1 e8d8 d1d2 d8e8 d2e1 e8d8 e1d1 d8e8 d1d2 e8d8 d2e1 d8e8";
  // In the castling rows the start squares stand again after 8, 12 and 16 half-moves. The rook
  // trips cost the queen-side rights, so the initial position doesn't count and the third match
  // needs the second knight round. In the last row the d4 pawn could take on e3 right after e2e4,
  // so that position differs from the two later ones.
  return {
      {"ThirdOccurrence", kStart, knights + knights, true},
      {"SecondOccurrence", kStart, knights, false},
      // Each text stands three times, but never three times with the same side to move.
      {"OtherSideToMoveDoesNotCount", "4k3/8/8/8/8/8/8/R3K3 w - -", kingWalk, false},
      // The rooks went out and back: same text, fewer castling rights.
      {"LostCastlingRightsMakeANewPosition", kStart, "b1c3 b8c6 a1b1 a8b8 b1a1 b8a8 c3b1 c6b8 " + knights,
       false},
      {"SameCastlingRightsRepeat", kStart, "b1c3 b8c6 a1b1 a8b8 b1a1 b8a8 c3b1 c6b8 " + knights + knights,
       true},
      // No black pawn can take on e3: the double step made no new position.
      {"EnPassantThatCannotBeTaken", kStart, "e2e4 g8f6 g1f3 f6g8 f3g1 g8f6 g1f3 f6g8 f3g1", true},
      {"EnPassantThatCanBeTaken", "4k3/8/8/8/3p4/8/4P3/4K3 w - -",
       "e2e4 e8d8 e1d1 d8e8 d1e1 e8d8 e1d1 d8e8 d1e1", false},
  };
}

class Repetition : public ::testing::TestWithParam<RepetitionCase> {};

TEST_P(Repetition, CountsOnlyTheSamePosition) {
  TChessGame game;
  SetUpFen(game, GetParam().fen);
  ASSERT_TRUE(Play(game, GetParam().moves));
  EXPECT_EQ(game.IsThreefoldRepetition(), GetParam().threefold);
  // A threefold repetition shows up as having no legal move, even though the pieces themselves
  // could still go.
  EXPECT_EQ(game.HasLegalMove(), !GetParam().threefold);
}

INSTANTIATE_TEST_SUITE_P(Games, Repetition, ::testing::ValuesIn(RepetitionCases()), RowName());

TEST(Repetition, LocksTheBoardUntilTheGameIsSteppedBack) {
  TChessGame game;
  EXPECT_FALSE(game.IsThreefoldRepetition());
  ASSERT_TRUE(Play(game, std::string(kKnightsOutAndBack) + kKnightsOutAndBack));
  EXPECT_FALSE(game.IsLegalMove(Square::E2, Square::E4));
  EXPECT_FALSE(game.MakeMove(Square::G1, Square::F3));
  // The lock follows the position shown, not the recorded game: one step back frees the board, and
  // stepping forward onto the third occurrence locks it again.
  ASSERT_TRUE(game.MoveBack());
  EXPECT_TRUE(game.IsLegalMove(Square::F6, Square::G8));
  ASSERT_TRUE(game.MoveForward());
  EXPECT_FALSE(game.IsLegalMove(Square::E2, Square::E4));
}

TEST(Navigation, StepsThroughTheRecordedGame) {
  RecordingGame game;
  EXPECT_FALSE(game.MoveBack());
  EXPECT_FALSE(game.MoveForward());
  EXPECT_TRUE(MoveList(game).empty());
  const std::string start = game.Position();
  ASSERT_TRUE(Play(game, "e2e4"));
  const std::string afterE4 = game.Position();
  ASSERT_TRUE(Play(game, "e7e5"));
  const std::string afterE5 = game.Position();
  // Handlers are attached and the log emptied after the moves, so what is logged from here on
  // comes from navigation alone.
  game.AssignAllEvents();
  game.Log.clear();

  ASSERT_TRUE(game.MoveBack());
  EXPECT_EQ(game.Position(), afterE4);
  EXPECT_FALSE(game.WhiteToMove());
  EXPECT_EQ(game.CurrentMove(), 1);
  EXPECT_EQ(game.EnPassant(), Square::E3);
  // Only what changed is redrawn; no event fires.
  EXPECT_EQ(game.Log, (Lines{"Stop", "DrawSquare e7", "DrawPiece e7 p", "DrawSquare e5", "Lines"}));

  ASSERT_TRUE(game.MoveBack());
  EXPECT_EQ(game.Position(), start);
  EXPECT_TRUE(game.WhiteToMove());
  EXPECT_FALSE(game.MoveBack());
  ASSERT_TRUE(game.MoveForward());
  ASSERT_TRUE(game.MoveForward());
  EXPECT_EQ(game.Position(), afterE5);
  EXPECT_EQ(game.CurrentMove(), 2);
  EXPECT_EQ(game.EnPassant(), Square::E6);
  EXPECT_FALSE(game.MoveForward());
  EXPECT_EQ(MoveList(game).size(), 2u);
  EXPECT_EQ(game.Events(), Lines{});

  // GotoMove takes a move number and the side to move, so (1, false) is the position after White's
  // first move. The record ends at (2, true); (2, false) would need a second white move, and a
  // refused target leaves the board alone.
  EXPECT_TRUE(game.GotoMove(1, false));
  EXPECT_EQ(game.Position(), afterE4);
  EXPECT_FALSE(game.GotoMove(5, true));
  EXPECT_FALSE(game.GotoMove(2, false));
  EXPECT_FALSE(game.GotoMove(0, true));
  EXPECT_EQ(game.Position(), afterE4);
}

TEST(Navigation, AMoveAfterSteppingBackReplacesTheRestOfTheGame) {
  TChessGame game;
  ASSERT_TRUE(Play(game, "e2e4 e7e5 g1f3"));
  ASSERT_TRUE(game.MoveBack());
  ASSERT_TRUE(game.MoveBack());
  ASSERT_TRUE(Play(game, "c7c5"));
  EXPECT_EQ(MoveList(game), (Lines{"1. E2-E4", "              C7-C5"}));
  EXPECT_FALSE(game.MoveForward());
  // The history end names the move still to be played: after one move by each side that is White's
  // second.
  EXPECT_EQ(game.HistoryEndMove(), 2);
  EXPECT_TRUE(game.HistoryEndWhite());
}

TEST(Navigation, TheStartOfAGameWithoutMovesKeepsTheBoard) {
  TChessGame game;
  game.SetPosition("4k3" + std::string(56, ' ') + "K   ");
  const std::string loaded = game.Position();
  EXPECT_TRUE(game.GotoMove(1, true));
  EXPECT_EQ(game.Position(), loaded);
  EXPECT_TRUE(game.WhiteToMove());
}

TEST(MoveList, WritesEachHalfMoveInItsFixedForm) {
  TChessGame game;
  ASSERT_TRUE(Play(game, "e2e4 e7e5 g1f3 e8e7 e1e2"));
  EXPECT_EQ(MoveList(game),
            (Lines{"1. E2-E4", "              E7-E5", "2. G1-F3", "              E8-E7", "3. E1-E2"}));
}

// Games are recorded without a length limit; move numbers grow without padding.
TEST(MoveList, ListsLongGamesWithUnpaddedNumbers) {
  TChessGame game;
  const auto played = PlayRandomGame(game, 600, 7);
  ASSERT_EQ(played.size(), 600u);
  const Lines list = MoveList(game);
  ASSERT_EQ(list.size(), 600u);
  EXPECT_EQ(game.HistoryEndMove(), 301);
  // Builds the expected line for half-move k, counted from zero. Even ones are White's with number
  // k / 2 + 1, so k = 18 gives "10. "; odd ones are Black's behind 14 blanks. The cast to unsigned
  // char is needed because toupper is undefined for most negative values.
  const auto line = [&](std::size_t k) {
    const auto [from, to] = played[k];
    std::string squares = Name(from) + "-" + Name(to);
    for (char& c : squares) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return k % 2 == 0 ? std::to_string(k / 2 + 1) + ". " + squares : std::string(14, ' ') + squares;
  };
  for (const std::size_t k : {0u, 17u, 18u, 198u, 513u, 598u, 599u}) EXPECT_EQ(list[k], line(k)) << k;
  EXPECT_EQ(list[16].size(), 8u);
  EXPECT_EQ(list[18].size(), 9u);
  EXPECT_EQ(list[198].size(), 10u);

  // Line k shows the position after half-move k + 1: stepping there and on replays it.
  const std::string end = game.Position();
  // Index 518 is White's 260th move, as 2 * 259 = 518, so the replay starts with Black's reply at
  // 519. The first move made here drops the old remainder, and the list matches only if the same
  // moves are recorded again.
  ASSERT_TRUE(game.GotoMove(260, false));  // after white's 260th move, line 518
  const auto [from, to] = played[519];
  ASSERT_TRUE(game.MakeMove(from, to));
  for (std::size_t k = 520; k < played.size(); ++k)
    ASSERT_TRUE(game.MakeMove(played[k].first, played[k].second));
  EXPECT_EQ(game.Position(), end);
  EXPECT_EQ(MoveList(game), list);
}

}  // namespace
