// Positions as FEN: all six fields written, lenient reading, impossible positions refused with
// the reason, and the round trip over the positions of random games.

#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "Fen.h"
#include "RandomGames.h"
#include "RowName.h"

namespace {

constexpr const char* kInitialFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

TEST(FenWriting, WritesAllSixFields) {
  EXPECT_EQ(fen::Write(rules::Setup{}), kInitialFen);

  rules::Setup setup;
  // The castling bit 1 comes out as K. The counters 7 and 42 set below differ from each other and
  // from the 0 and 1 of a new game, so a swapped or skipped one shows.
  setup.Position = rules::PositionFromText(PlacementToText("4k3/8/8/3pP3/8/8/8/4K2R").c_str(), 64, true,
                                           CastleSet::FromBits(1), Square::D6);
  setup.HalfMoveClock = 7;
  setup.FullMoveNumber = 42;
  EXPECT_EQ(fen::Write(setup), "4k3/8/8/3pP3/8/8/8/4K2R w K d6 7 42");
}

// The expected text is the normal form, not a copy of the input: castling given as qkQK returns as
// KQkq, and left-out counters return as 0 1.
struct LenientCase {
  const char* name;
  const char* text;
  const char* written;  // the same position written back
};

// clang-format off
const LenientCase kLenientCases[] = {
  {"MoveCountersLeftOut", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", kInitialFen},
  {"OnlyPlacementAndSide", "4k3/8/8/8/8/8/8/4K3 b", "4k3/8/8/8/8/8/8/4K3 b - - 0 1"},
  {"BlanksAroundAndBetween", "  4k3/8/8/8/8/8/8/4K3   w  -  -  3  9 \r\n", "4k3/8/8/8/8/8/8/4K3 w - - 3 9"},
  {"CastlingInAnyOrder", "r3k2r/8/8/8/8/8/8/R3K2R w qkQK - 0 1", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1"},
  {"MoveNumberZeroIsTheFirst", "4k3/8/8/8/8/8/8/4K3 w - - 0 0", "4k3/8/8/8/8/8/8/4K3 w - - 0 1"},
  {"SideInUpperCase", "4k3/8/8/8/8/8/8/4K3 B - - 0 1", "4k3/8/8/8/8/8/8/4K3 b - - 0 1"},
};
// clang-format on

class FenLenience : public ::testing::TestWithParam<LenientCase> {};

TEST_P(FenLenience, ReadsWhatOthersWrite) {
  const fen::ReadResult read = fen::Read(GetParam().text);
  ASSERT_TRUE(read.Ok) << read.Error.Text();
  EXPECT_EQ(fen::Write(read.Setup), GetParam().written);
}

// gtest demands unique test names within a suite, which RowName has to supply for each row.
INSTANTIATE_TEST_SUITE_P(Cases, FenLenience, ::testing::ValuesIn(kLenientCases), RowName{});

// The rows are of two sorts: text that breaks the form of a field, and well-formed text whose
// position is refused. In KingsSideBySide White is to move while the black king on e1 stands
// beside the white one on d1, so the side not to move is in check. In
// EnPassantWhereThePawnCameFromIsTaken a black pawn is on e5, but the knight on e7 fills the
// square its double step must have begun on.
struct RefusedCase {
  const char* name;
  const char* text;
  const char* error;
  // A row that leaves this out gets Impossible, so a row for a fault in the form of the text must
  // name its kind.
  fen::Fault kind = fen::Fault::Impossible;  // what every reader words in its own language
};

// clang-format off
const RefusedCase kRefusedCases[] = {
  {"Empty", "   ", "o texto está vazio", fen::Fault::Empty},
  {"ShortRank", "4k2/8/8/8/8/8/8/4K3 w - - 0 1", "a disposição das peças precisa de 8 linhas de 8 casas", fen::Fault::PlacementShape},
  {"LongRank", "4k4/8/8/8/8/8/8/4K3 w - - 0 1", "a disposição das peças precisa de 8 linhas de 8 casas", fen::Fault::PlacementShape},
  {"SevenRanks", "4k3/8/8/8/8/8/4K3 w - - 0 1", "a disposição das peças precisa de 8 linhas de 8 casas", fen::Fault::PlacementShape},
  {"NineRanks", "4k3/8/8/8/8/8/8/8/4K3 w - - 0 1", "a disposição das peças precisa de 8 linhas de 8 casas", fen::Fault::PlacementShape},
  {"UnknownLetter", "4k3/8/8/8/8/8/8/4K2X w - - 0 1", "caractere desconhecido \"X\" na disposição das peças", fen::Fault::UnknownCharacter},
  {"BadSide", "4k3/8/8/8/8/8/8/4K3 x - - 0 1", "a vez de jogar deve ser \"w\" ou \"b\", não \"x\"", fen::Fault::SideToMove},
  {"BadCastling", "4k3/8/8/8/8/8/8/4K3 w KX - 0 1", "direitos de roque inválidos: \"KX\"", fen::Fault::Castling},
  {"BadEnPassant", "4k3/8/8/8/8/8/8/4K3 w - e4 0 1", "casa de en passant inválida: \"e4\"", fen::Fault::EnPassantSquare},
  {"BadClock", "4k3/8/8/8/8/8/8/4K3 w - - x 1", "contagem de meios-lances inválida: \"x\"", fen::Fault::HalfMoveClock},
  {"NegativeMoveNumber", "4k3/8/8/8/8/8/8/4K3 w - - 0 -3", "número do lance inválido: \"-3\"", fen::Fault::MoveNumber},
  {"SevenFields", "4k3/8/8/8/8/8/8/4K3 w - - 0 1 x", "há mais de seis campos", fen::Fault::TooManyFields},
  {"TwoWhiteKings", "4k3/8/8/8/8/8/8/3KK3 w - - 0 1", "cada lado precisa de exatamente um rei"},
  {"NoBlackKing", "8/8/8/8/8/8/8/4K3 w - - 0 1", "cada lado precisa de exatamente um rei"},
  {"PawnOnLastRank", "P3k3/8/8/8/8/8/8/4K3 w - - 0 1", "há um peão na primeira ou na última linha"},
  {"PawnOnFirstRank", "4k3/8/8/8/8/8/8/p3K3 b - - 0 1", "há um peão na primeira ou na última linha"},
  {"NinePawns", "4k3/8/8/8/8/P7/PPPPPPPP/4K3 w - - 0 1", "um lado tem mais de 8 peões ou mais de 16 peças"},
  {"SideNotToMoveInCheck", "4k3/8/8/8/8/8/8/4K2r b - - 0 1", "o rei do lado que não tem a vez está em xeque"},
  {"KingsSideBySide", "8/8/8/8/8/8/8/3Kk3 w - - 0 1", "o rei do lado que não tem a vez está em xeque"},
  {"CastlingWithoutRook", "4k3/8/8/8/8/8/8/4K3 w K - 0 1", "há direito de roque sem o rei e a torre nas casas iniciais"},
  {"CastlingWithKingAway", "r3k2r/8/8/8/8/8/8/R2K3R w Q - 0 1", "há direito de roque sem o rei e a torre nas casas iniciais"},
  {"EnPassantWithoutPawn", "4k3/8/8/8/8/8/8/4K3 w - e6 0 1", "a casa de en passant não segue um avanço duplo de peão"},
  {"EnPassantOfTheWrongSide", "4k3/8/8/8/4P3/8/8/4K3 w - e3 0 1", "a casa de en passant não segue um avanço duplo de peão"},
  {"EnPassantWhereThePawnCameFromIsTaken", "4k3/4n3/8/4p3/8/8/8/4K3 w - e6 0 1", "a casa de en passant não segue um avanço duplo de peão"},
};
// clang-format on

class FenRefusal : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(FenRefusal, GivesTheReason) {
  const fen::ReadResult read = fen::Read(GetParam().text);
  EXPECT_FALSE(read.Ok);
  // Castling letters that are merely wrong, such as KX, must not be reported as a variant, unlike
  // EAea in the Chess960 test.
  EXPECT_FALSE(read.Variant);
  // The sentence is compared whole, with any offending text quoted in it, so a change of wording
  // must be made in the rows too.
  EXPECT_EQ(read.Error.Text(), GetParam().error);
  EXPECT_EQ(read.Kind, GetParam().kind);
}

INSTANTIATE_TEST_SUITE_P(Cases, FenRefusal, ::testing::ValuesIn(kRefusedCases), RowName{});

TEST(FenReading, RefusesChess960CastlingAsAVariant) {
  // The castling letters name the files of the rooks, e and a, with the kings on b1 and b8. The
  // reader refuses the record yet marks it as a variant, so a caller can tell it from a damaged
  // one.
  const fen::ReadResult read = fen::Read("rk2r3/8/8/8/8/8/8/RK2R3 w EAea - 0 1");
  EXPECT_FALSE(read.Ok);
  EXPECT_TRUE(read.Variant);
  EXPECT_EQ(read.Error.Text(), "roque de Chess960 (\"EAea\")");
}

TEST(FenRoundTrip, EveryPositionOfRandomGamesReadsBackTheSame) {
  // One generator with a fixed seed is handed from game to game, so the games can differ and a
  // failure can be repeated.
  std::mt19937 random(2024);
  for (int g = 0; g < 40; ++g) {
    const pgn::Game game = RandomGame(random, 160);
    // Runs to the number of moves inclusive: ply 0 is the position before the first move, so a
    // game of 3 moves gives 4 positions.
    for (std::size_t ply = 0; ply <= game.Moves.size(); ++ply) {
      const rules::Setup setup = pgn::SetupAfter(game, ply);
      const std::string text = fen::Write(setup);
      const fen::ReadResult read = fen::Read(text);
      ASSERT_TRUE(read.Ok) << text << ": " << read.Error.Text();
      // Compares the setups and not two texts, since a field lost in writing would be missing from
      // both texts and go unnoticed.
      ASSERT_EQ(read.Setup, setup) << text;
    }
  }
}

}  // namespace
