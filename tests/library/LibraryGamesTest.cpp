// The library's games one by one: kept with their moves, notes and result however they ended,
// the game in progress offered back, deletion and its undoing, and names that look like SQL.

#include <gtest/gtest.h>

#include "LibraryTestSupport.h"
#include "RowName.h"

namespace {

using library::Ending;
using library::GameFacts;
using library::Result;

struct EndingRow {
  std::string name;
  std::string text;
  // Passed to Finish beside the game. Only the "abandoned" row fills it; in the others the ending
  // has to come from the moves, the result and the tags.
  GameFacts facts;
  Ending ending;
  Result result;
};
void PrintTo(const EndingRow& row, std::ostream* out) { *out << row.name; }

// Says outright how the game ended, since the text "1. e4 e5 *" only shows that it has no result.
GameFacts Abandoned() {
  GameFacts facts;
  facts.HowEnded = Ending::Abandoned;
  return facts;
}

class EndingTest : public LibraryFixture, public ::testing::WithParamInterface<EndingRow> {};

TEST_P(EndingTest, FinishedGameIsKeptWithItsMovesResultAndEnding) {
  const EndingRow& row = GetParam();
  const pgn::Game game = GameFrom(row.text);
  // The empty session means that the game was not kept in progress before it is finished.
  const std::optional<library::GameId> id = Library().Finish({}, game, row.facts);
  ASSERT_TRUE(id) << Library().LastError().toStdString();
  // From here on the game is read back from the file and not from anything the first library still
  // held.
  Reopen();

  const std::optional<pgn::Game> kept = Library().Game(*id);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->Moves, game.Moves);
  // Comparing the written PGN also covers tags, notes, clocks and variations, which the list of
  // moves alone would miss.
  EXPECT_EQ(pgn::Write(*kept), pgn::Write(game));
  const std::optional<library::GameRow> listed = Library().Row(*id);
  ASSERT_TRUE(listed);
  EXPECT_EQ(listed->Summary.HowEnded, row.ending);
  EXPECT_EQ(listed->Summary.Outcome, row.result);
  // Plies counts the moves played and not the move numbers: the game that starts at move 40 with
  // "40. e4 Kd7 41. Kd2" has 3.
  EXPECT_EQ(listed->Summary.Plies, static_cast<int>(game.Moves.size()));
  library::Filter ofResult;
  ofResult.Results.Include(row.result);
  // The library holds just this game, so a filter on its result must count exactly one.
  EXPECT_EQ(Library().Count(ofResult), 1);
}

// Mate, stalemate and repetition are found from the moves; in the last, the initial position
// stands for the third time after move 4. The flag comes from the Termination tag. A win with no
// such sign counts as a resignation, and a draw with none as agreed.
INSTANTIATE_TEST_SUITE_P(
    Endings, EndingTest,
    ::testing::Values(
        EndingRow{"mate", "1. f3 e5 2. g4 Qh4# 0-1", {}, Ending::Mate, Result::BlackWon},
        EndingRow{"stalemate",
                  "1. e3 a5 2. Qh5 Ra6 3. Qxa5 h5 4. h4 Rah6 5. Qxc7 f6 6. Qxd7+ Kf7 7. Qxb7 Qd3 8. Qxb8 Qh7 "
                  "9. Qxc8 Kg6 10. Qe6 1/2-1/2",
                  {},
                  Ending::Stalemate,
                  Result::Draw},
        EndingRow{"repetition",
                  "1. Nf3 Nf6 2. Ng1 Ng8 3. Nf3 Nf6 4. Ng1 Ng8 1/2-1/2",
                  {},
                  Ending::DrawByRule,
                  Result::Draw},
        EndingRow{"flag",
                  "[Termination \"time forfeit\"]\n\n1. e4 e5 2. Nf3 1-0",
                  {},
                  Ending::Flag,
                  Result::WhiteWon},
        EndingRow{"resignation", "1. d4 d5 2. c4 e6 3. Nc3 0-1", {}, Ending::Resignation, Result::BlackWon},
        EndingRow{"agreed_draw", "1. e4 c5 2. Nf3 d6 1/2-1/2", {}, Ending::AgreedDraw, Result::Draw},
        EndingRow{"abandoned", "1. e4 e5 *", Abandoned(), Ending::Abandoned, Result::Unknown},
        EndingRow{"notes_and_clocks",
                  "[White \"Humano\"]\n[Black \"Zarquel (Mestre)\"]\n[TimeControl \"300\"]\n\n"
                  "1. e4 {[%clk 0:04:59]} e5 $2 {Fraco} (1... c5 2. Nf3 {Siciliana}) 2. Nf3 {[%eval 0.35] "
                  "[%clk 0:04:50]} Nc6 $6 1-0",
                  {},
                  Ending::Resignation,
                  Result::WhiteWon},
        EndingRow{"from_a_position",
                  "[SetUp \"1\"]\n[FEN \"4k3/8/8/8/8/8/4P3/4K3 w - - 3 40\"]\n\n40. e4 Kd7 41. Kd2 1/2-1/2",
                  {},
                  Ending::AgreedDraw,
                  Result::Draw}),
    RowName());

