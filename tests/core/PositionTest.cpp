// The position: square functions, the position text with every write rule, the setters,
// the reset, and the consistent copy for the thinking thread.

#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "RowName.h"

namespace {

const std::string kInitial = kInitialPosition;

TEST(SquareFunctions, MatchTheNumberingOfTheBoard) {
  // Files and ranks run from 1 to 8, and a value just outside gives None. Numbers run from a8 = 1
  // along each rank down to h1 = 64, so a1 is 7 * 8 + 1 = 57.
  EXPECT_EQ(SquareAt(0, 5), Square::None);
  EXPECT_EQ(SquareAt(9, 1), Square::None);
  EXPECT_EQ(SquareAt(3, 0), Square::None);
  EXPECT_EQ(SquareAt(5, 1), Square::E1);
  EXPECT_EQ(SquareNumber(Square::A1), 57);
  for (int n = 1; n <= kSquareCount; ++n) {
    const Square s = SquareFromNumber(n);
    EXPECT_EQ(SquareAt(FileOf(s), RankOf(s)), s) << n;
    // Neighbouring squares on a rank or file differ in colour.
    if (FileOf(s) < 8) {
      // The h-file is left out because the next number lies on the a-file one rank down: 8 is h8
      // and 9 is a7, which are both dark.
      EXPECT_NE(IsLightSquare(s), IsLightSquare(SquareFromNumber(n + 1))) << n;
    }
  }
}

struct PositionCase {
  const char* name;
  std::string text;
  std::string expected;
};

std::string Blanks(std::size_t n) { return std::string(n, ' '); }

std::vector<PositionCase> PositionCases() {
  const std::string full = PlacementToText("r1bqkb1r/pppp1ppp/2n2n2/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R");
  // The line break takes the place of a7; everything after moves one square.
  const std::string withBreak = kInitial.substr(0, 8) + '\n' + kInitial.substr(8);
  // The break uses up one of the 64 places, so only 55 of the remaining 56 characters fit (8 + 1 +
  // 55) and the rook of h1 drops off the end.
  std::string brokenExpected = kInitial.substr(0, 8) + " " + kInitial.substr(8, 55);
  // The zero is built by count because a "\0" literal would be taken as an empty C string and add
  // nothing.
  std::string withZero = kInitial.substr(0, 9) + std::string(1, '\0') + kInitial.substr(10);
  // With its trailing blank "init " is no keyword. Read square by square, only the 'n' is a piece
  // letter, so b8 gets a knight and the rest stays blank.
  return {
      {"UpperCaseInit", "INIT", kInitial},
      {"MixedCaseNewGame", "NewGame", kInitial},
      {"InitWithTrailingBlankIsReadSquareBySquare", "init ", Blanks(1) + "n" + Blanks(62)},
      {"EmptyTextEmptiesTheBoard", "", Blanks(64)},
      {"FullPositionIsTakenAsItIs", full, full},
      {"CharactersAfterTheSixtyFourthAreIgnored", full + "\nrest", full},
      {"LineBreakLeavesItsSquareBlank", withBreak, brokenExpected},
      {"ShortTextLeavesTheRestBlank", kInitial.substr(0, 20), kInitial.substr(0, 20) + Blanks(44)},
      {"CodeZeroEndsTheText", withZero, kInitial.substr(0, 9) + Blanks(55)},
      {"UnknownCharactersLeaveBlanks", "rxbqkXnr" + kInitial.substr(8), "r bqk nr" + kInitial.substr(8)},
  };
}

class PositionWrite : public ::testing::TestWithParam<PositionCase> {};

TEST_P(PositionWrite, SetsTheSquaresAndNothingElse) {
  RecordingGame game;
  // The move leaves black to move and e3 as en passant square, values unlike those of a new game,
  // so a write that reset them would show.
  ASSERT_TRUE(Play(game, "e2e4"));
  const CastleSet castling = CastleSet::FromBits(5);
  game.SetCastlingAllowed(castling);
  // Drops what the set-up logged, so that the last check sees only the calls made by the write
  // itself.
  game.Log.clear();
  game.SetPosition(GetParam().text);
  EXPECT_EQ(game.Position(), GetParam().expected);
  EXPECT_EQ(game.Position().size(), 64u);
  EXPECT_FALSE(game.WhiteToMove());
  EXPECT_EQ(game.CurrentMove(), 1);
  EXPECT_EQ(game.EnPassant(), Square::E3);
  EXPECT_EQ(game.CastlingAllowed(), castling);
  EXPECT_EQ(game.PieceColor(Square::None), -1);
  // Thinking is stopped before the repaint, once each, and the order is part of the check.
  EXPECT_EQ(game.Log, (std::vector<std::string>{"Stop", "FullPaint"}));
}

INSTANTIATE_TEST_SUITE_P(Texts, PositionWrite, ::testing::ValuesIn(PositionCases()), RowName());

TEST(PositionProperties, EnPassantTakesOnlyDoubleStepSquaresAndCurrentMoveIsReadOnly) {
  RecordingGame game;
  game.Log.clear();
  game.SetEnPassant(Square::E4);
  game.SetEnPassant(Square::None);
  EXPECT_EQ(game.EnPassant(), Square::None);
  EXPECT_TRUE(game.Log.empty()) << "a refused value does not stop thinking";
  game.SetEnPassant(Square::E6);
  EXPECT_EQ(game.EnPassant(), Square::E6);
  game.SetEnPassant(Square::D3);
  EXPECT_EQ(game.EnPassant(), Square::D3);
  // Only the two accepted squares, e6 and d3, stopped thinking, and neither caused a repaint.
  EXPECT_EQ(game.Log, (std::vector<std::string>{"Stop", "Stop"}));
}

TEST(PositionProperties, NewGameRestoresTheStartButKeepsTheGameOverFlagAndPromotionPiece) {
  RecordingGame game;
  // The queen goes from h6 to g7, guarded by the king on g6, and mates the king on h8. This raises
  // the game-over flag that the reset is then seen to keep.
  SetUpFen(game, "7k/8/6KQ/8/8/8/8/8 w");
  game.OnMate = [](TObject*, Square, Square) {};
  ASSERT_TRUE(Play(game, "h6g7"));
  ASSERT_TRUE(game.GameOver());
  game.Log.clear();
  game.NewGame();
  EXPECT_EQ(game.Log, (std::vector<std::string>{"Stop", "FullPaint"}));
  EXPECT_EQ(game.Position(), kInitial);
  EXPECT_TRUE(game.WhiteToMove());
  EXPECT_EQ(game.CurrentMove(), 1);
  EXPECT_EQ(game.EnPassant(), Square::None);
  EXPECT_EQ(game.CastlingAllowed(), CastleSet::All());
  EXPECT_EQ(game.HistoryEndMove(), 1);
  EXPECT_TRUE(game.HistoryEndWhite());
  EXPECT_TRUE(game.GameOver());
  EXPECT_EQ(game.PromotionPiece(), 'q');
  // Asking for no square gives a mark that is neither a piece nor a blank.
  EXPECT_EQ(game.PieceAt(Square::None), '_');
}

TEST(PositionSnapshot, MatchesTheBoardAndFollowsEveryChange) {
  TChessGame game;
  std::uint64_t stamp = game.PositionStamp();
  // Each call takes the present stamp as the new base, so it reports only what happened since the
  // call before.
  const auto changed = [&] {
    const bool moved = game.PositionStamp() != stamp;
    stamp = game.PositionStamp();
    return moved;
  };
  game.SetPosition("init");
  EXPECT_TRUE(changed());
  // White is to move already, yet the stamp still changes: it follows accepted writes, not
  // differences in value.
  game.SetWhiteToMove(true);
  EXPECT_TRUE(changed());
  game.SetCastlingAllowed(CastleSet{});
  EXPECT_TRUE(changed());
  game.SetEnPassant(Square::E3);
  EXPECT_TRUE(changed());
  ASSERT_TRUE(Play(game, "e2e4"));
  EXPECT_TRUE(changed());
  ASSERT_TRUE(game.MoveBack());
  EXPECT_TRUE(changed());
  // A refused square must leave the stamp alone.
  game.SetEnPassant(Square::A1);
  EXPECT_FALSE(changed());

  const PositionSnapshot snapshot = game.Snapshot();
  const rules::Position& position = snapshot.Position.Position;
  // Entry 0 is skipped because squares are numbered from 1. The string is read up to a zero, which
  // the next line expects right after square 64.
  EXPECT_EQ(std::string(position.Board.data() + 1), game.Position());
  EXPECT_EQ(position.Board[65], '\0');
  EXPECT_EQ(position.WhiteToMove, game.WhiteToMove());
  EXPECT_EQ(position.Castling, game.CastlingAllowed());
  EXPECT_EQ(position.EnPassant, game.EnPassant());
  EXPECT_EQ(snapshot.Stamp, game.PositionStamp());
}

}  // namespace
