// Opening names: rows read into positions, found by position (transpositions included), the
// deepest named position of a game, refused rows, and the shipped tables.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "Openings.h"
#include "San.h"

namespace {

constexpr const char* kTable =
    "eco\tname\tpgn\n"
    "B20\tSicilian Defense\t1. e4 c5\n"
    "B27\tSicilian Defense: Hyperaccelerated Dragon\t1. e4 c5 2. Nf3 g6\n"
    "D02\tQueen's Pawn Game: Zukertort Variation\t1. d4 d5 2. Nf3\n"
    "C60\tRuy Lopez\t1. e4 e5 2. Nf3 Nc6 3. Bb5\r\n"
    "\n";

/// The positions of a game from its start, one after each of `moves` (SAN, blank-separated).
std::vector<rules::Position> Positions(const std::string& moves) {
  std::vector<rules::Position> positions{rules::InitialPosition()};
  std::istringstream words(moves);
  std::string word;
  while (words >> word) {
    rules::Move move;
    EXPECT_EQ(san::Read(positions.back(), word, move), san::Reading::Legal) << word;
    positions.push_back(positions.back());
    rules::Play(positions.back(), move);
  }
  return positions;
}

openings::Book BookOf(const char* table) {
  openings::Book book;
  std::string error;
  EXPECT_TRUE(book.AddTable(table, error)) << error;
  return book;
}

TEST(Openings, TheDeepestNamedPositionNamesTheGameWhateverTheMoveOrder) {
  const openings::Book book = BookOf(kTable);
  EXPECT_EQ(book.Size(), 4u);
  struct Row {
    const char* moves;
    const char* eco;  // nullptr: no name
  };
  const Row rows[] = {
      {"", nullptr},
      {"e4", nullptr},
      {"e4 c5", "B20"},
      {"e4 c5 Nf3", "B20"},  // past the named line: its last name stays
      {"e4 c5 Nf3 g6", "B27"},
      {"Nf3 g6 e4 c5", "B27"},       // the same position by another order
      {"Nf3 d5 d4", "D02"},          // a transposition of 1. d4 d5 2. Nf3
      {"e4 e5 Nf3 Nc6 Bb5", "C60"},  // the row ended "\r\n"
      {"d4 Nf6", nullptr},
  };
  for (const Row& row : rows) {
    const std::vector<rules::Position> game = Positions(row.moves);
    const openings::Opening* named = book.Deepest(game);
    if (row.eco == nullptr) {
      EXPECT_EQ(named, nullptr) << row.moves;
    } else {
      ASSERT_NE(named, nullptr) << row.moves;
      EXPECT_EQ(named->Eco, row.eco) << row.moves;
    }
  }
}

TEST(Openings, EveryPositionOnTheWayAlongALineIsOnIt) {
  const openings::Book book = BookOf(kTable);
  struct Row {
    const char* moves;
    bool onLine;
  };
  const Row rows[] = {
      {"e4", true},             // on the way to the Sicilian, unnamed itself
      {"e4 c5 Nf3", true},      // on the way to the Hyperaccelerated Dragon
      {"Nf3 g6 e4 c5", true},   // reached by another order
      {"e4 e5 Nf3 Nc6", true},  // the Ruy Lopez's way
      {"e4 e5 Nf3 Nc6 Bc4", false},
      {"d4", true},
      {"c4", false},
  };
  for (const Row& row : rows) EXPECT_EQ(book.OnLine(Positions(row.moves).back()), row.onLine) << row.moves;
}

TEST(Openings, AGameOnABoardIsNamedAtThePointItShows) {
  const openings::Book book = BookOf(kTable);
  TChessGame game;
  game.NewGame();
  EXPECT_EQ(book.Deepest(game), nullptr);
  for (const auto& [from, to] : {std::pair{Square::G1, Square::F3},
                                 {Square::G7, Square::G6},
                                 {Square::E2, Square::E4},
                                 {Square::C7, Square::C5},
                                 {Square::B1, Square::C3}})
    ASSERT_TRUE(game.MakeMove(from, to));
  ASSERT_NE(book.Deepest(game), nullptr);
  EXPECT_EQ(book.Deepest(game)->Eco, "B27");  // by transposition, and kept one move past it
  ASSERT_TRUE(game.GotoMove(2, true));        // back to 1. Nf3 g6: no name yet
  EXPECT_EQ(book.Deepest(game), nullptr);
  ASSERT_TRUE(game.GotoMove(3, true));  // 2. e4 c5
  EXPECT_EQ(book.Deepest(game)->Eco, "B27");
}

TEST(Openings, AnEnPassantSquareCountsOnlyWhenAPawnCanTakeThere) {
  // After 1. e4 nobody can take on e3: the position is the one reached by 1. e3 ... 2. e4 too.
  rules::Position afterDoubleStep = Positions("e4").back();
  ASSERT_EQ(afterDoubleStep.EnPassant, Square::E3);
  rules::Position withoutSquare = afterDoubleStep;
  withoutSquare.EnPassant = Square::None;
  EXPECT_EQ(openings::PositionKey(afterDoubleStep), openings::PositionKey(withoutSquare));

  // After 1. e4 d5 2. e5 f5 the pawn on e5 can take on f6: that is another position.
  rules::Position takeable = Positions("e4 d5 e5 f5").back();
  ASSERT_EQ(takeable.EnPassant, Square::F6);
  rules::Position notTakeable = takeable;
  notTakeable.EnPassant = Square::None;
  EXPECT_NE(openings::PositionKey(takeable), openings::PositionKey(notTakeable));
}

TEST(Openings, FamilyIsTheNameBeforeItsColon) {
  EXPECT_EQ(openings::Family("Sicilian Defense: Najdorf Variation, English Attack"), "Sicilian Defense");
  EXPECT_EQ(openings::Family("Ruy Lopez"), "Ruy Lopez");
}

TEST(Openings, AMalformedOrIllegalRowIsRefusedWithItsNumberAndTheRowsBeforeItStay) {
  struct Row {
    const char* table;
    const char* error;
  };
  const Row rows[] = {
      {"B20\tSicilian Defense\t1. e4 c5\nB21\tBroken\t1. e4 e5 2. Ke3\n",
       "row 2: \"Ke3\" is not a legal move"},
      {"B20\tSicilian Defense\t1. e4 c5\nonly one field\n", "row 2: not"},
      {"B20\tSicilian Defense\t1. e4 c5\nB2\tShort code\t1. e4\n", "row 2: not"},
      {"B20\tSicilian Defense\t1. e4 c5\nB21\tNo moves\t\n", "row 2: not"},
  };
  for (const Row& row : rows) {
    openings::Book book;
    std::string error;
    EXPECT_FALSE(book.AddTable(row.table, error)) << row.table;
    EXPECT_TRUE(error.starts_with(row.error)) << error;
    EXPECT_EQ(book.Size(), 1u) << row.table;
  }
}

TEST(Openings, TheShippedTablesReadWhole) {
  openings::Book book;
  for (const char* name : {"a.tsv", "b.tsv", "c.tsv", "d.tsv", "e.tsv"}) {
    std::ifstream file(std::string(ZARQUEL_OPENINGS_DIR) + "/" + name, std::ios::binary);
    ASSERT_TRUE(file) << name;
    std::ostringstream text;
    text << file.rdbuf();
    std::string error;
    EXPECT_TRUE(book.AddTable(text.str(), error)) << name << ": " << error;
  }
  // Several rows may end in one position; nearly every row names one of its own.
  EXPECT_GT(book.Size(), 3700u);
  const openings::Opening* sicilian = book.Deepest(Positions("e4 c5"));
  ASSERT_NE(sicilian, nullptr);
  EXPECT_EQ(*sicilian, (openings::Opening{"B20", "Sicilian Defense"}));
}

}  // namespace
