// Moves in algebraic notation: what is written for each kind of move (disambiguation,
// captures, promotions, castling, check and mate), and what is read back, leniently.

#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "Fen.h"
#include "RowName.h"
#include "San.h"

namespace {

// A bad FEN is only recorded as a failure, because a fatal assertion cannot be used in a function
// that returns a value.
rules::Position At(const char* text) {
  const fen::ReadResult read = fen::Read(text);
  EXPECT_TRUE(read.Ok) << text << ": " << read.Error.Text();
  return read.Setup.Position;
}

// Needs at least four characters, two for each square. A fifth is the promotion letter, stored in
// upper case, so "e7d8q" gives 'Q'; without one the promotion is 0.
rules::Move MoveOf(std::string_view coordinates) {
  const char promotion = coordinates.size() > 4 ? rules::UpperLetter(coordinates[4]) : 0;
  return {Sq(coordinates.substr(0, 2)), Sq(coordinates.substr(2, 2)), promotion};
}

struct SanCase {
  const char* name;
  const char* fen;
  const char* move;  // coordinates, with the promotion letter
  const char* san;
};

// clang-format off
const SanCase kSanCases[] = {
  {"PawnStep", "4k3/8/8/8/8/8/4P3/4K3 w - - 0 1", "e2e4", "e4"},
  {"PawnCaptureNamesItsFile", "4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1", "e4d5", "exd5"},
  {"EnPassantIsAPawnCapture", "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "e5d6", "exd6"},
  {"KnightAlone", "4k3/8/8/8/8/8/8/4K1N1 w - - 0 1", "g1f3", "Nf3"},
  {"KnightsOnTwoFilesGiveTheFile", "4k3/8/8/8/8/5N2/8/1N2K3 w - - 0 1", "b1d2", "Nbd2"},
  {"RooksOnOneFileGiveTheRank", "4k3/8/8/R7/8/8/8/R3K3 w - - 0 1", "a1a3", "R1a3"},
  {"ThreeQueensNeedTheSquare", "8/8/1k6/8/4Q2Q/8/8/K6Q w - - 0 1", "h4e1", "Qh4e1"},
  {"PinnedRivalNeedsNoDisambiguation", "4k3/4r3/8/8/8/8/4N3/1N2K3 w - - 0 1", "b1c3", "Nc3"},
  {"PieceCapture", "4k3/8/8/8/8/5p2/8/4K1N1 w - - 0 1", "g1f3", "Nxf3"},
  {"Check", "4k3/8/8/8/8/8/8/R3K3 w - - 0 1", "a1a8", "Ra8+"},
  {"Mate", "6k1/5ppp/8/8/8/8/8/R3K3 w - - 0 1", "a1a8", "Ra8#"},
  {"PromotionWithCaptureAndCheck", "3rk3/4P3/8/8/8/8/8/4K3 w - - 0 1", "e7d8q", "exd8=Q+"},
  {"UnderPromotionToKnight", "8/4P3/8/8/8/8/k7/4K3 w - - 0 1", "e7e8n", "e8=N"},
  {"BlackUnderPromotionChecks", "8/8/8/8/8/8/5p2/3K2k1 b - - 0 1", "f2f1r", "f1=R+"},
  {"CastleKingSide", "4k3/8/8/8/8/8/8/4K2R w K - 0 1", "e1g1", "O-O"},
  {"CastleQueenSide", "r3k3/8/8/8/8/8/8/4K3 b q - 0 1", "e8c8", "O-O-O"},
  {"CastleGivesCheckWithTheRook", "5k2/8/8/8/8/8/8/4K2R w K - 0 1", "e1g1", "O-O+"},
  {"CastleMates", "6R1/8/8/8/8/5N2/8/R3K2k w Q - 0 1", "e1c1", "O-O-O#"},
  {"DiscoveredCheck", "4k3/8/8/8/8/8/4N3/4R1K1 w - - 0 1", "e2c3", "Nc3+"},
  {"EnPassantGivesCheck", "8/8/8/2k5/3Pp3/8/2K5/8 b - d3 0 1", "e4d3", "exd3+"},
};
// clang-format on

class SanWriting : public ::testing::TestWithParam<SanCase> {};

// Each row is checked both ways: the move must give exactly this text, and the text must lead back
// to the same move.
TEST_P(SanWriting, WritesTheMoveAndReadsItBack) {
  const SanCase& c = GetParam();
  const rules::Position position = At(c.fen);
  const rules::Move move = MoveOf(c.move);
  // Stops at a row whose own move is illegal, so that a mistake in the table is not taken for one
  // in the notation.
  ASSERT_TRUE(rules::IsLegal(position, move.From, move.To)) << c.move;
  // Only rivals that can legally reach the square call for disambiguation: the knight on e2 is
  // pinned by the rook on e7, so b1c3 is plain "Nc3". With queens on e4, h4 and h1 all reaching
  // e1, the one on h4 shares its rank with one and its file with the other, so neither alone is
  // enough and the whole square is written.
  EXPECT_EQ(san::Write(position, move), c.san);

  rules::Move read;
  ASSERT_EQ(san::Read(position, c.san, read), san::Reading::Legal);
  // Castling is held as the king's own two-square move, so "O-O" must read back as e1g1.
  EXPECT_EQ(read, (rules::Move{move.From, move.To, move.Promotion}));
}

// RowName supplies the test names, which GoogleTest requires to be unique within the suite.
INSTANTIATE_TEST_SUITE_P(Cases, SanWriting, ::testing::ValuesIn(kSanCases), RowName{});

// Illegal means the text has the form of a move but no piece can make it, Ambiguous that more than
// one piece can, and Unreadable that it is no move text at all. The move is left empty for these
// three.
struct ReadingCase {
  const char* name;
  const char* fen;
  const char* text;
  san::Reading reading;
  const char* move;  // when legal
};

constexpr const char* kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
// Nothing stands between kings and rooks and all rights are held, so both castlings are legal and
// only the text decides between them.
constexpr const char* kBothCastle = "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1";
// The pawn on e7 can promote straight ahead on e8 or by taking the rook on d8, so the same
// position serves both "e8" and "exd8" forms.
constexpr const char* kPromotion = "3r3k/4P3/8/8/8/8/8/4K3 w - - 0 1";
using enum san::Reading;

// clang-format off
const ReadingCase kReadingCases[] = {
  {"LongForm", kStart, "e2e4", Legal, "e2e4"},
  {"LongFormWithDash", kStart, "Ng1-f3", Legal, "g1f3"},
  {"LongFormWithPieceNoDash", kStart, "Ng1f3", Legal, "g1f3"},
  {"LongFormOfAPieceWithoutItsLetter", kStart, "g1f3", Legal, "g1f3"},
  {"LongFormFromAnEmptySquare", kStart, "e3e4", Illegal, ""},
  {"LongFormPromotionInLowerCase", kPromotion, "e7e8q", Legal, "e7e8q"},
  {"PromotionWithoutEqualsSign", kPromotion, "exd8N", Legal, "e7d8n"},
  {"PromotionInLowerCaseAfterEquals", kPromotion, "e8=r", Legal, "e7e8r"},
  {"PromotionLeftOutIsAQueen", kPromotion, "e8", Legal, "e7e8q"},
  {"AnnotationSuffixes", kStart, "Nf3!?", Legal, "g1f3"},
  {"CheckAndMarkTogether", kStart, "e4+!!", Legal, "e2e4"},
  {"CastlingWithZeros", kBothCastle, "0-0", Legal, "e1g1"},
  {"QueenSideCastlingWithZeros", kBothCastle, "0-0-0", Legal, "e1c1"},
  {"CastlingAsAKingMove", kBothCastle, "Kg1", Legal, "e1g1"},
  {"EnPassantMark", "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "exd6e.p.", Legal, "e5d6"},
  {"PieceLetterInLowerCase", kStart, "nf3", Legal, "g1f3"},
  {"LowerCaseBIsAPawnFile", "4k3/8/8/8/8/2p5/1P6/4K3 w - - 0 1", "bxc3", Legal, "b2c3"},
  {"OverDisambiguated", kStart, "Ngf3", Legal, "g1f3"},
  {"Ambiguous", "4k3/8/8/8/8/5N2/8/1N2K3 w - - 0 1", "Nd2", Ambiguous, ""},
  {"NoSuchPiece", kStart, "Qh5", Illegal, ""},
  {"PromotionOnAnOrdinaryMove", kStart, "e4=Q", Illegal, ""},
  {"PromotionToAKing", kPromotion, "e8=K", Unreadable, ""},
  {"CastlingWithoutTheRight", "r3k2r/8/8/8/8/8/8/R3K2R w - - 0 1", "O-O", Illegal, ""},
  {"CastlingOfTheOtherSide", kBothCastle, "O-O-O-O", Unreadable, ""},
  {"NullMove", kStart, "--", Unreadable, ""},
  {"Gibberish", kStart, "Zz9", Unreadable, ""},
  {"OffTheBoard", kStart, "e9", Unreadable, ""},
};
// clang-format on

class SanReading : public ::testing::TestWithParam<ReadingCase> {};

// Leniency has limits: "nf3" is taken as a knight move, but "bxc3" stays a pawn capture because b
// is also a file. "e4=Q" is well formed and so Illegal, while "e8=K" names an impossible promotion
// and is Unreadable.
TEST_P(SanReading, ReadsWhatOtherProgramsWrite) {
  const ReadingCase& c = GetParam();
  rules::Move move;
  ASSERT_EQ(san::Read(At(c.fen), c.text, move), c.reading);
  // The other rows have an empty move, on which MoveOf would throw when it takes the second square
  // from position 2.
  if (c.reading == Legal) {
    EXPECT_EQ(move, MoveOf(c.move));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, SanReading, ::testing::ValuesIn(kReadingCases), RowName{});

}  // namespace