// Follows one session from its first move to its end. The game keeps one id throughout, stays out
// of the list and the index while unfinished, and enters both when Finish is called.
TEST_F(LibraryFixture, GameInProgressIsRewrittenAfterEachMoveAndOfferedBackUntilFinished) {
  const QString session = QStringLiteral("janela-1");
  std::optional<library::GameId> id;
  for (const char* moves : {"1. e4 *", "1. e4 e5 *", "1. e4 e5 2. Nf3 *"}) {
    const std::optional<library::GameId> kept = Library().KeepInProgress(session, GameFrom(moves));
    ASSERT_TRUE(kept) << Library().LastError().toStdString();
    // In the first round id is empty and the value is compared with itself; from the second round
    // on it must equal the id from the round before.
    EXPECT_EQ(*kept, id.value_or(*kept)) << "one game a session";
    id = kept;
  }
  EXPECT_EQ(Library().Count({}), 0) << "a game in progress is not in the list";
  EXPECT_TRUE(Library().GamesReaching(KeyAfter("1. e4")).empty());

  Reopen();  // the program ended while the game went on
  const std::optional<library::Unfinished> offered = Library().UnfinishedGame();
  ASSERT_TRUE(offered);
  EXPECT_EQ(offered->Id, *id);
  EXPECT_EQ(offered->Session, session);
  EXPECT_EQ(pgn::Write(offered->Game), pgn::Write(GameFrom("1. e4 e5 2. Nf3 *")));

  // Uses the session that was offered back, as a restarted program would. Finishing returns the id
  // the game already had, so no second copy is made.
  EXPECT_EQ(Library().Finish(offered->Session, GameFrom("1. e4 e5 2. Nf3 Nc6 3. Bb5 1-0")), id);
  // Once finished, the game must not be offered again.
  EXPECT_FALSE(Library().UnfinishedGame());
  EXPECT_EQ(Library().Count({}), 1);
  EXPECT_EQ(Library().GamesReaching(KeyAfter("1. e4 e5 2. Nf3 Nc6")), std::vector<library::GameId>{*id});
}

TEST_F(LibraryFixture, DeletedGamesLeaveListAndIndexUntilUndoneAndAreGoneForGoodAfterClosing) {
  // More games than two blocks of the index hold share the initial position and 1. e4.
  std::string text;
  // Every third game, starting with the first, opens 1. d4: 234 of them, against 466 with 1. e4.
  for (int i = 0; i < 700; ++i) text += i % 3 == 0 ? "1. d4 d5 0-1\n\n" : "1. e4 e5 1-0\n\n";
  ASSERT_EQ(Library().Import(text).Imported, 700);
  const std::vector<library::GameId> all = Library().GamesReaching(KeyAfter(""));
  ASSERT_EQ(all.size(), 700u);
  std::vector<library::GameId> gone, left;
  // Picks single games spread over the whole list and one long run, 251 to 519. That is 100 + 269
  // - 38 counted twice = 331 deleted and 369 left.
  for (std::size_t i = 0; i < all.size(); ++i)
    (i % 7 == 3 || (i > 250 && i < 520) ? gone : left).push_back(all[i]);

  ASSERT_TRUE(Library().Delete(gone));
  EXPECT_EQ(Library().GamesReaching(KeyAfter("")), left);
  EXPECT_EQ(Library().Count({}), static_cast<int>(left.size()));
  int explored = 0;
  // Each of these games leaves the initial position once, so the sum over the next moves must
  // equal the number of games left.
  for (const library::NextMove& move : Library().Explore(KeyAfter(""))) explored += move.Games;
  EXPECT_EQ(explored, static_cast<int>(left.size()));
  EXPECT_FALSE(Library().Game(gone.front()));

  ASSERT_TRUE(Library().Undelete(gone));
  // The ids must come back in their old places, not at the end of the list.
  EXPECT_EQ(Library().GamesReaching(KeyAfter("")), all);
  EXPECT_EQ(Library().Count({}), 700);

  ASSERT_TRUE(Library().Delete({gone.front()}));
  Reopen();
  // Undelete succeeds after the restart but brings nothing back, so the count stays at 700 - 1 =
  // 699.
  EXPECT_TRUE(Library().Undelete({gone.front()}));
  EXPECT_FALSE(Library().Game(gone.front())) << "only this session's deletions can be undone";
  EXPECT_EQ(Library().Count({}), 699);
  EXPECT_EQ(Library().GamesReaching(KeyAfter("")).size(), 699u);
}

TEST_F(LibraryFixture, NamesThatLookLikeSqlAreKeptAndSearchedLiterally) {
  // Holds quotes, a backslash, accents and the wildcards of SQL's LIKE, "%" and "_", both alone
  // and inside longer names.
  const std::vector<std::string> names = {"Robert'); DROP TABLE games;--",
                                          "100% certo",
                                          "a_b",
                                          "O'Brien \"Rei\"",
                                          "barra\\invertida",
                                          "%",
                                          "_",
                                          "João Ção"};
  std::map<std::string, library::GameId> ids;
  for (const std::string& name : names) {
    pgn::Game game = GameFrom("1. e4 *");
    pgn::SetTag(game.Tags, "White", name);
    // The event holds the name as well, so a second text field goes through the same quoting.
    pgn::SetTag(game.Tags, "Event", name + " aberto");
    ids[name] = Library().Finish({}, game).value_or(0);
  }
  Reopen();
  for (const std::string& name : names) {
    const std::optional<library::GameRow> row = Library().Row(ids[name]);
    ASSERT_TRUE(row) << name;
    EXPECT_EQ(row->Summary.White, name);
    EXPECT_EQ(pgn::TagValue(Library().Game(ids[name])->Tags, "Event"), name + " aberto");
    library::Filter filter;
    filter.Text = name;
    // Works out the expected count by plain substring search. "%" occurs in "100% certo" and in
    // itself, so 2 games; taken as a wildcard it would match all 8.
    const auto containing = std::count_if(names.begin(), names.end(), [&](const std::string& other) {
      return other.find(name) != std::string::npos;
    });
    EXPECT_EQ(Library().Count(filter), containing) << name;
  }
  // All the games are still there, so the name with DROP TABLE was stored as text and did not run.
  EXPECT_EQ(Library().Count({}), static_cast<int>(names.size()));
}

}  // namespace
