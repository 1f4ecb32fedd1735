// Reading game files in the styles other programs and databases write them, and the errors a
// bad game gives, naming the game, the move number and the move.

#include <gtest/gtest.h>

#include <sstream>

#include "CoreTestSupport.h"
#include "Pgn.h"
#include "RowName.h"

namespace {

/// The moves of a game in coordinates ("e2e4 e7e8n"), to compare with what a file says.
std::string Coordinates(const pgn::Game& game) {
  std::string text;
  for (const rules::Move& move : game.Moves) {
    // The blank goes before every move but the first, so a game without moves gives "", as the
    // TagsOnlyGame row expects.
    if (!text.empty()) text += ' ';
    text += Name(move.From) + Name(move.To);
    // The promoted piece is added in lower case for either colour: a1=R# becomes "a2a1r".
    if (move.Promotion != 0) text += rules::LowerLetter(move.Promotion);
  }
  return text;
}

// The main line alone, in the form Coordinates gives; moves inside variations do not belong here.
struct ExpectedGame {
  const char* moves;
  const char* result;
};

// A whole file and the games it must give, in file order. Names are different and made of letters
// only, because gtest builds test names from such suffixes and refuses duplicates or punctuation.
struct FileCase {
  const char* name;
  const char* text;
  std::vector<ExpectedGame> games;
};

// Parentheses inside a brace comment or after a semicolon must neither open nor close a variation.
// Castling typed as "e1g1" gives the same move as "O-O". The result falls back on the Result tag
// when the moves end without one, and on "*" when there is no tag either. In TagsOnlyGame the
// second Event tag begins a new game though no move came before it, and a text of blanks alone
// gives no game and no error.
const FileCase kFileCases[] = {
    {"CommentsVariationsAndGlyphs",
     "[Event \"Clube\"]\n[White \"A\"]\n[Black \"B\"]\n[Result \"1-0\"]\n\n"
     "1. e4 {o melhor, dizem (sem provas)} e5 (1... c5 2. Nf3 (2. Nc3 {fechada}) d6) 2. Nf3 $1 Nc6?!\n"
     "3. Bb5 ; a espanhola )\n a6 4. Ba4 Nf6 5. O-O Be7 1-0\n",
     {{"e2e4 e7e5 g1f3 b8c6 f1b5 a7a6 b5a4 g8f6 e1g1 f8e7", "1-0"}}},
    {"ByteOrderMarkAndCrLf",
     "\xEF\xBB\xBF[Event \"x\"]\r\n[Result \"*\"]\r\n\r\n1.d4 d5 2.c4 *\r\n",
     {{"d2d4 d7d5 c2c4", "*"}}},
    {"SeveralGamesAndEscapeLines",
     "% exportado em 2024\n[Event \"1\"]\n\n1. e4 e5 1/2-1/2\n\n\n[Event \"2\"]\n%comentario\n\n1. d4 0-1\n% "
     "fim\n",
     {{"e2e4 e7e5", "1/2-1/2"}, {"d2d4", "0-1"}}},
    {"BlackMoveNumbersWithDots",
     "1. e4 1... e5 2. Nf3 2...Nc6 3.Bc4 ...Bc5 *",
     {{"e2e4 e7e5 g1f3 b8c6 f1c4 f8c5", "*"}}},
    {"LongAlgebraicWithCastlingAsAKingMove",
     "1. e2e4 e7e5 2. g1-f3 b8c6 3. f1c4 g8f6 4. e1g1 *",
     {{"e2e4 e7e5 g1f3 b8c6 f1c4 g8f6 e1g1", "*"}}},
    {"FenStartBlackToMoveUnderPromotionMate",
     "[SetUp \"1\"]\n[FEN \"8/8/8/8/8/4k3/p7/4K3 b - - 0 60\"]\n[Result \"0-1\"]\n\n60... a1=R# 0-1\n",
     {{"a2a1r", "0-1"}}},
    {"PlayOnAfterThreefoldRepetition",
     "1. Nf3 Nf6 2. Ng1 Ng8 3. Nf3 Nf6 4. Ng1 Ng8 5. e4 e5 *",
     {{"g1f3 g8f6 f3g1 f6g8 g1f3 g8f6 f3g1 f6g8 e2e4 e7e5", "*"}}},
    {"PlayOnWithBareKings",
     "[FEN \"4k3/8/8/8/8/8/8/4K3 w - - 0 1\"]\n\n1. Kd2 Kd7 2. Ke3 Ke6 1/2-1/2",
     {{"e1d2 e8d7 d2e3 d7e6", "1/2-1/2"}}},
    {"TagsOnOneLineAnyOrder", "[Black \"B\"] [ECO \"C20\"][White \"W\"]\n1. e4 *", {{"e2e4", "*"}}},
    {"ResultOnlyInTheTag", "[Result \"1/2-1/2\"]\n\n1. e4 e5\n", {{"e2e4 e7e5", "1/2-1/2"}}},
    {"NoResultEndsAtTheNextTags",
     "[Event \"a\"]\n1. e4\n[Event \"b\"]\n1. d4 *",
     {{"e2e4", "*"}, {"d2d4", "*"}}},
    {"TagsOnlyGame", "[Event \"a\"]\n[Result \"*\"]\n[Event \"b\"]\n\n1. e4 *", {{"", "*"}, {"e2e4", "*"}}},
    {"StrayClosingBracket", "1. e4 ] e5 2. Nf3 *", {{"e2e4 e7e5 g1f3", "*"}}},
    {"EmptyText", "\n\n  \r\n", {}},
};

class PgnFiles : public ::testing::TestWithParam<FileCase> {};

TEST_P(PgnFiles, ReadsEveryGameWhole) {
  const pgn::FileResult file = pgn::ReadAll(GetParam().text);
  // The error comes first, because a file with one holds no games and its message tells more than
  // a wrong count.
  ASSERT_EQ(file.Error.Text(), "");
  const std::vector<ExpectedGame>& expected = GetParam().games;
  // The sizes must agree before the loop, which uses the same index in both lists.
  ASSERT_EQ(file.Games.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(Coordinates(file.Games[i]), expected[i].moves) << "game " << i + 1;
    EXPECT_EQ(file.Games[i].Result, expected[i].result) << "game " << i + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(Styles, PgnFiles, ::testing::ValuesIn(kFileCases), RowName{});

// Split only cuts the text into tags and moves; no move is read or played here.
TEST(PgnTags, KeepsEveryTagAsRead) {
  const std::vector<pgn::GameText> games = pgn::Split(
      "[Black \"B\"] [ECO \"C20\"]\n[White \"Ana \\\"A\\\" \\\\ B\"]\n[Site Rio]\n[Round \"3\n1. e4 *");
  ASSERT_EQ(games.size(), 1u);
  // Tags are compared as a list, so the order of the file is kept as well as the values.
  EXPECT_EQ(
      games[0].Tags,
      (pgn::TagList{
          {"Black", "B"}, {"ECO", "C20"}, {"White", "Ana \"A\" \\ B"}, {"Site", "Rio"}, {"Round", "3"}}));
  EXPECT_EQ(games[0].MoveText, "1. e4 *");
}

// The message is compared whole, so a row must spell out its game number, move number and
// offending text.
struct ErrorCase {
  const char* name;
  const char* text;
  const char* error;
};

// clang-format off
const ErrorCase kErrorCases[] = {
  {"IllegalMoveInTheThirdGame",
   "1. e4 *\n\n1. d4 *\n\n[FEN \"4k3/8/8/4p3/8/8/8/4K1N1 w - - 0 14\"]\n\n14. Nxe5 *",
   "Lance ilegal no jogo 3, lance 14: Nxe5"},
  {"IllegalBlackMove", "1. e4 e5 2. Nf3 Nf3 *", "Lance ilegal no jogo 1, lance 2: Nf3"},
  {"AmbiguousMove", "[FEN \"4k3/8/8/8/8/5N2/8/1N2K3 w - - 0 3\"]\n3. Nd2 *", "Lance ambíguo no jogo 1, lance 3: Nd2"},
  {"UnreadableMove", "1. e4 e5 2. Zz9 *", "Lance não reconhecido no jogo 1, lance 2: Zz9"},
  {"MoveShownAsWritten", "1. e4 e5 2. Ke3!? *", "Lance ilegal no jogo 1, lance 2: Ke3!?"},
  {"UnclosedComment", "1. e4 e5 {sem fim 2. d4", "Comentário sem fim no jogo 1, lance 2: {sem fim 2. d4"},
  {"UnclosedCommentSwallowsTheNextGame", "1. e4 {sem fim\n\n[Event \"2\"]\n1. d4 *",
   "Comentário sem fim no jogo 1, lance 1: {sem fim"},
  {"StrayClosingBrace", "1. e4 } e5 *", "Chave sem par no jogo 1, lance 1: }"},
  {"UnclosedVariation", "1. e4 e5 (1... c5 2. Nf3 *", "Variação sem fim no jogo 1, lance 2: ("},
  {"UnclosedNestedVariation", "1. e4 (1. d4 d5 (1... Nf6 2. c4) 2. c4 *", "Variação sem fim no jogo 1, lance 2: ("},
  {"StrayClosingParenthesis", "1. e4 e5 ) 2. Nf3 *", "Parêntese sem par no jogo 1, lance 2: )"},
  {"VariationBeforeAnyMove", "(1. d4) 1. e4 *", "Variação sem lance a que se refira no jogo 1, lance 1: ("},
  {"IllegalMoveInAVariation", "1. e4 e5 2. Nf3 (2. Ke3 Nc6) Nc6 *", "Lance ilegal no jogo 1, lance 2: Ke3"},
  {"GlyphOutOfRange", "1. e4 $256 e5 *", "Sinal de anotação inválido no jogo 1, lance 1: $256"},
  {"GlyphWithoutDigits", "1. e4 e5 $ 2. d4 *", "Sinal de anotação inválido no jogo 1, lance 2: $"},
  {"VariantTag", "[Variant \"Crazyhouse\"]\n1. e4 *", "Variante não suportada no jogo 1: Crazyhouse"},
  {"Chess960Castling", "[FEN \"rk2r3/8/8/8/8/8/8/RK2R3 w EAea - 0 1\"]\n*",
   "Variante não suportada no jogo 1: roque de Chess960 (\"EAea\")"},
  {"ImpossibleStart", "[FEN \"8/8/8/8/8/8/8/4K3 w - - 0 1\"]\n*",
   "Posição inicial inválida no jogo 1: cada lado precisa de exatamente um rei"},
};
// clang-format on

class PgnErrors : public ::testing::TestWithParam<ErrorCase> {};

// Every row runs through both the full reading and the check of the tags alone, so a new row must
// satisfy the two of them.
TEST_P(PgnErrors, NameTheGameTheMoveAndItsText) {
  const pgn::FileResult file = pgn::ReadAll(GetParam().text);
  EXPECT_EQ(file.Error.Text(), GetParam().error);
  // One bad game empties the whole result: in the first row the two good games before the third
  // are not returned either.
  EXPECT_TRUE(file.Games.empty());
  // The tags alone refuse a game of another variant in the same words, and no other game.
  const std::string_view error = GetParam().error;
  // The last game is the one checked, so a row about a variant must put that game at the end of
  // its text. Only messages beginning with "Variante" are expected back from the tags; "Variação
  // sem fim" does not match, and ImpossibleStart, though its FEN is refused, is no variant.
  EXPECT_EQ(pgn::VariantRefusal(pgn::Split(GetParam().text).back()).Text(),
            error.starts_with("Variante") ? error : "");
}

INSTANTIATE_TEST_SUITE_P(Cases, PgnErrors, ::testing::ValuesIn(kErrorCases), RowName{});

// A plain test may share the name PgnErrors, since the rows above run under Cases/PgnErrors. A
// filter of "PgnErrors.*" therefore selects this test and not those rows.
TEST(PgnErrors, StandardVariantNamesAreNoVariant) {
  // "chess" in lower case and an empty value must count as the standard game, just like
  // "Standard".
  for (const char* variant : {"Standard", "chess", ""}) {
    const std::string text = std::string("[Variant \"") + variant + "\"]\n1. e4 *";
    EXPECT_EQ(pgn::ReadAll(text).Error.Text(), "") << variant;
    // Checked apart from ReadAll, so that the tags alone and the full reading agree on what is a
    // variant.
    EXPECT_TRUE(pgn::VariantRefusal(pgn::Split(text).front()).Empty()) << variant;
  }
}

}  // namespace
