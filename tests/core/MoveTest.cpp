// Making a move: side effects on the board, the events in their fixed order with their
// arguments, the redraws, and the game-over flag.

#include <gtest/gtest.h>

#include <algorithm>

#include "CoreTestSupport.h"
#include "RowName.h"

namespace {

using Lines = std::vector<std::string>;

// An expected line holds the event name and its squares, and for Capture also the piece taken.
// LegalMove comes first, then Capture or Castle, Promotion, Check and Mate, or the reason for a
// draw followed by Draw, with Paint last. An en passant capture names the square the pawn lands
// on, d6, not the victim's d5.
struct EventCase {
  const char* name;
  const char* fen;
  const char* before;  // moves played first, their events not checked
  const char* move;
  char promoteTo;  // what the OnPromotion handler chooses; 0 leaves the piece
  Lines events;
};

// clang-format off
const EventCase kEventCases[] = {
  {"QuietMove", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", "", "e2e4", 0,
   {"LegalMove e2 e4", "Paint"}},
  {"Capture", "4k3/8/8/3p4/4P3/8/8/4K3 w - -", "", "e4d5", 0,
   {"LegalMove e4 d5", "Capture e4 d5 p", "Paint"}},
  {"EnPassantCapturesOnce", "4k3/3p4/8/4P3/8/8/8/4K3 b - -", "d7d5", "e5d6", 0,
   {"LegalMove e5 d6", "Capture e5 d6 p", "Paint"}},
  {"PromotionByCapture", "3rk3/4P3/8/8/8/8/8/4K3 w - -", "", "e7d8", 0,
   {"LegalMove e7 d8", "Capture e7 d8 r", "Promotion e7 d8", "Check e7 d8", "Paint"}},
  {"PromotionToKnightGivesCheck", "r7/5P2/4k3/8/8/8/8/4K3 w - -", "", "f7f8", 'n',
   {"LegalMove f7 f8", "Promotion f7 f8", "Check f7 f8", "Paint"}},
  {"CastlingRookGivesCheck", "5k2/8/8/8/8/8/8/4K2R w K -", "", "e1g1", 0,
   {"LegalMove e1 g1", "Castle e1 g1", "Check e1 g1", "Paint"}},
  {"CastlingMates", "5k2/4p1pP/8/7B/8/8/8/4K2R w K -", "", "e1g1", 0,
   {"LegalMove e1 g1", "Castle e1 g1", "Check e1 g1", "Mate e1 g1", "Paint"}},
  {"Mate", "7k/8/6KQ/8/8/8/8/8 w - -", "", "h6g7", 0,
   {"LegalMove h6 g7", "Check h6 g7", "Mate h6 g7", "Paint"}},
  {"PromotionMates", "6k1/4PR2/6K1/8/8/8/8/8 w - -", "", "e7e8", 0,
   {"LegalMove e7 e8", "Promotion e7 e8", "Check e7 e8", "Mate e7 e8", "Paint"}},
  {"StaleMate", "7k/8/6K1/5Q2/8/8/8/8 w - -", "", "f5f7", 0,
   {"LegalMove f5 f7", "StaleMate f5 f7", "Draw", "Paint"}},
  {"TwoKnightsCannotMate", "4k3/8/8/8/8/8/8/1N2K1N1 w - -", "", "b1c3", 0,
   {"LegalMove b1 c3", "NoMatingMaterial", "Draw", "Paint"}},
  {"BishopAndKnightCanMate", "4k3/8/8/8/8/8/8/1N2KB2 w - -", "", "b1c3", 0,
   {"LegalMove b1 c3", "Paint"}},
  {"CaptureToBareKings", "4k3/8/8/8/8/8/3r4/4K3 w - -", "", "e1d2", 0,
   {"LegalMove e1 d2", "Capture e1 d2 r", "NoMatingMaterial", "Draw", "Paint"}},
  {"ThirdOccurrence", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -",
   "g1f3 g8f6 f3g1 f6g8 g1f3 g8f6 f3g1", "f6g8", 0,
   {"LegalMove f6 g8", "Threefold", "Draw", "Paint"}},
};
// clang-format on

class MoveEvents : public ::testing::TestWithParam<EventCase> {};

TEST_P(MoveEvents, FireInTheirFixedOrder) {
  const EventCase& c = GetParam();
  RecordingGame game;
  SetUpFen(game, c.fen);
  ASSERT_TRUE(Play(game, c.before));
  // Handlers are attached after the opening moves and the log is emptied, so those moves leave no
  // trace. PromoteTo has to be set before the tested move, because the handler makes its choice
  // during that move.
  game.AssignAllEvents();
  game.PromoteTo = c.promoteTo;
  game.Log.clear();
  ASSERT_TRUE(Play(game, c.move));
  EXPECT_EQ(game.Events(), c.events);
}

INSTANTIATE_TEST_SUITE_P(Moves, MoveEvents, ::testing::ValuesIn(kEventCases), RowName());

TEST(MakeMove, UpdatesSideMoveNumberAndEnPassantAndRedrawsTheSquares) {
  RecordingGame game;
  game.Log.clear();
  ASSERT_TRUE(Play(game, "e2e4"));
  EXPECT_EQ(game.Log, (Lines{"DrawSquare e2", "Slide e2 e4", "DrawSquare e4", "DrawPiece e4 P", "Lines"}));
  EXPECT_EQ(game.EnPassant(), Square::E3);
  EXPECT_FALSE(game.WhiteToMove());
  // A full move is counted once Black has answered, so the number stays 1 here and rises to 2
  // after e7e5.
  EXPECT_EQ(game.CurrentMove(), 1);
  ASSERT_TRUE(Play(game, "e7e5"));
  EXPECT_EQ(game.EnPassant(), Square::E6);
  EXPECT_EQ(game.CurrentMove(), 2);
  // A move that is no double step clears the en passant square, which is thus good for one reply.
  ASSERT_TRUE(Play(game, "g1f3"));
  EXPECT_EQ(game.EnPassant(), Square::None);
}

TEST(MakeMove, EnPassantRemovesTheVictim) {
  RecordingGame game;
  SetUpFen(game, "4k3/3p4/8/4P3/8/8/8/4K3 b - -");
  ASSERT_TRUE(Play(game, "d7d5"));
  game.Log.clear();
  ASSERT_TRUE(Play(game, "e5d6"));
  EXPECT_EQ(game.PieceAt(Square::D5), ' ');
  EXPECT_EQ(game.PieceAt(Square::D6), 'P');
  // The victim stands on d5, neither the start nor the end square of the move, so it needs a
  // redraw of its own.
  EXPECT_NE(std::find(game.Log.begin(), game.Log.end(), "DrawSquare d5"), game.Log.end());
}

TEST(MakeMove, CastlingMovesTheRookAndEndsBothRightsOfThatSide) {
  RecordingGame game;
  SetUpFen(game, "r3k2r/8/8/8/8/8/8/R3K2R w KQkq -");
  ASSERT_TRUE(Play(game, "e1g1"));
  // The position text starts at a8 and runs rank by rank, so index 56 is a1; the rook has gone
  // from h1 to f1.
  EXPECT_EQ(game.Position().substr(56), "R    RK ");
  // The rights are bits: 1 and 2 for White's king and queen side, 4 and 8 for Black's. Castling
  // clears both bits of the mover, 15 - 3 = 12.
  EXPECT_EQ(game.CastlingAllowed().Bits(), 4 + 8);
  ASSERT_TRUE(Play(game, "e8c8"));
  EXPECT_EQ(game.Position().substr(0, 8), "  kr   r");
  EXPECT_EQ(game.CastlingAllowed().Bits(), 0);
}

struct RightsCase {
  const char* name;
  const char* fen;
  const char* moves;
  std::uint8_t rightsAfter;
};

// clang-format off
const RightsCase kRightsCases[] = {
  {"RookLeavingH8", "r3k2r/8/8/8/8/8/8/R3K2R b KQkq -", "h8h5", 1 + 2 + 8},
  {"RookLeavingA1", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq -", "a1a5", 1 + 4 + 8},
  {"KingLeavingE8", "r3k2r/8/8/8/8/8/8/R3K2R b KQkq -", "e8d8", 1 + 2},
  {"RookCapturedOnH8", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq -", "h1h8", 2 + 8},
  {"RookCapturedOnA1", "r3k2r/8/8/8/8/8/8/R3K2R b KQkq -", "a8a1", 1 + 4},
};
// clang-format on

class CastlingRights : public ::testing::TestWithParam<RightsCase> {};

// A right ends when its rook leaves the corner or is captured there, and one move can do both:
// h1h8 takes away White's 1 and Black's 4, so 15 - 5 = 10 = 2 + 8 remain.
TEST_P(CastlingRights, FollowTheCornersAndKings) {
  TChessGame game;
  SetUpFen(game, GetParam().fen);
  ASSERT_TRUE(Play(game, GetParam().moves));
  EXPECT_EQ(game.CastlingAllowed().Bits(), GetParam().rightsAfter);
}

INSTANTIATE_TEST_SUITE_P(Moves, CastlingRights, ::testing::ValuesIn(kRightsCases), RowName());

// A rook that reaches the corner where another rook was captured may not castle.
TEST(MakeMove, NoCastlingWithARookThatReplacedACapturedOne) {
  TChessGame game;
  SetUpFen(game, "4k3/8/2b5/7R/8/8/8/4K2R b K -");
  // The last king move hands the turn to White. With f1 and g1 empty, no check and a rook on h1,
  // the lost right is what forbids castling.
  ASSERT_TRUE(Play(game, "c6h1 h5h1 e8d8"));
  EXPECT_EQ(game.PieceAt(Square::H1), 'R');
  EXPECT_FALSE(game.CastlingAllowed().Contains(CanStillCastle::WhiteKingSide));
  EXPECT_FALSE(game.IsLegalMove(Square::E1, Square::G1));
}

TEST(MakeMove, PromotionTakesTheChosenPieceInTheMoversColour) {
  RecordingGame game;
  SetUpFen(game, "8/4P3/8/8/8/k7/3p4/7K w - -");
  game.AssignAllEvents();
  ASSERT_TRUE(Play(game, "e7e8"));
  EXPECT_EQ(game.PieceAt(Square::E8), 'Q');
  game.PromoteTo = 'N';
  ASSERT_TRUE(Play(game, "d2d1"));
  // The handler chose an upper-case 'N', but the piece on the board takes the mover's colour and
  // becomes a black 'n'; PromotionPiece keeps the letter as chosen.
  EXPECT_EQ(game.PieceAt(Square::D1), 'n');
  EXPECT_EQ(game.PromotionPiece(), 'N') << "the choice is kept for later promotions";
  game.PromoteTo = '\0';
  game.OnPromotion = [](TObject*, Square, Square, char& piece) { piece = '\0'; };
  SetUpFen(game, "8/4P3/8/8/k7/8/8/7K w - -");
  ASSERT_TRUE(Play(game, "e7e8"));
  EXPECT_EQ(game.PieceAt(Square::E8), 'Q') << "a character that is no letter gives a queen";
  EXPECT_EQ(game.Position().size(), 64u);
}

TEST(MakeMove, APromotionPieceGivenWithTheMoveReachesTheHandlerForThatMoveOnly) {
  TChessGame game;
  SetUpFen(game, "8/4P3/8/8/8/k7/3p4/7K w - -");
  char offered = ' ';
  game.OnPromotion = [&](TObject*, Square, Square, char& piece) { offered = piece; };
  ASSERT_TRUE(game.MakeMove(Square::E7, Square::E8, 'n'));
  EXPECT_EQ(offered, 'n');
  EXPECT_EQ(game.PieceAt(Square::E8), 'N');
  // The piece passed with the move is offered to the handler but not stored, so PromotionPiece
  // still holds 'q'. Below, even the handler's own 'r' is not kept, because a piece came with that
  // move.
  EXPECT_EQ(game.PromotionPiece(), 'q');
  game.OnPromotion = [](TObject*, Square, Square, char& piece) { piece = 'r'; };
  ASSERT_TRUE(game.PlayerMove(Square::D2, Square::D1, 'b'));
  EXPECT_EQ(game.PieceAt(Square::D1), 'r') << "the handler still has the last word";
  EXPECT_EQ(game.PromotionPiece(), 'q');
}

TEST(MakeMove, RefusedMoveChangesNothingButTheGameOverFlag) {
  RecordingGame game;
  SetUpFen(game, "7k/8/6KQ/8/8/8/8/8 w - -");
  game.AssignAllEvents();
  ASSERT_TRUE(Play(game, "h6g7"));
  ASSERT_TRUE(game.GameOver());
  const std::string position = game.Position();
  std::vector<std::string> moves;
  game.GetMoveList(moves);
  game.Log.clear();
  // Black is mated, so the king step is refused without an event or a redraw, yet the call resets
  // GameOver. The flag can therefore be false while the board still shows a mate.
  EXPECT_FALSE(game.MakeMove(Square::H8, Square::H7));
  EXPECT_TRUE(game.Log.empty());
  EXPECT_FALSE(game.GameOver());
  EXPECT_EQ(game.Position(), position);
  EXPECT_FALSE(game.WhiteToMove());
  std::vector<std::string> movesAfter;
  game.GetMoveList(movesAfter);
  EXPECT_EQ(movesAfter, moves);
}

TEST(MakeMove, GameOverIsSetOnlyWhenTheEndIsHandled) {
  RecordingGame game;
  // OnMate stays unassigned, so the mate on g7 does not set GameOver. An empty OnDraw body is
  // enough in the second half, since what counts is that a handler is there; it also outlasts the
  // new position set up after it.
  game.OnCheck = [&](TObject*, Square, Square) { game.Log.push_back("Check"); };
  SetUpFen(game, "7k/8/6KQ/8/8/8/8/8 w - -");
  ASSERT_TRUE(Play(game, "h6g7"));
  EXPECT_FALSE(game.GameOver()) << "mate without an OnMate handler";
  game.OnDraw = [](TObject*) {};
  SetUpFen(game, "7k/8/6K1/5Q2/8/8/8/8 w - -");
  ASSERT_TRUE(Play(game, "f5f7"));
  EXPECT_TRUE(game.GameOver()) << "stalemate with an OnDraw handler";
}

TEST(PlayerMove, StopsThinkingAroundTheMove) {
  RecordingGame game;
  game.Log.clear();
  EXPECT_TRUE(game.PlayerMove(Square::E2, Square::E4));
  EXPECT_EQ(game.Log.front(), "Stop");
  EXPECT_EQ(game.Log.back(), "Start");
  game.Log.clear();
  // The pawn has already left e2, so this call is refused, and still Stop is followed by Start: a
  // refused move must not leave the thinking stopped.
  EXPECT_FALSE(game.PlayerMove(Square::E2, Square::E4));
  EXPECT_EQ(game.Log, (Lines{"Stop", "Start"}));
}

}  // namespace
