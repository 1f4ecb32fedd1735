// The library's list, positions and statistics over small fixed sets of games: filters, sorting
// and pages, the games that reached a position by any move order, the explorer's counts, the
// human's results, and importing and exporting PGN text.

#include <gtest/gtest.h>

#include "LibraryTestSupport.h"
#include "RowName.h"

namespace {

using library::Colour;
using library::Filter;
using library::GameId;
using library::Result;
using library::Score;

// FileOf and RankOf count from 1, so E2 has file 5 and rank 2 and gives 'a' + 5 - 1 = 'e' and '2'.
// Used only in failure messages.
std::string Name(Square square) {
  return {static_cast<char>('a' + FileOf(square) - 1), static_cast<char>('0' + RankOf(square))};
}

// Keeps the order of the rows, since the tests compare order as well as content.
std::vector<GameId> Ids(const std::vector<library::GameRow>& rows) {
  std::vector<GameId> ids;
  for (const library::GameRow& row : rows) ids.push_back(row.Id);
  return ids;
}

// Four games, named by letter: the human won A, lost B and drew D against the program's levels;
// C is between two other players.
class ListTest : public LibraryFixture {
 protected:
  // The games are added in the order A, B, C, D, but their dates run C, A, D, B, so sorting by
  // date cannot pass by accident.
  void SetUp() override {
    ids_['A'] =
        Add("[Event \"Treino\"]\n[Date \"2024.01.10\"]\n[White \"Humano\"]\n[Black \"Zarquel (Mestre)\"]\n"
            "[ECO \"B20\"]\n[Opening \"Sicilian Defense\"]\n\n1. e4 c5 2. Nf3 1-0");
    ids_['B'] =
        Add("[Event \"Treino\"]\n[Date \"2024.03.05\"]\n[White \"Zarquel (Novato)\"]\n[Black \"Humano\"]\n"
            "[ECO \"C50\"]\n[Opening \"Italian Game: Giuoco Piano\"]\n\n1. e4 e5 2. Nf3 Nc6 3. Bc4 1-0");
    ids_['C'] = Add(
        "[Event \"Aberto do Rio\"]\n[Date \"2023.12.31\"]\n[White \"Silva, Ana\"]\n[Black \"Souza, Bruno\"]\n"
        "[ECO \"A00\"]\n\n1. g3 1/2-1/2");
    ids_['D'] =
        Add("[Event \"Treino\"]\n[Date \"2024.02.01\"]\n[White \"Humano\"]\n[Black \"Zarquel (Mestre)\"]\n"
            "[ECO \"B99\"]\n[Opening \"Sicilian Defense: Najdorf Variation\"]\n\n"
            "1. e4 c5 2. Nf3 d6 1/2-1/2");
  }
  // Turns letters into ids in the order given, so "CADB" can serve as an expected list. A letter
  // without a game would give a default id, so use only A to D.
  std::vector<GameId> Of(const std::string& letters) {
    std::vector<GameId> ids;
    for (const char letter : letters) ids.push_back(ids_[letter]);
    return ids;
  }
  std::map<char, GameId> ids_;
};

// Each letter in games stands for one game, so the length of the string is also the expected
// count.
struct FilterRow {
  std::string name;
  Filter filter;
  std::string games;  // in the order they were added
};
void PrintTo(const FilterRow& row, std::ostream* out) { *out << row.name; }

class FilterTest : public ListTest, public ::testing::WithParamInterface<FilterRow> {};

TEST_P(FilterTest, ListsTheGamesThatPass) {
  Filter filter = GetParam().filter;
  EXPECT_EQ(Library().Count(filter), static_cast<int>(GetParam().games.size()));
  // Sorted by the order of adding, ascending, with a page of 10 that has room for all four games;
  // the letters in a row must therefore be in alphabetical order.
  EXPECT_EQ(Ids(Library().Rows(filter, {library::Column::Added, false}, 0, 10)), Of(GetParam().games));
}

// Lets a table row set a few fields of a filter inside an expression. What is not set stays at its
// default, which lets every game through, as the row "everything" shows.
Filter With(const std::function<void(Filter&)>& set) {
  Filter filter;
  set(filter);
  return filter;
}

// Results go by colour and Scores by the human's side: B ended 1-0 with the human playing Black,
// so it counts as lost. The human is missing only from C. The family "Sicilian Defense" also takes
// D, whose opening name goes on with a variation after the colon.
INSTANTIATE_TEST_SUITE_P(
    Filters, FilterTest,
    ::testing::Values(FilterRow{"everything", {}, "ABCD"},
                      FilterRow{"player_any_case", With([](Filter& f) { f.Text = "zarquel"; }), "ABD"},
                      FilterRow{"event", With([](Filter& f) { f.Text = "Aberto"; }), "C"},
                      FilterRow{"human_white", With([](Filter& f) { f.Human = Colour::White; }), "AD"},
                      FilterRow{"no_human", With([](Filter& f) { f.Human = Colour::None; }), "C"},
                      FilterRow{"draws", With([](Filter& f) { f.Results.Include(Result::Draw); }), "CD"},
                      FilterRow{"human_won", With([](Filter& f) { f.Scores.Include(Score::Won); }), "A"},
                      FilterRow{"human_lost_or_drew", With([](Filter& f) {
                                  // Values put in the same set are alternatives: B was lost and D
                                  // was drawn, and both pass.
                                  f.Scores.Include(Score::Lost);
                                  f.Scores.Include(Score::Drawn);
                                }),
                                "BD"},
                      FilterRow{"level", With([](Filter& f) { f.Level = "Mestre"; }), "AD"},
                      FilterRow{"eco_range", With([](Filter& f) {
                                  // Both ends belong to the range: A is exactly B20 and D exactly
                                  // B99, while A00 and C50 fall outside.
                                  f.EcoFrom = "B20";
                                  f.EcoTo = "B99";
                                }),
                                "AD"},
                      FilterRow{"family", With([](Filter& f) { f.Family = "Sicilian Defense"; }), "AD"},
                      FilterRow{"dates", With([](Filter& f) {
                                  // The last day is included, since D was played on 1 February
                                  // 2024 itself. C is a day too early and B a month too late.
                                  f.From = QDate(2024, 1, 1);
                                  f.To = QDate(2024, 2, 1);
                                }),
                                "AD"},
                      FilterRow{"position", With([](Filter& f) { f.Position = KeyAfter("1. e4 c5 2. Nf3"); }),
                                "AD"},
                      FilterRow{"position_and_result", With([](Filter& f) {
                                  // Different criteria must hold together: A, B and D reach 1. e4,
                                  // but only B was lost.
                                  f.Position = KeyAfter("1. e4");
                                  f.Scores.Include(Score::Lost);
                                }),
                                "B"}),
    RowName());

TEST_F(ListTest, PagesOfASortedListMakeTheWholeList) {
  const struct {
    // The second member of the order means descending. Under White ascending, A and D share the
    // name "Humano" and are expected in the order they were added.
    library::Order order;
    std::string games;
  } rows[] = {
      {{library::Column::Date, false}, "CADB"},
      {{library::Column::Date, true}, "BDAC"},
      {{library::Column::White, false}, "ADCB"},
      {{library::Column::Eco, true}, "BDAC"},
  };
  for (const auto& row : rows) {
    // The last two arguments are the first row and the page size. Four games in pages of three
    // give 3 and then 1, so a game repeated or lost at the border changes the joined list.
    std::vector<GameId> paged = Ids(Library().Rows({}, row.order, 0, 3));
    const std::vector<GameId> rest = Ids(Library().Rows({}, row.order, 3, 3));
    paged.insert(paged.end(), rest.begin(), rest.end());
    EXPECT_EQ(paged, Of(row.games)) << row.games;
  }
}

// Each game is built to agree with or differ from another in one respect: move order, number of
// moves, castling rights or a possible en passant capture. The position's key must ignore the
// first two and tell the last two apart.
TEST_F(LibraryFixture, PositionIsFoundWhateverTheMoveOrderAndOnlyWithTheSameRightsAndSideToMove) {
  const GameId direct = Add("1. e4 e5 2. Nf3 Nc6 1-0");
  // Reaches the same position as the game above but never stands at 1. e4 e5 alone, so it is
  // missing from that row.
  const GameId transposed = Add("1. Nf3 Nc6 2. e4 e5 0-1");
  const GameId slower = Add("1. e3 e6 2. e4 e5 3. Nf3 Nc6 *");  // a move later, no en passant square
  // Passes 1. e4 e5 with its rights intact, then brings both kings home again. The pieces later
  // stand as in the first game, but castling is gone, so that position has a key of its own.
  const GameId kingWalk = Add("1. e4 e5 2. Ke2 Ke7 3. Ke1 Ke8 4. Nf3 Nc6 1/2-1/2");  // no castling left
  const GameId doubleStep = Add("1. e4 Nf6 2. e5 d5 1-0");  // exd6 en passant is possible
  // The same placement as in the game above, but the pawn came to d5 from d6, so there is nothing
  // to take en passant.
  const GameId singleSteps = Add("1. e3 Nf6 2. e4 d6 3. e5 d5 1-0");
  // The ids are compared in the order the games were added; the last row asks for a position that
  // no game reached and expects an empty list.
  const struct {
    std::string moves;
    std::vector<GameId> games;
  } rows[] = {
      {"1. e4 e5 2. Nf3 Nc6", {direct, transposed, slower}},
      {"1. e4 e5", {direct, slower, kingWalk}},
      {"1. e4 e5 2. Ke2 Ke7 3. Ke1 Ke8 4. Nf3 Nc6", {kingWalk}},
      {"1. e4 Nf6 2. e5 d5", {doubleStep}},
      {"1. e3 Nf6 2. e4 d6 3. e5 d5", {singleSteps}},
      {"1. e4 e5 2. Nf3 Nc6 3. Bb5", {}},
  };
  for (const auto& row : rows)
    EXPECT_EQ(Library().GamesReaching(KeyAfter(row.moves)), row.games) << row.moves;
}

// The games cover repeated first moves, missing ratings, missing results, a transposition and a
// return to the initial position, so that each count in the table below differs for a reason.
TEST_F(LibraryFixture, ExplorerCountsTheMovesPlayedNextWithResultsAndRatings) {
  Add("[WhiteElo \"2000\"]\n[BlackElo \"1800\"]\n\n1. e4 e5 1-0");
  Add("[WhiteElo \"1600\"]\n[BlackElo \"1700\"]\n\n1. e4 c5 0-1");
  Add("1. e4 e5 1/2-1/2");
  Add("1. d4 d5 1-0");
  // Transposes into the game that follows. After 1. d4 d5 2. Nf3 both are counted, giving 2 games
  // but a single win, since this one has no result.
  Add("1. Nf3 d5 2. d4 Nf6 *");
  Add("1. d4 d5 2. Nf3 Nf6 1-0");
  Add("1. Nf3 Nf6 2. Ng1 Ng8 3. c4 *");  // back at the start, where it first played Nf3
  // Builds an expected entry. Games may exceed the sum of wins, draws and losses, because a game
  // marked "*" adds to the games alone. The rating is that of the side to move: for 1. e4 it is
  // (2000 + 1600) / 2 = 1800, and for the reply e5 it is Black's 1800.
  const auto move = [](Square from, Square to, int games, int white, int draws, int black, int rated,
                       double rating) {
    library::NextMove next;
    next.Move = {from, to, 0};
    next.Games = games;
    next.WhiteWins = white;
    next.Draws = draws;
    next.BlackWins = black;
    next.RatedGames = rated;
    next.AverageRating = rating;
    return next;
  };
  const struct {
    std::string moves;
    std::vector<library::NextMove> next;
  } rows[] = {
      {"",
       {move(Square::E2, Square::E4, 3, 1, 1, 1, 2, 1800), move(Square::D2, Square::D4, 2, 2, 0, 0, 0, 0),
        move(Square::G1, Square::F3, 2, 0, 0, 0, 0, 0)}},
      {"1. e4",
       {move(Square::E7, Square::E5, 2, 1, 1, 0, 1, 1800),
        move(Square::C7, Square::C5, 1, 0, 0, 1, 1, 1700)}},
      {"1. d4 d5 2. Nf3", {move(Square::G8, Square::F6, 2, 1, 0, 0, 0, 0)}},
      {"1. d4 d5 2. Nf3 Nf6", {}},
  };
  for (const auto& row : rows) {
    const std::vector<library::NextMove> next = Library().Explore(KeyAfter(row.moves));
    // Catches moves that should not be listed, such as c4 from the last game, which the search for
    // expected moves below would not notice.
    EXPECT_EQ(next.size(), row.next.size()) << row.moves;
    // Only the number of games orders the list. d4 and Nf3 both have 2 and may stand either way
    // round, which is why the moves are looked up below and not compared by place.
    EXPECT_TRUE(std::is_sorted(next.begin(), next.end(),
                               [](const auto& a, const auto& b) { return a.Games > b.Games; }))
        << "most played first after " << row.moves;
    for (const library::NextMove& expected : row.next) {
      const auto found = std::find_if(next.begin(), next.end(),
                                      [&](const auto& played) { return played.Move == expected.Move; });
      // Has to stop the test here, because the lines below dereference found.
      ASSERT_NE(found, next.end()) << row.moves;
      EXPECT_EQ(std::tie(found->Games, found->WhiteWins, found->Draws, found->BlackWins, found->RatedGames),
                std::tie(expected.Games, expected.WhiteWins, expected.Draws, expected.BlackWins,
                         expected.RatedGames))
          << row.moves << " " << Name(found->Move.From) << Name(found->Move.To);
      EXPECT_DOUBLE_EQ(found->AverageRating, expected.AverageRating) << row.moves;
    }
  }
}

TEST_F(LibraryFixture, StatisticsGiveTheHumansScoreByLevelAndOpeningAndThePerformance) {
  // Adds a game with the human as White against the given level. One move is enough, as the
  // statistics use the tags, the result and the facts.
  const auto human = [this](const char* level, const char* opening, const char* result,
                            library::GameFacts facts = {}) {
    Add(std::string("[White \"Humano\"]\n[Black \"Zarquel (") + level + ")\"]\n[Opening \"" + opening +
            "\"]\n\n1. e4 " + result,
        facts);
  };
  library::GameFacts rated;
  // The level name "Mestre" carries no number, so the opponent's rating goes in through the facts.
  rated.Rating = 1800;
  human("Mestre", "Sicilian Defense: Najdorf", "1-0", rated);
  human("Mestre", "Sicilian Defense", "1-0", rated);
  human("Mestre", "French Defense", "0-1", rated);
  human("1000", "French Defense: Winawer", "1/2-1/2");  // a rating chosen by number
  human("Novato", "French Defense", "0-1");             // a level without a rating
  human("Novato", "French Defense", "*");               // no result: not counted
  Add("[White \"Silva, Ana\"]\n[Black \"Souza, Bruno\"]\n\n1. d4 1-0");

  const library::Statistics statistics = Library().Statistics();
  // Flattens the lines into tuples, which can be compared whole and are printed by the test
  // library on failure.
  const auto lines = [](const std::vector<library::ScoreLine>& list) {
    std::vector<std::tuple<std::string, int, int, int, int>> flat;
    for (const library::ScoreLine& line : list)
      flat.emplace_back(line.Name, line.Games, line.Wins, line.Draws, line.Losses);
    return flat;
  };
  using Line = std::tuple<std::string, int, int, int, int>;
  // Novato shows one game although two were added, since the one without a result is left out. The
  // game between two other players appears nowhere.
  EXPECT_EQ(lines(statistics.ByLevel),
            (std::vector<Line>{{"Mestre", 3, 2, 0, 1}, {"1000", 1, 0, 1, 0}, {"Novato", 1, 0, 0, 1}}));
  // Variations count under their family, the name up to the colon: the French Defense gathers one
  // draw and two losses, the Sicilian two wins.
  EXPECT_EQ(lines(statistics.ByOpening),
            (std::vector<Line>{{"French Defense", 3, 0, 1, 2}, {"Sicilian Defense", 2, 2, 0, 0}}));
  // (1800 * 3 + 1000 + 400 * (2 wins - 1 loss)) / 4 games
  EXPECT_EQ(statistics.Performance.Games, 4);
  // Two wins and a draw give 2 + 0.5 points. The Novato loss is missing from the 4 games because
  // that level has no rating to reckon with.
  EXPECT_DOUBLE_EQ(statistics.Performance.Points, 2.5);
  // (3 * 1800 + 1000) / 4 = 1600; the rating below adds 400 * (2 - 1) / 4 = 100 to it.
  EXPECT_DOUBLE_EQ(statistics.Performance.AverageOpponent, 1600);
  EXPECT_EQ(statistics.Performance.Rating, 1700);
}

// One bad game among good ones must not stop the import: it is reported with its number, name and
// reason, and its neighbours are added.
TEST_F(LibraryFixture, ImportAddsTheGoodGamesNamesTheOthersAndExportsThemBack) {
  const std::string first =
      "[Event \"Aberto\"]\n[White \"Ana\"]\n[Black \"Bruno\"]\n\n1. e4 {Boa} e5 1-0\n\n";
  // The king on e1 cannot reach e3 in one move, so the game is refused at 2. Ke3.
  const std::string damaged =
      "[Event \"Aberto\"]\n[White \"Carla\"]\n[Black \"Diego\"]\n\n1. e4 e5 2. Ke3 *\n\n";
  const std::string last = "[Event \"Aberto\"]\n[White \"Elisa\"]\n[Black \"Fábio\"]\n\n1. d4 d5 0-1\n\n";
  std::vector<int> progress;
  const library::ImportReport report = Library().Import(first + damaged + last, [&](int done, int total) {
    // The total is known from the first call and includes the game that will be refused. Returning
    // true lets the import go on.
    progress.push_back(done);
    EXPECT_EQ(total, 3);
    return true;
  });
  EXPECT_EQ(report.Outcome, library::ImportOutcome::Done);
  EXPECT_EQ(report.Imported, 2);
  ASSERT_EQ(report.Refused.size(), 1u);
  // Counts games in the text from 1, refused ones included, so a user can find the game in the
  // file.
  EXPECT_EQ(report.Refused[0].Number, 2);
  EXPECT_EQ(report.Refused[0].Name, "Carla - Diego, Aberto");
  EXPECT_NE(report.Refused[0].Reason.Text().find("Ke3"), std::string::npos)
      << report.Refused[0].Reason.Text();
  // Progress ends at the number of games read, 3, and not at the 2 that were added.
  EXPECT_EQ(progress.back(), 3);

  const std::vector<GameId> ids = Ids(Library().Rows({}, {library::Column::Added, false}, 0, 10));
  // The export is the plain joining of the games as pgn::Write gives them, in the order of the
  // ids, with the note {Boa} kept.
  EXPECT_EQ(Library().Export(ids), pgn::Write(GameFrom(first)) + pgn::Write(GameFrom(last)));
}

}  // namespace
