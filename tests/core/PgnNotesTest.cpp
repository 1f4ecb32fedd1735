// What players and programs write about moves: comments, glyphs, evaluations, clocks and
// variations are read into the game and written back the same.

#include <gtest/gtest.h>

#include <sstream>

#include "CoreTestSupport.h"
#include "Pgn.h"
#include "PgnNotes.h"
#include "RowName.h"

namespace {

pgn::Game ReadOne(const std::string& text) {
  pgn::FileResult file = pgn::ReadAll(text);
  EXPECT_EQ(file.Error.Text(), "");
  EXPECT_EQ(file.Games.size(), 1u);
  return file.Games.empty() ? pgn::Game{} : std::move(file.Games.front());
}

struct RoundTripCase {
  const char* name;
  const char* text;
};

// clang-format off
const RoundTripCase kRoundTrips[] = {
  {"CommentsGlyphsAndNestedVariations",
   "[Event \"Clube\"]\n\n{Partida de treino} 1. e4 {o melhor, dizem} e5 $1 (1... c5 {siciliana} 2. Nf3 "
   "(2. Nc3 $5 {fechada} (2. c3 d5)) d6 $2) (1... e6) 2. Nf3 $1 Nc6?! 3. Bb5 a6!! 4. Ba4 ; espanhola\n"
   "Nf6 5. O-O {roque} 1-0"},
  {"EvaluationsAndClocks",
   "1. d4 {[%eval 0.17] [%clk 0:05:00]} d5 {[%eval -0.05] [%clk 0:04:58.5]} 2. c4 {bom [%eval #3]} "
   "dxc4 {[%eval #-12] [%clk 1:02:03]} *"},
  {"ReviewReasons",
   "1. f3 $6 {meu comentário [%reason o melhor era 1. e4, cerca de 0,5 peão melhor, numa frase que "
   "passa de uma linha]} e5 2. g4 $4 {[%eval #-1] [%reason permite mate em 1: 2...Dh4#]} Qh4# 0-1"},
  {"UnknownCommandsStayInTheComment", "1. e4 {[%csl Ge4] lance central [%cal Gd2d4]} e5 *"},
  {"BlackStartsWithAVariationOnItsFirstMove",
   "[FEN \"4k3/8/8/8/8/8/4P3/R3K3 b Q - 3 40\"]\n\n40... Kd7 (40... Kf7 41. Ra7+) 41. Ra7+ $4 *"},
  {"LongCommentsAndDeepLines",
   "1. e4 {Um comentário muito longo que não cabe numa linha só de oitenta caracteres e continua "
   "ainda mais um pouco para ter certeza} e5 (1... c5 (1... e6 (1... c6 (1... d5 (1... Nf6 2. e5 Nd5 3. "
   "d4 d6 4. Nf3 Bg4 5. Be2 e6 6. O-O Be7 7. c4 Nb6 8. h3 Bh5 9. exd6 cxd6 10. Nc3 O-O))))) *"},
};
// clang-format on

class PgnRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(PgnRoundTrip, WrittenGameReadsBackTheSame) {
  const pgn::Game game = ReadOne(GetParam().text);
  const std::string written = pgn::Write(game);
  const pgn::Game again = ReadOne(written);
  EXPECT_EQ(again.Moves, game.Moves);
  EXPECT_EQ(again.Notes, game.Notes) << written;
  EXPECT_EQ(pgn::Write(again), written);
  std::istringstream lines(written);
  for (std::string line; std::getline(lines, line);) EXPECT_LT(line.size(), 80u) << line;
}

INSTANTIATE_TEST_SUITE_P(Files, PgnRoundTrip, ::testing::ValuesIn(kRoundTrips), RowName{});

TEST(PgnNotes, EachNoteGoesToItsMove) {
  const pgn::Game game = ReadOne(
      "{antes} 1. e4 $1 $14 {depois [%eval 0.35] [%clk 0:04:51]} e5?! (1... c5 {outra} 2. Nf3) {vem} "
      "2. Nf3 *");
  ASSERT_EQ(game.Moves.size(), 3u);
  ASSERT_EQ(game.Notes.size(), 3u);
  const pgn::MoveNotes& e4 = game.Notes[0];
  EXPECT_EQ(e4.Before, "antes");
  EXPECT_EQ(e4.After, "depois");
  EXPECT_EQ(e4.Glyphs, (std::vector<int>{1, 14}));
  EXPECT_EQ(e4.Eval, (pgn::Evaluation{false, 35}));
  EXPECT_EQ(e4.ClockMs, 291000);
  const pgn::MoveNotes& e5 = game.Notes[1];
  EXPECT_EQ(e5.Glyphs, (std::vector<int>{6}));
  ASSERT_EQ(e5.Variations.size(), 1u);
  EXPECT_EQ(e5.Variations[0].Moves.size(), 2u);
  EXPECT_EQ(e5.Variations[0].Notes[0].After, "outra");
  EXPECT_EQ(game.Notes[2].Before, "vem");
}

struct EvalCase {
  const char* text;
  bool mate;
  int value;
  const char* written;
};

TEST(PgnNotes, EvaluationsFromWhitesSide) {
  const EvalCase cases[] = {
      {"0.35", false, 35, "0.35"},   {"-1.2", false, -120, "-1.20"}, {"+3", false, 300, "3.00"},
      {"-0.05", false, -5, "-0.05"}, {".5", false, 50, "0.50"},      {"0.357", false, 35, "0.35"},
      {"#3", true, 3, "#3"},         {"#-3", true, -3, "#-3"},
  };
  for (const EvalCase& c : cases) {
    const std::optional<pgn::Evaluation> eval = pgn::ReadEval(c.text);
    ASSERT_TRUE(eval.has_value()) << c.text;
    EXPECT_EQ(*eval, (pgn::Evaluation{c.mate, c.value})) << c.text;
    EXPECT_EQ(pgn::EvalText(*eval), c.written) << c.text;
  }
  for (const char* bad :
       {"", "abc", "#", "#1.5", "1.", "1,5", "99999999999", "--1.5", "0.-5", "1.+5", "#--3"})
    EXPECT_FALSE(pgn::ReadEval(bad).has_value()) << bad;
}

// Variations within variations as deep as a file makes them: a hundred levels are read, and
// written back; beyond that the file is refused, before any depth could exhaust the stack.
TEST(PgnNotes, NestingIsReadUpToAHundredLevels) {
  const auto nested = [](int levels) {
    std::string text = "1. e4 e5";
    for (int i = 0; i < levels; ++i) text += " (1... e5";
    for (int i = 0; i < levels; ++i) text += ")";
    return text + " *";
  };
  const pgn::Game game = ReadOne(nested(100));
  EXPECT_EQ(ReadOne(pgn::Write(game)).Notes, game.Notes);
  EXPECT_EQ(pgn::ReadAll(nested(101)).Error.Text(), "Variações aninhadas demais no jogo 1, lance 1: (");
  EXPECT_EQ(pgn::ReadAll(nested(200000)).Error.Text(), "Variações aninhadas demais no jogo 1, lance 1: (");
}

// Any cut of an annotated file, or any mark inserted into it, is read whole or refused with a
// message; what is read is written back and reads the same.
TEST(PgnNotes, DamagedFilesAreReadOrRefusedNeverMisread) {
  const std::string text = kRoundTrips[0].text;
  const auto check = [](const std::string& damaged) {
    const pgn::FileResult file = pgn::ReadAll(damaged);
    if (!file.Error.Empty()) return;
    for (const pgn::Game& game : file.Games) {
      const pgn::FileResult again = pgn::ReadAll(pgn::Write(game));
      ASSERT_EQ(again.Error.Text(), "") << damaged;
      ASSERT_EQ(again.Games.size(), 1u) << damaged;
      ASSERT_EQ(again.Games[0].Moves, game.Moves) << damaged;
      ASSERT_TRUE(again.Games[0].Notes == game.Notes) << damaged << "\n" << pgn::Write(game);
    }
  };
  for (std::size_t at = 0; at <= text.size(); ++at) {
    check(text.substr(0, at));
    for (const char mark : std::string_view("{}();$[%\n")) check(text.substr(0, at) + mark + text.substr(at));
  }
}

// The commands a comment holds go to their fields, whatever text is around them, a "[%" left
// open included; a command that cannot be read, a clock with a sign or a field out of range
// among them, stays in the text as written. Whatever the comment held is written back and reads
// the same.
TEST(PgnNotes, CommandsAreTakenFromTheCommentAndTheRestStays) {
  struct Row {
    const char* comment;
    const char* after;
    std::optional<pgn::Evaluation> eval;
    std::optional<std::int64_t> clockMs;
  };
  const pgn::Evaluation e017{false, 17};
  const Row rows[] = {
      {"[%eval abc] ok [%clk]", "[%eval abc] ok [%clk]", std::nullopt, std::nullopt},
      {" [%eval 0.17] [%foo ", "[%foo", e017, std::nullopt},
      {"[%foo [%eval 0.17] [%clk 0:05:00]", "[%foo", e017, 300000},
      {"[%clk 0:04:51.5] fim", "fim", std::nullopt, 291500},
      {"[%clk -1]", "[%clk -1]", std::nullopt, std::nullopt},
      {"[%clk -0:05:00]", "[%clk -0:05:00]", std::nullopt, std::nullopt},
      {"[%clk 0:-5:00]", "[%clk 0:-5:00]", std::nullopt, std::nullopt},
      {"[%clk 1:-1:00]", "[%clk 1:-1:00]", std::nullopt, std::nullopt},
      {"[%clk +0:05:00]", "[%clk +0:05:00]", std::nullopt, std::nullopt},
      {"[%clk 0:05:+1]", "[%clk 0:05:+1]", std::nullopt, std::nullopt},
      {"[%clk 0:60:00]", "[%clk 0:60:00]", std::nullopt, std::nullopt},
      {"[%clk 0:00:60]", "[%clk 0:00:60]", std::nullopt, std::nullopt},
      {"[%clk 0:00:01.-5]", "[%clk 0:00:01.-5]", std::nullopt, std::nullopt},
  };
  for (const Row& row : rows) {
    const pgn::Game game = ReadOne(std::string("1. e4 {") + row.comment + "} *");
    ASSERT_EQ(game.Notes.size(), 1u) << row.comment;
    const pgn::MoveNotes& notes = game.Notes[0];
    EXPECT_EQ(notes.After, row.after) << row.comment;
    EXPECT_EQ(notes.Eval, row.eval) << row.comment;
    EXPECT_EQ(notes.ClockMs, row.clockMs) << row.comment;
    EXPECT_EQ(ReadOne(pgn::Write(game)).Notes, game.Notes) << row.comment << "\n" << pgn::Write(game);
  }
}

TEST(PgnNotes, ReviewReasonIsReadIntoItsField) {
  const struct {
    const char* comment;
    const char* after;
    const char* reason;
  } rows[] = {
      {"texto [%reason perde   a dama] mais", "texto mais", "perde a dama"},
      {"[%reason]", "[%reason]", ""},  // no text: not a reason, the comment keeps it
      {"[%eval 0.35] [%reason perde um peão]", "", "perde um peão"},
  };
  for (const auto& row : rows) {
    const pgn::Game game = ReadOne(std::string("1. e4 {") + row.comment + "} *");
    ASSERT_EQ(game.Notes.size(), 1u) << row.comment;
    EXPECT_EQ(game.Notes[0].After, row.after) << row.comment;
    EXPECT_EQ(game.Notes[0].Reason, row.reason) << row.comment;
  }
  // A reason is written without the bracket that would end its command early.
  pgn::Game game = ReadOne("1. e4 *");
  pgn::NotesFor(game, 0).Reason = "perde ]a dama";
  EXPECT_EQ(ReadOne(pgn::Write(game)).Notes[0].Reason, "perde a dama");
}

}  // namespace
