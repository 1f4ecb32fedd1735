// The computer's choice among the named opening lines: only moves of the lines, different games
// for different draws, never a line its search rates as a blunder, and nothing out of the lines
// or when switched off.

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "Coordinates.h"
#include "OpeningVariety.h"
#include "San.h"

namespace {

constexpr const char* kLines =
    "A00\tFirst moves\t1. e4\n"
    "A00\tFirst moves\t1. d4\n"
    "A00\tFirst moves\t1. Nf3\n"
    "A00\tFirst moves\t1. c4\n"
    "C20\tA queen out early\t1. e4 e5 2. Qh5\n"
    "C20\tA queen out early: developed\t1. e4 e5 2. Qh5 Nc6\n"
    "C20\tA queen out early: the queen lost\t1. e4 e5 2. Qh5 Qg5\n";

std::shared_ptr<const openings::Book> Lines() {
  auto book = std::make_shared<openings::Book>();
  std::string error;
  EXPECT_TRUE(book->AddTable(kLines, error)) << error;
  return book;
}

/// The position after `moves` (SAN, blank-separated) from the initial one.
rules::Setup After(const std::string& moves) {
  rules::Setup setup{rules::InitialPosition()};
  std::istringstream words(moves);
  std::string word;
  while (words >> word) {
    rules::Move move;
    EXPECT_EQ(san::Read(setup.Position, word, move), san::Reading::Legal) << word;
    rules::Play(setup.Position, move);
  }
  return setup;
}

std::string Named(const ChosenMove& move) {
  return coord::SquareName(move.From) + coord::SquareName(move.To);
}

TEST(OpeningVariety, DrawsDifferentMovesOfTheLinesAndRepeatsForTheSameSeed) {
  TOpeningVariety variety;
  variety.SetBook(Lines());
  const std::atomic<bool> stop{false};
  const std::set<std::string> ofTheLines{"e2e4", "d2d4", "g1f3", "c2c4"};
  std::set<std::string> drawn;
  for (std::uint32_t seed = 1; seed <= 24; ++seed) {
    variety.Seed(seed);
    const std::optional<ChosenMove> first = variety.Choose(After(""), 2, stop);
    ASSERT_TRUE(first.has_value()) << seed;
    EXPECT_TRUE(ofTheLines.contains(Named(*first))) << Named(*first);
    drawn.insert(Named(*first));
    variety.Seed(seed);
    const std::optional<ChosenMove> again = variety.Choose(After(""), 2, stop);
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(Named(*again), Named(*first)) << seed;
  }
  EXPECT_GE(drawn.size(), 2u);
}

TEST(OpeningVariety, NeverPlaysALineItsSearchRatesAsABlunder) {
  TOpeningVariety variety;
  variety.SetBook(Lines());
  const std::atomic<bool> stop{false};
  for (std::uint32_t seed = 1; seed <= 12; ++seed) {
    variety.Seed(seed);
    const std::optional<ChosenMove> reply = variety.Choose(After("e4 e5 Qh5"), 2, stop);
    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ(Named(*reply), "b8c6") << seed;  // ...Qg5 would lose the queen
  }
}

TEST(OpeningVariety, ChoosesNothingOutOfTheLinesSwitchedOffOrWithoutABook) {
  const std::atomic<bool> stop{false};
  TOpeningVariety variety;
  EXPECT_FALSE(variety.Choose(After(""), 2, stop).has_value());  // no book
  variety.SetBook(Lines());
  EXPECT_FALSE(variety.Choose(After("a3"), 2, stop).has_value());
  EXPECT_FALSE(variety.Choose(After("e4 e5 Qh5 Nc6"), 2, stop).has_value());  // past the lines' end
  variety.SetEnabled(false);
  EXPECT_FALSE(variety.Choose(After(""), 2, stop).has_value());
}

}  // namespace
