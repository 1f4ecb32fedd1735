// Writing games in export form, and random games written and read back.

#include <gtest/gtest.h>

#include <sstream>

#include "CoreTestSupport.h"
#include "Pgn.h"
#include "RandomGames.h"
#include "San.h"

namespace {

// The line ends are dropped, and the empty line that closes a written game counts as a line:
// "a\n\n" gives "a" and "".
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

rules::Move M(const char* from, const char* to, char promotion = 0) { return {Sq(from), Sq(to), promotion}; }

TEST(PgnWriting, PutsTheSevenTagsFirstAndTheOthersByName) {
  pgn::Game game;
  // The tags are given out of order, with Event, Site and Round left out, so the expected text
  // shows three things at once: "?" fills the gaps, the remaining tags follow sorted by name, and
  // values are made fit for one line. A quote or backslash gains a backslash, and a line break
  // becomes a blank.
  game.Tags = {{"ECO", "C20"},
               {"White", "Ana \"A\" \\ B"},
               {"Black", "Zarquel (Mestre)"},
               {"Annotator", "linha\nquebrada"},
               {"Date", "2024.05.01"}};
  game.Moves = {M("e2", "e4"), M("e7", "e5")};
  EXPECT_EQ(pgn::Write(game),
            "[Event \"?\"]\n"
            "[Site \"?\"]\n"
            "[Date \"2024.05.01\"]\n"
            "[Round \"?\"]\n"
            "[White \"Ana \\\"A\\\" \\\\ B\"]\n"
            "[Black \"Zarquel (Mestre)\"]\n"
            "[Result \"*\"]\n"
            "[Annotator \"linha quebrada\"]\n"
            "[ECO \"C20\"]\n"
            "\n"
            "1. e4 e5 *\n"
            "\n");
}

TEST(PgnWriting, AGameFromAPositionCarriesItAndItsMoveNumbers) {
  pgn::Game game;
  // Black is to move at move 60, so the move text must open with "60..." and not "60.". The rook
  // on a1 checks along the first rank while the king on e3 covers d2, e2 and f2, hence the "#".
  game.Start = fen::Read("8/8/8/8/8/4k3/p7/4K3 b - - 0 60").Setup;
  game.Moves = {M("a2", "a1", 'R')};
  game.Result = "0-1";
  const std::vector<std::string> lines = Lines(pgn::Write(game));
  // Nine tag lines, an empty line, one line of moves and the closing empty line make twelve.
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[6], "[Result \"0-1\"]");
  EXPECT_EQ(lines[7], "[SetUp \"1\"]");
  EXPECT_EQ(lines[8], "[FEN \"8/8/8/8/8/4k3/p7/4K3 b - - 0 60\"]");
  EXPECT_EQ(lines[10], "60... a1=R# 0-1");
}

TEST(PgnWriting, LinesStayBelowEightyCharactersAndNumbersStayWithTheirMoves) {
  std::mt19937 random(7);
  const pgn::Game game = RandomGame(random, 300);
  const std::vector<std::string> lines = Lines(pgn::Write(game));
  // The first empty line parts the tags from the moves. Tag lines are not held to the length
  // limit.
  const auto moveText = std::find(lines.begin(), lines.end(), "") + 1;
  ASSERT_LT(moveText, lines.end());
  // Without several full lines the loop below could pass on a text that never had to be wrapped.
  ASSERT_GT(std::count_if(moveText, lines.end(), [](const std::string& l) { return !l.empty(); }), 4);
  for (auto line = moveText; line != lines.end(); ++line) {
    if (line->empty()) continue;
    EXPECT_LT(line->size(), 80u) << *line;
    // A line ending in a full stop would have left a move number behind without its move.
    EXPECT_NE(line->back(), '.') << *line;
    EXPECT_NE(line->front(), ' ') << *line;
  }
}

/// Random games from the initial position and from a set-up position with black to move,
/// written and read back: the same start, moves and result.
TEST(PgnRoundTrip, RandomGamesReadBackTheSame) {
  std::mt19937 random(1);
  // Both sides have castling rights and pawns one step from promotion, so these moves come up
  // within few half-moves.
  const rules::Setup blackToMove = fen::Read("r3k2r/1P4P1/8/3pP3/8/8/1p4p1/R3K2R b KQkq - 3 23").Setup;
  int promotions = 0, castlings = 0, enPassants = 0, checks = 0;
  std::string file;
  std::vector<pgn::Game> games;
  for (int g = 0; g < 60; ++g) {
    pgn::Game game = RandomGame(random, 200, g % 3 == 0 ? blackToMove : rules::Setup{});
    // The result is dealt out in turn, whatever the game's end, because only its survival through
    // the file is tested.
    game.Result = pgn::kResults[g % 4];
    pgn::SetTag(game.Tags, "Round", std::to_string(g + 1));
    file += pgn::Write(game);
    games.push_back(std::move(game));
  }
  const pgn::FileResult read = pgn::ReadAll(file);
  ASSERT_EQ(read.Error.Text(), "");
  ASSERT_EQ(read.Games.size(), games.size());
  for (std::size_t g = 0; g < games.size(); ++g) {
    const pgn::Game& written = games[g];
    const pgn::Game& back = read.Games[g];
    ASSERT_EQ(back.Start, written.Start) << "game " << g + 1;
    ASSERT_EQ(back.Moves, written.Moves) << "game " << g + 1;
    EXPECT_EQ(back.Result, written.Result);
    EXPECT_EQ(pgn::TagValue(back.Tags, "Round"), std::to_string(g + 1));

    // A move's notation depends on the position before it, so the game is replayed and each move
    // is written before it is played.
    rules::Position position = written.Start.Position;
    for (const rules::Move& move : written.Moves) {
      const std::string san = san::Write(position, move);
      promotions += san.find('=') != std::string::npos;
      // The prefix also matches "O-O-O", so castling on both sides is counted.
      castlings += san.starts_with("O-O");
      enPassants +=
          rules::EnPassantVictim(position.Board, move.From, move.To, position.EnPassant) != Square::None;
      checks += san.back() == '+' || san.back() == '#';
      rules::Play(position, move);
    }
  }
  // The games must have exercised what notation gets wrong most easily.
  EXPECT_GT(promotions, 0);
  EXPECT_GT(castlings, 0);
  EXPECT_GT(enPassants, 0);
  EXPECT_GT(checks, 0);
}

}  // namespace
