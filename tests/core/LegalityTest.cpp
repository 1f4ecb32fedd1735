// Move legality: each movement rule, castling, king safety (en passant included), the
// repetition lock, and a differential check against an independent generator.

#include <gtest/gtest.h>

#include <random>

#include "CoreTestSupport.h"
#include "RowName.h"

namespace {

constexpr const char* kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -";

// A row asks about one move, written as its from and to squares. "EnPassantMayNotOpenTheRank" is
// refused because e4d3 takes both pawns off the fourth rank and bares the king on a4 to the queen
// on h4. "CastleQueenSideWhileB1Attacked" is allowed because the king crosses d1 to c1 and never
// touches b1.
struct LegalityCase {
  const char* name;
  const char* fen;
  const char* move;
  bool legal;
};

// clang-format off
const LegalityCase kLegalityCases[] = {
  {"PawnDoubleStep", kStart, "e2e4", true},
  {"KnightJumpsOverPawns", kStart, "g1f3", true},
  {"OtherKnight", kStart, "b1c3", true},
  {"PawnTripleStep", kStart, "e2e5", false},
  {"BishopBlocked", kStart, "f1c4", false},
  {"BlackPieceOnWhitesTurn", kStart, "e7e5", false},
  {"OntoOwnPiece", kStart, "d1d2", false},
  {"ToItself", kStart, "e2e2", false},
  {"FromEmptySquare", kStart, "e4e5", false},
  {"PawnCannotTakeStraight", "4k3/8/8/8/4p3/4P3/8/4K3 w - -", "e3e4", false},
  {"PawnCannotStepDiagonallyOntoEmpty", "4k3/8/8/8/8/4P3/8/4K3 w - -", "e3f4", false},
  {"PawnTakesDiagonally", "4k3/8/8/8/5p2/4P3/8/4K3 w - -", "e3f4", true},
  {"DoubleStepOnlyFromHomeRank", "4k3/8/8/8/8/4P3/8/4K3 w - -", "e3e5", false},
  {"DoubleStepNeedsThePassedSquareEmpty", "4k3/8/8/8/8/4n3/4P3/4K3 w - -", "e2e4", false},
  {"BlackDoubleStep", "4k3/4p3/8/8/8/8/8/4K3 b - -", "e7e5", true},
  {"EnPassantCapture", "4k3/8/8/3pP3/8/8/8/4K3 w - d6", "e5d6", true},
  {"DiagonalOntoEnPassantSquareWithoutVictim", "4k3/8/8/4P3/8/8/8/4K3 w - d6", "e5d6", false},
  {"EnPassantTakesTheCheckingPawn", "8/8/8/2k5/3Pp3/8/8/4K3 b - d3", "e4d3", true},
  {"EnPassantMayNotOpenTheRank", "8/8/8/8/k2Pp2Q/8/8/4K3 b - d3", "e4d3", false},
  {"RookBlocked", "4k3/8/8/8/8/8/P7/R3K3 w - -", "a1a4", false},
  {"QueenSlides", "4k3/8/8/8/8/8/8/Q3K3 w - -", "a1h8", true},
  {"QueenDoesNotJump", "4k3/8/8/8/8/8/1P6/Q3K3 w - -", "a1h8", false},
  {"PinnedPieceStaysOnTheLine", "4k3/4r3/8/8/8/8/4N3/4K3 w - -", "e2c3", false},
  {"KingMayNotApproachTheOtherKing", "8/8/8/3k4/8/3K4/8/8 w - -", "d3d4", false},
  {"KingMayNotStepIntoCheck", "4k3/8/8/8/8/8/5r2/4K3 w - -", "e1f1", false},
  {"KingTakesUnprotectedPiece", "4k3/8/8/8/8/8/5r2/4K3 w - -", "e1f2", true},
  {"CastleKingSide", "4k3/8/8/8/8/8/8/4K2R w K -", "e1g1", true},
  {"CastleQueenSide", "r3k3/8/8/8/8/8/8/4K3 b q -", "e8c8", true},
  {"CastleOutOfCheck", "4k3/8/8/8/8/8/4r3/4K2R w K -", "e1g1", false},
  {"CastleThroughCheck", "4k3/8/8/8/8/8/5r2/4K2R w K -", "e1g1", false},
  {"CastleIntoCheck", "4k3/8/8/8/8/8/6r1/4K2R w K -", "e1g1", false},
  {"CastleQueenSideWhileB1Attacked", "4k3/8/8/8/8/8/1r6/R3K3 w Q -", "e1c1", true},
  {"CastleThroughOccupiedSquare", "4k3/8/8/8/8/8/8/RN2K3 w Q -", "e1c1", false},
  {"CastleWithoutRook", "4k3/8/8/8/8/8/8/4K3 w K -", "e1g1", false},
  {"CastleWithoutRight", "4k3/8/8/8/8/8/8/4K2R w Q -", "e1g1", false},
  {"NoBlackKingNoBlackMove", "8/8/8/8/8/8/p7/4K3 b - -", "a2a1", false},
  {"NoWhiteKingNoSafetyRefusal", "4k3/8/8/8/8/8/P7/8 w - -", "a2a3", true},
};
// clang-format on

class Legality : public ::testing::TestWithParam<LegalityCase> {};

TEST_P(Legality, JudgesTheMove) {
  TChessGame game;
  SetUpFen(game, GetParam().fen);
  const std::string move = GetParam().move;
  // The two rows with a missing king differ by side: Black without a king is refused a plain pawn
  // step, while White without one is allowed it.
  EXPECT_EQ(game.IsLegalMove(Sq(move.substr(0, 2)), Sq(move.substr(2, 2))), GetParam().legal);
}

INSTANTIATE_TEST_SUITE_P(Moves, Legality, ::testing::ValuesIn(kLegalityCases), RowName());

// Only a promotion can put a letter without a movement rule on the board; such a piece may go
// to any square not held by its own side, as long as its king stays safe.
TEST(Legality, PieceWithoutMovementRuleMayGoAnywhereSafe) {
  TChessGame game;
  SetUpFen(game, "4k3/8/8/8/8/8/p7/1R2K3 b - -");
  // The handler changes the piece through its reference parameter; 'c' names no chess piece, so no
  // movement rule applies to it.
  game.OnPromotion = [](TObject*, Square, Square, char& piece) { piece = 'c'; };
  ASSERT_TRUE(Play(game, "a2b1 e1d1"));
  ASSERT_EQ(game.PieceAt(Square::B1), 'c');
  EXPECT_TRUE(game.IsLegalMove(Square::B1, Square::H7));
  EXPECT_FALSE(game.IsLegalMove(Square::B1, Square::E8));
}

TEST(Legality, HasLegalMoveTellsMateAndStalemateFromPlay) {
  TChessGame game;
  EXPECT_TRUE(game.HasLegalMove());
  // HasLegalMove is false for mate and stalemate alike; telling them apart takes a separate look
  // at whether the king is in check. In the last position the added pawn gives Black the move
  // a2a1, though the king still has none.
  SetUpFen(game, "7k/6Q1/6K1/8/8/8/8/8 b - -");  // mate
  EXPECT_FALSE(game.HasLegalMove());
  SetUpFen(game, "7k/5Q2/6K1/8/8/8/8/8 b - -");  // stalemate
  EXPECT_FALSE(game.HasLegalMove());
  SetUpFen(game, "7k/5Q2/6K1/8/8/8/p7/8 b - -");  // only the pawn can move
  EXPECT_TRUE(game.HasLegalMove());
}

// Thousands of positions from random games: IsLegalMove over every pair of squares and
// HasLegalMove must agree with a generator written independently of the game's rules.
TEST(Legality, AgreesWithAnIndependentGeneratorOverRandomGames) {
  // The fixed seed makes each run draw the same numbers, as the standard defines this generator's
  // sequence. Promotions and move choices share the generator, so one extra draw changes the games
  // that follow.
  std::mt19937 random(20240611);
  const char promotions[] = {'q', 'r', 'b', 'n'};
  int positions = 0;
  for (int gameNumber = 0; gameNumber < 30; ++gameNumber) {
    TChessGame game;
    game.OnPromotion = [&](TObject*, Square, Square, char& piece) { piece = promotions[random() % 4]; };
    for (int ply = 0; ply < 160; ++ply) {
      // The reference generator gets the board, side, rights and en passant square but no history.
      // It can't know of the repetition lock, so a locked position has to end the game before the
      // comparison.
      if (game.IsThreefoldRepetition()) break;
      // The pairs are collected by rising from square and then to square. Comparing vectors also
      // compares order, so the reference list has to come in the same one.
      std::vector<std::pair<int, int>> legal;
      for (int from = 1; from <= kSquareCount; ++from)
        for (int to = 1; to <= kSquareCount; ++to)
          if (game.IsLegalMove(SquareFromNumber(from), SquareFromNumber(to))) legal.emplace_back(from, to);
      const auto expected =
          ReferenceLegalMoves(game.Position(), game.WhiteToMove(), game.CastlingAllowed(), game.EnPassant());
      ASSERT_EQ(legal, expected) << "position " << game.Position() << " white " << game.WhiteToMove();
      ASSERT_EQ(game.HasLegalMove(), !legal.empty());
      ++positions;
      // Stopping after the comparison means that final positions are checked and counted too. It
      // also keeps the modulo below from dividing by zero.
      if (legal.empty()) break;
      const auto [from, to] = legal[random() % legal.size()];
      ASSERT_TRUE(game.MakeMove(SquareFromNumber(from), SquareFromNumber(to)));
    }
  }
  // Thirty games of at most 160 positions give up to 4800; the lower bound fails the test if games
  // end too early for the comparison to mean much.
  EXPECT_GT(positions, 2000);
}

}  // namespace
