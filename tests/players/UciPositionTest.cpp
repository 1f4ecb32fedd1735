// The game as a UCI program is told it, and the program's move read back, as table rows on the
// pure functions: no program runs here.

#include <gtest/gtest.h>

#include <string>

#include "ChessGame.h"
#include "Fen.h"
#include "RowName.h"
#include "UciPosition.h"

namespace {

// Checks both directions of the talk with a UCI program. An answer is read by ReadUciMove against
// a snapshot made here from a FEN, giving Malformed, Illegal or Legal, and the move itself when
// Legal. The other way, a real TChessGame is played forward, perhaps stepped back, and
// UciPositionCommand turns it and its snapshot into the command text.
PositionSnapshot PointOf(const char* fen) { return {fen::Read(fen).Setup, 0}; }

struct MoveCase {
  const char* name;
  const char* fen;
  const char* answer;
  MoveReading expected;
  // Promotion is 0 for an ordinary move and a lower-case piece letter for a promotion.
  ChosenMove move = {};  // when Legal
};

// Malformed means the text can't be a move in any position, such as "e2e9" or a promotion to k.
// Illegal means it is well formed but can't be played here: "a7a8" lacks the piece a promotion
// needs, and "e2e4q" names one where nothing promotes.
const MoveCase kMoveCases[] = {
    {"Opening",
     "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
     "e2e4",
     MoveReading::Legal,
     {Square::E2, Square::E4, 0}},
    {"UnderPromotion",
     "7k/P7/8/8/8/8/8/K7 w - - 0 1",
     "a7a8n",
     MoveReading::Legal,
     {Square::A7, Square::A8, 'n'}},
    {"CastlingAsTheKingsMove",
     "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1",
     "e8c8",
     MoveReading::Legal,
     {Square::E8, Square::C8, 0}},
    {"PromotionWithoutItsPiece", "7k/P7/8/8/8/8/8/K7 w - - 0 1", "a7a8", MoveReading::Illegal},
    {"PieceNamedWithoutAPromotion", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "e2e4q",
     MoveReading::Illegal},
    {"MoveOfTheOtherSide", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "e7e5",
     MoveReading::Illegal},
    {"KingTakesAnUnguardedRook",
     "4k3/8/8/8/8/8/3r4/4K3 w - - 0 1",
     "e1d2",
     MoveReading::Legal,
     {Square::E1, Square::D2, 0}},
    {"KingStaysInCheck", "4k3/8/8/8/8/8/8/r3K3 w - - 0 1", "e1d1", MoveReading::Illegal},
    {"NullMove", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "0000", MoveReading::Malformed},
    {"OffTheBoard", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "e2e9",
     MoveReading::Malformed},
    {"UnknownPiece", "7k/P7/8/8/8/8/8/K7 w - - 0 1", "a7a8k", MoveReading::Malformed},
    {"UpperCase", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "E2E4", MoveReading::Malformed},
    {"Empty", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "", MoveReading::Malformed},
};

class ProgramMove : public testing::TestWithParam<MoveCase> {};

TEST_P(ProgramMove, IsJudgedInThePosition) {
  const MoveCase& c = GetParam();
  ChosenMove move;
  EXPECT_EQ(ReadUciMove(c.answer, PointOf(c.fen), move), c.expected);
  if (c.expected != MoveReading::Legal) return;
  EXPECT_EQ(move.From, c.move.From);
  EXPECT_EQ(move.To, c.move.To);
  EXPECT_EQ(move.Promotion, c.move.Promotion);
}

INSTANTIATE_TEST_SUITE_P(Answers, ProgramMove, testing::ValuesIn(kMoveCases), RowName());

struct CommandCase {
  const char* name;
  // Four characters a move with one blank between, and no promotion letter, because the loop below
  // steps by a fixed width.
  const char* moves;  // played on a new game, one after another ("e2e4 e7e5")
  int back;           // then so many half-moves taken back
  const char* expected;
};

// In the promotion row the moves end in a plain a7b8, since MakeMove is given just two squares,
// yet the command must say a7b8q.
const CommandCase kCommandCases[] = {
    {"NewGame", "", 0, "position startpos"},
    {"MovesFromTheStart", "e2e4 e7e5 g1f3", 0, "position startpos moves e2e4 e7e5 g1f3"},
    {"PromotionLetterInLowerCase", "b2b4 a7a5 b4a5 b7b6 a5b6 a8a7 b6a7 h7h6 a7b8", 0,
     "position startpos moves b2b4 a7a5 b4a5 b7b6 a5b6 a8a7 b6a7 h7h6 a7b8q"},
    {"OnlyTheMovesUpToThePointShown", "e2e4 e7e5 g1f3", 1, "position startpos moves e2e4 e7e5"},
};

class PositionCommand : public testing::TestWithParam<CommandCase> {};

TEST_P(PositionCommand, TellsTheGameFromItsStart) {
  const CommandCase& c = GetParam();
  TChessGame game;
  game.NewGame();
  const std::string moves = c.moves;
  // Five characters are one move and its blank. Testing at + 4 lets the last move do without a
  // blank: 14 characters give starts 0, 5 and 10. An empty string plays nothing.
  for (std::size_t at = 0; at + 4 <= moves.size(); at += 5) {
    // Files and ranks count from 1, so "e2" becomes SquareAt(5, 2).
    const auto square = [&](std::size_t i) { return SquareAt(moves[i] - 'a' + 1, moves[i + 1] - '0'); };
    ASSERT_TRUE(game.MakeMove(square(at), square(at + 2))) << moves.substr(at, 4);
  }
  for (int i = 0; i < c.back; ++i) game.MoveBack();
  // The snapshot is taken after stepping back, so it marks the point up to which the moves are
  // told.
  EXPECT_EQ(UciPositionCommand(game, game.Snapshot()), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Games, PositionCommand, testing::ValuesIn(kCommandCases), RowName());

TEST(PositionCommand, APositionSetUpOnTheBoardIsToldAsItsFen) {
  TChessGame game;
  game.NewGame();
  // The board text runs from a8 to h1, so index 52 is e2 and 36 is e4. The pawn is moved without a
  // move being made, so White is still to move and the command can't be startpos with e2e4.
  game.SetPosition(std::string(kInitialPosition).replace(52, 1, " ").replace(36, 1, "P"));
  EXPECT_EQ(UciPositionCommand(game, game.Snapshot()),
            "position fen rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 1");
}

}  // namespace
