// The engine board: generation order, promotions, castling and en passant rules, exact
// undo, the attack test, the copy of a position (and what it drops), and the evaluation
// figures.

#include <algorithm>

#include "Support.h"
#include "Tables.h"

namespace engine::testing {
namespace {

using engine::testing::PrintTo;

std::vector<std::string> GeneratedTexts(TEngine& engine) {
  engine.GenerateMoves();
  std::vector<std::string> texts;
  for (const MoveEntry& entry : engine.PlyMoves()) texts.push_back(MoveText(entry.move));
  return texts;
}

std::vector<std::string> LegalTexts(TEngine& engine) {
  Move moves[TEngine::kMaxMovesPerPosition];
  const int count = engine.LegalMoves(moves);
  std::vector<std::string> texts;
  for (int i = 0; i < count; ++i) texts.push_back(MoveText(moves[i]));
  return texts;
}

bool Contains(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST(Generation, InitialPositionGivesTwentyTwoEntriesInBoardOrderAndRefusesBothCastlings) {
  auto engine = EngineAt("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
  const std::vector<std::string> expected = {"a2a3", "a2a4", "b2b3", "b2b4", "c2c3", "c2c4", "d2d3", "d2d4",
                                             "e2e3", "e2e4", "f2f3", "f2f4", "g2g3", "g2g4", "h2h3", "h2h4",
                                             "b1a3", "b1c3", "g1f3", "g1h3", "e1g1", "e1c1"};
  EXPECT_EQ(GeneratedTexts(*engine), expected);
  const std::vector<std::string> legal(expected.begin(), expected.begin() + 20);
  EXPECT_EQ(LegalTexts(*engine), legal);
}

TEST(Generation, PromotionsComeFourAtATimeKnightFirstWithTheirScores) {
  // White pawn on b7, a8 and b8 empty, black rook on c8.
  auto engine = EngineAt("2r4k/1P6/8/8/8/8/8/K7 w - - 0 1");
  engine->GenerateMoves();
  std::vector<std::string> texts;
  std::vector<int> scores;
  for (const MoveEntry& entry : engine->PlyMoves()) {
    if (entry.move.From() != 9) continue;
    texts.push_back(MoveText(entry.move));
    scores.push_back(entry.score);
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"b7c8n", "b7c8b", "b7c8r", "b7c8q", "b7b8n", "b7b8b", "b7b8r",
                                             "b7b8q"}));
  // A capture that promotes is ordered by its promotion piece, not by its victim.
  EXPECT_EQ(scores,
            (std::vector<int>{1000010, 1000020, 1000030, 1000040, 1000010, 1000020, 1000030, 1000040}));
  EXPECT_EQ(engine->PlyMoves()[0].move.Flags(), Capture | PawnMove | Promotion);
  EXPECT_EQ(engine->PlyMoves()[4].move.Flags(), PawnMove | Promotion);
}

TEST(Generation, CapturesScoreVictimFirstAndEnPassantAboveAQueen) {
  // White: pawn e4 may take the queen on d5 or the pawn on f5, knight c3 the queen, pawn e5
  // the f-pawn en passant (victim counted as Empty, so above any queen capture).
  auto engine = EngineAt("4k3/8/8/3qPp2/4P3/2N5/8/4K3 w - f6 0 1");
  engine->GenerateCaptures();
  std::vector<std::pair<std::string, int>> entries;
  for (const MoveEntry& entry : engine->PlyMoves()) entries.emplace_back(MoveText(entry.move), entry.score);
  const std::vector<std::pair<std::string, int>> expected = {
      {"e4d5", 1000040}, {"e4f5", 1000000}, {"c3d5", 1000039}, {"e5f6", 1000060}};
  EXPECT_EQ(entries, expected);
}

TEST(Generation, APawnOnItsLastRankHasNoMoveAndAttacksNothing) {
  auto engine = EngineAt("P6k/8/8/8/8/8/8/K6p w - - 0 1");
  for (const std::string& text : GeneratedTexts(*engine)) EXPECT_NE(text.substr(0, 2), "a8");
  EXPECT_FALSE(engine->SquareAttacked(1, White));
  EXPECT_FALSE(engine->SquareAttacked(62, Black));
}

// ---- Castling --------------------------------------------------------------------------------

struct CastlingCase {
  const char* name;
  const char* fen;
  const char* castling;
  bool legal;
};

class Castling : public ::testing::TestWithParam<CastlingCase> {};

TEST_P(Castling, IsAllowedOnlyThroughSafeEmptySquares) {
  const CastlingCase& c = GetParam();
  auto engine = EngineAt(c.fen);
  ASSERT_TRUE(Contains(GeneratedTexts(*engine), c.castling)) << "castling is generated on the rights alone";
  EXPECT_EQ(Contains(LegalTexts(*engine), c.castling), c.legal);
}

const CastlingCase kCastlingCases[] = {
    {"WhiteShortFree", "4k3/8/8/8/8/8/8/4K2R w K - 0 1", "e1g1", true},
    {"WhiteLongFree", "4k3/8/8/8/8/8/8/R3K3 w Q - 0 1", "e1c1", true},
    {"BlackShortFree", "4k2r/8/8/8/8/8/8/4K3 b k - 0 1", "e8g8", true},
    {"BlackLongFree", "r3k3/8/8/8/8/8/8/4K3 b q - 0 1", "e8c8", true},
    {"RefusedInCheck", "4k3/8/8/8/8/8/8/r3K2R w K - 0 1", "e1g1", false},
    {"RefusedThroughAttackedF1", "4k3/8/8/8/8/8/8/4K2R w K - 0 1", "e1g1", true},
    {"RefusedThroughAttackedF1ByRook", "4kr2/8/8/8/8/8/8/4K2R w K - 0 1", "e1g1", false},
    {"RefusedOntoAttackedG1", "4k1r1/8/8/8/8/8/8/4K2R w K - 0 1", "e1g1", false},
    {"RefusedThroughAttackedD1", "3rk3/8/8/8/8/8/8/R3K3 w Q - 0 1", "e1c1", false},
    {"RefusedOntoAttackedC1", "2r1k3/8/8/8/8/8/8/R3K3 w Q - 0 1", "e1c1", false},
    {"RefusedWithB1Occupied", "4k3/8/8/8/8/8/8/RN2K3 w Q - 0 1", "e1c1", false},
    {"AllowedWithB1Attacked", "1r2k3/8/8/8/8/8/8/R3K3 w Q - 0 1", "e1c1", true},
    {"BlackRefusedThroughAttackedF8", "4k2r/8/8/8/8/8/8/4KR2 b k - 0 1", "e8g8", false},
    {"BlackRefusedWithB8Occupied", "rn2k3/8/8/8/8/8/8/4K3 b q - 0 1", "e8c8", false},
    {"BlackAllowedWithB8Attacked", "r3k3/8/8/8/8/8/8/1R2K3 b q - 0 1", "e8c8", true},
};
INSTANTIATE_TEST_SUITE_P(Rules, Castling, ::testing::ValuesIn(kCastlingCases), RowName());

// ---- Rights lost ---------------------------------------------------------------------------

struct RightsCase {
  const char* name;
  const char* fen;
  const char* move;
  int rightsAfter;
};

class CastleRights : public ::testing::TestWithParam<RightsCase> {};

TEST_P(CastleRights, LoseExactlyThoseOfTheMovedOrCapturedPiece) {
  const RightsCase& c = GetParam();
  auto engine = EngineAt(c.fen);
  Move moves[TEngine::kMaxMovesPerPosition];
  const int count = engine->LegalMoves(moves);
  const Move* found = std::find_if(moves, moves + count, [&](Move m) { return MoveText(m) == c.move; });
  ASSERT_NE(found, moves + count);
  ASSERT_TRUE(engine->DoMove(*found));
  EXPECT_EQ(engine->CastleRights(), c.rightsAfter);
}

constexpr const char* kAllRooks = "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1";
constexpr const char* kRookTrade = "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1";
const RightsCase kRightsCases[] = {
    {"WhiteKingMove", kAllRooks, "e1e2", 12},
    {"WhiteShortCastling", kAllRooks, "e1g1", 12},
    {"WhiteKingRookMove", kAllRooks, "h1h2", 14},
    {"WhiteQueenRookMove", kAllRooks, "a1a2", 13},
    {"CaptureOnH8", kRookTrade, "h1h8", 10},  // White loses h1's right, Black h8's
    {"CaptureOnA8", kRookTrade, "a1a8", 5},
    {"BlackKingMove", "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "e8d8", 3},
    {"QuietMoveKeepsAll", "r3k2r/8/8/8/8/8/7P/R3K2R w KQkq - 0 1", "h2h3", 15},
};
INSTANTIATE_TEST_SUITE_P(Rules, CastleRights, ::testing::ValuesIn(kRightsCases), RowName());

// ---- En passant ----------------------------------------------------------------------------

TEST(EnPassant, RemovesThePawnBehindTheTargetAndUndoPutsItBack) {
  auto engine = EngineAt("4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1");
  const Move capture = Move::Make(28, 19, 0, Capture | EnPassantCapture | PawnMove);  // e5xd6
  ASSERT_TRUE(engine->DoMove(capture));
  EXPECT_EQ(engine->PieceAt(19), Pawn);
  EXPECT_EQ(engine->ColorAt(19), White);
  EXPECT_EQ(engine->ColorAt(27), Empty);  // d5 emptied
  EXPECT_EQ(engine->PieceAt(27), Empty);
  engine->UndoMove();
  EXPECT_EQ(engine->ColorAt(27), Black);
  EXPECT_EQ(engine->PieceAt(27), Pawn);
  EXPECT_EQ(engine->ColorAt(19), Empty);
}

TEST(EnPassant, ACaptureThatExposesTheKingIsRefused) {
  auto engine = EngineAt("8/8/8/KPp4r/8/8/8/6k1 w - c6 0 1");
  ASSERT_TRUE(Contains(GeneratedTexts(*engine), "b5c6"));
  EXPECT_FALSE(Contains(LegalTexts(*engine), "b5c6"));
}

// ---- Exact undo -----------------------------------------------------------------------------

struct Snapshot {
  int color[kBoardSize];
  int piece[kBoardSize];
  int side, otherSide, castle, epSquare, fifty, ply;
  bool operator==(const Snapshot&) const = default;
};

Snapshot Take(const TEngine& engine) {
  Snapshot s{};
  for (int i = 0; i < kBoardSize; ++i) {
    s.color[i] = engine.ColorAt(i);
    s.piece[i] = engine.PieceAt(i);
  }
  s.side = engine.SideToMove();
  s.otherSide = engine.OtherSideToMove();
  s.castle = engine.CastleRights();
  s.epSquare = engine.EnPassantIndex();
  s.fifty = engine.FiftyCount();
  s.ply = engine.CurrentPly();
  return s;
}

// Walks every move two plies deep and checks that each DoMove, accepted or refused, leaves
// after its UndoMove (or at once, when refused) exactly the board it started from.
void ExpectExactUndo(TEngine& engine, int depth) {
  const Snapshot before = Take(engine);
  engine.GenerateMoves();
  const std::vector<MoveEntry> entries(engine.PlyMoves().begin(), engine.PlyMoves().end());
  for (const MoveEntry& entry : entries) {
    if (engine.DoMove(entry.move)) {
      ASSERT_TRUE(engine.Consistent()) << "after " << MoveText(entry.move);
      if (depth > 1) ExpectExactUndo(engine, depth - 1);
      engine.UndoMove();
    }
    ASSERT_EQ(Take(engine), before) << "after " << MoveText(entry.move);
  }
}

class ExactUndo : public ::testing::TestWithParam<NamedPosition> {};
TEST_P(ExactUndo, RestoresEveryFieldAfterEveryMove) {
  auto engine = EngineAt(GetParam().fen);
  ExpectExactUndo(*engine, 2);
}
INSTANTIATE_TEST_SUITE_P(
    Positions, ExactUndo,
    ::testing::Values(
        NamedPosition{"Kiwipete", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1"},
        NamedPosition{"Promotions", "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1"},
        NamedPosition{"EnPassantBlack", "4k3/8/8/8/3pP3/8/8/4K3 b - e3 0 1"}),
    RowName());

// ---- Attacks and check ------------------------------------------------------------------------

TEST(Check, ASideWithoutAKingIsNeverInCheck) {
  auto engine = EngineAt("8/8/8/8/8/8/8/Q3K3 w - - 0 1");
  EXPECT_FALSE(engine->SideInCheck(Black));
  EXPECT_FALSE(engine->SideInCheck(White));
}

TEST(Check, SlidersAreBlockedAndPawnsAttackDiagonallyForward) {
  auto engine = EngineAt("4k3/8/8/8/1r2P3/8/3p4/4K3 w - - 0 1");
  EXPECT_TRUE(engine->SideInCheck(White));          // the d2 pawn attacks e1
  EXPECT_TRUE(engine->SquareAttacked(34, Black));   // c4, next to the rook on b4
  EXPECT_FALSE(engine->SquareAttacked(37, Black));  // f4, behind the e4 pawn
  EXPECT_TRUE(engine->SquareAttacked(27, White));   // d5 by the e4 pawn
  EXPECT_FALSE(engine->SquareAttacked(28, White));  // e5 is ahead of it, not attacked
}

// ---- Copying a position in ----------------------------------------------------------------------

TEST(CopyPosition, DropsCastlingRightsWhoseKingOrRookIsAway) {
  auto engine = EngineAt("r3k3/8/8/8/8/8/8/4K1R1 w KQkq - 0 1");
  EXPECT_EQ(engine->CastleRights(), kBlackQueenSide);
  for (const std::string& text : GeneratedTexts(*engine)) EXPECT_NE(text, "e1g1");
}

struct EnPassantCopyCase {
  const char* name;
  const char* fen;
  int expected;
};
class EnPassantCopy : public ::testing::TestWithParam<EnPassantCopyCase> {};
TEST_P(EnPassantCopy, KeepsOnlyASquareADoubleStepCanHaveLeft) {
  EXPECT_EQ(EngineAt(GetParam().fen)->EnPassantIndex(), GetParam().expected);
}
const EnPassantCopyCase kEnPassantCopyCases[] = {
    {"AfterBlackDoubleStep", "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", 19},
    {"AfterWhiteDoubleStep", "4k3/8/8/8/3pP3/8/8/4K3 b - e3 0 1", 44},
    {"NoPawnBeyond", "4k3/8/8/4P3/8/8/8/4K3 w - d6 0 1", -1},
    {"TargetOccupied", "4k3/8/3n4/3pP3/8/8/8/4K3 w - d6 0 1", -1},
    {"WrongRankForSide", "4k3/8/8/3pP3/8/8/8/4K3 b - d6 0 1", -1},
};
INSTANTIATE_TEST_SUITE_P(Input, EnPassantCopy, ::testing::ValuesIn(kEnPassantCopyCases), RowName());

TEST(CopyPosition, ReadsLettersByCharacterRangeAndTreatsStrayLettersAsEmpty) {
  rules::Setup setup = SetupOf("4k3/8/8/8/8/8/8/4K3 w - - 0 1");
  setup.Position.Board[1] = 'C';  // a white-range letter that names no piece
  setup.Position.Board[2] = 'n';
  auto engine = NewEngine();
  engine->CopyPosition(setup);
  EXPECT_EQ(engine->ColorAt(0), Empty);
  EXPECT_EQ(engine->PieceAt(0), Empty);
  EXPECT_EQ(engine->ColorAt(1), Black);
  EXPECT_EQ(engine->PieceAt(1), Knight);
}

// ---- Evaluation -------------------------------------------------------------------------------

struct EvalCase {
  const char* name;
  const char* fen;
  int score;  // from the side to move's view
};
class Evaluation : public ::testing::TestWithParam<EvalCase> {};
TEST_P(Evaluation, GivesTheFigureOfItsTerms) {
  auto engine = EngineAt(GetParam().fen);
  engine->BuildPieceSquareValues();
  EXPECT_EQ(engine->Evaluate(), GetParam().score);
}

// Kings without material behind them use the end tables; terms are isolated by placing lone
// pieces so that each figure below is the sum of the named terms.
const EvalCase kEvalCases[] = {
    {"InitialWhite", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 0},
    {"InitialBlack", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b KQkq - 0 1", 0},
    // Lone white e4 pawn: 108 + 216 passed - 20 isolated - 10 open file. Kings on e1/e8 in the
    // end tables cancel (-5 each).
    {"PassedIsolatedPawn", "4k3/8/8/8/4P3/8/8/4K3 w - - 0 1", 294},
    {"PassedIsolatedPawnBlackToMove", "4k3/8/8/8/4P3/8/8/4K3 b - - 0 1", -294},
    // Two white c-pawns (c3 103, c2 100) facing black b5 (104) and d5 (108): each white pawn
    // is doubled (-5) and isolated on a file without black pawns (-30); each black pawn is
    // isolated on a file without white pawns (-30); none is passed.
    {"DoubledPawns", "4k3/8/8/1p1p4/8/2P5/2P5/4K3 w - - 0 1",
     (103 - 5 - 30) + (100 - 5 - 30) - ((104 - 30) + (108 - 30))},
    // White rook on an open file: 500 + 10 + 5; the black rook's file has a white pawn... none:
    // both open. A white pawn on h2 (passed, isolated, open) decides the difference.
    {"RooksOnOpenFiles", "r3k3/8/8/8/8/8/7P/R3K3 w - - 0 1", 100 + 200 - 30},
};
INSTANTIATE_TEST_SUITE_P(Figures, Evaluation, ::testing::ValuesIn(kEvalCases), RowName());

TEST(Evaluation, KingOnTheWingEarnsTheShieldAgainstEnoughMaterial) {
  // Black has queen, rook and knight (1700 > 1400). Moving White's king from e1 to g1 changes
  // its table value from 0 to 10 and the g2 pawn's from 100 to 120; the pawn is passed, which
  // doubles its whole value, shield included: 10 + 20 + 2 x 20.
  auto kingOnG1 = EngineAt("r3k3/8/8/8/8/2n5/6P1/3q2K1 w - - 0 1");
  auto kingOnE1 = EngineAt("r3k3/8/8/8/8/2n5/6P1/3qK3 w - - 0 1");
  kingOnG1->BuildPieceSquareValues();
  kingOnE1->BuildPieceSquareValues();
  EXPECT_EQ(kingOnG1->Evaluate() - kingOnE1->Evaluate(), 10 + 20 + 2 * 20);
}

TEST(Evaluation, MirroredPositionScoresTheSame) {
  auto original = EngineAt("r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP3PPP/R2QKB1R w KQ - 0 8");
  auto mirrored = EngineAt("r2qkb1r/pp3ppp/2n1pn2/2pp4/3P4/2N1PN2/PP2BPPP/R1BQ1RK1 b kq - 0 8");
  original->BuildPieceSquareValues();
  mirrored->BuildPieceSquareValues();
  EXPECT_EQ(original->Evaluate(), mirrored->Evaluate());
}

TEST(Evaluation, AgainstLittleMaterialTheKingUsesTheEndTableWithoutShield) {
  // Black has rook and bishop (800): White's king on g1 reads KingEndTable (-5), g2 pawn no shield.
  auto engine = EngineAt("4k3/8/8/8/8/8/6P1/2rb2K1 w - - 0 1");
  engine->BuildPieceSquareValues();
  auto kingOnE1 = EngineAt("4k3/8/8/8/8/8/6P1/2rbK3 w - - 0 1");
  kingOnE1->BuildPieceSquareValues();
  EXPECT_EQ(engine->Evaluate() - kingOnE1->Evaluate(), 0);  // g1 and e1 both -5, no shield
}

// The pawn structure's share is kept from one evaluation to the next; what is kept must be
// what a fresh evaluation gives.
TEST(Evaluation, ARebuiltEngineForgetsTheShareScoredWithTheOldValues) {
  // The same pawns; the king's move to g1 adds its shield to the passed g2 pawn's value.
  auto engine = EngineAt("r3k3/8/8/8/8/2n5/6P1/3qK3 w - - 0 1");
  engine->BuildPieceSquareValues();
  engine->Evaluate();
  engine->CopyPosition(SetupOf("r3k3/8/8/8/8/2n5/6P1/3q2K1 w - - 0 1"));
  engine->BuildPieceSquareValues();
  auto fresh = EngineAt("r3k3/8/8/8/8/2n5/6P1/3q2K1 w - - 0 1");
  fresh->BuildPieceSquareValues();
  EXPECT_EQ(engine->Evaluate(), fresh->Evaluate());
}

// One engine evaluates every position two plies deep, keeping the shares of all the pawn
// structures it meets; another reaches each position anew with nothing kept.
void ExpectKeptSharesAreExact(TEngine& walker, TEngine& reference, const rules::Setup& root,
                              std::vector<Move>& line) {
  reference.CopyPosition(root);
  reference.BuildPieceSquareValues();  // the same values as the walker's, nothing kept
  for (const Move move : line) ASSERT_TRUE(reference.DoMove(move));
  ASSERT_EQ(walker.Evaluate(), reference.Evaluate()) << "after " << line.size() << " plies";
  if (line.size() == 2) return;
  walker.GenerateMoves();
  const std::vector<MoveEntry> entries(walker.PlyMoves().begin(), walker.PlyMoves().end());
  for (const MoveEntry& entry : entries) {
    if (!walker.DoMove(entry.move)) continue;
    line.push_back(entry.move);
    ExpectKeptSharesAreExact(walker, reference, root, line);
    line.pop_back();
    walker.UndoMove();
  }
}

class KeptPawnShares : public ::testing::TestWithParam<NamedPosition> {};
TEST_P(KeptPawnShares, AreThoseOfAFreshEvaluation) {
  const rules::Setup root = SetupOf(GetParam().fen);
  auto walker = NewEngine();
  walker->CopyPosition(root);
  walker->BuildPieceSquareValues();
  auto reference = NewEngine();
  std::vector<Move> line;
  ExpectKeptSharesAreExact(*walker, *reference, root, line);
}
INSTANTIATE_TEST_SUITE_P(
    Positions, KeptPawnShares,
    ::testing::Values(
        NamedPosition{"Kiwipete", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1"},
        NamedPosition{"Promotions", "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1"},
        NamedPosition{"PawnRace", "8/1p1p2pp/p1p5/8/3P4/2P2P1k/PP4P1/4K3 w - - 0 1"}),
    RowName());

}  // namespace
}  // namespace engine::testing
