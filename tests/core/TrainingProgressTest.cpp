// The player's side of training: the Glicko-2 puzzle rating, the choice of the next puzzle,
// exercises from the player's own reviewed mistakes and their spaced-review schedule.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Coordinates.h"
#include "Fen.h"
#include "TrainingExercise.h"
#include "TrainingRating.h"
#include "TrainingSchedule.h"

namespace {

using training::ExerciseVerdict;
using training::Recall;
using training::Theme;

TEST(PuzzleRating, GlickoTwoWorkedExample) {
  // The worked example of the Glicko-2 system: 1500 (200) against 1400 (30) won, 1550 (100)
  // and 1700 (300) lost.
  const training::RatedResult results[] = {{1400, 30, 1}, {1550, 100, 0}, {1700, 300, 0}};
  const training::GlickoRating next = training::UpdateRating({1500, 200, 0.06}, results);
  EXPECT_NEAR(next.Rating, 1464.06, 0.05);
  EXPECT_NEAR(next.Deviation, 151.52, 0.05);
  EXPECT_NEAR(next.Volatility, 0.05999, 0.00001);
}

TEST(PuzzleRating, MovesTheRightWay) {
  const training::GlickoRating player{1500, 120, 0.06};
  for (const int puzzle : {900, 1500, 2100}) {
    const training::GlickoRating solved = training::AfterPuzzle(player, puzzle, true);
    const training::GlickoRating failed = training::AfterPuzzle(player, puzzle, false);
    EXPECT_GT(solved.Rating, player.Rating) << puzzle;
    EXPECT_LT(failed.Rating, player.Rating) << puzzle;
    EXPECT_LT(solved.Deviation, player.Deviation) << puzzle;
  }
  // A harder puzzle solved gains more; an easier one failed costs more.
  EXPECT_GT(training::AfterPuzzle(player, 1900, true).Rating,
            training::AfterPuzzle(player, 1100, true).Rating);
  EXPECT_LT(training::AfterPuzzle(player, 1100, false).Rating,
            training::AfterPuzzle(player, 1900, false).Rating);
  // A period without puzzles leaves the rating and makes it less sure.
  const training::GlickoRating idle = training::UpdateRating(player, {});
  EXPECT_EQ(idle.Rating, player.Rating);
  EXPECT_GT(idle.Deviation, player.Deviation);
}

training::Puzzle Rated(const char* id, int rating, std::vector<Theme> themes) {
  training::Puzzle puzzle;
  puzzle.Id = id;
  puzzle.Rating = rating;
  for (const Theme theme : themes) puzzle.Add(theme);
  return puzzle;
}

TEST(PuzzleChoice, NearTheRatingWithTheTheme) {
  const std::vector<training::Puzzle> puzzles = {
      Rated("easy-fork", 800, {Theme::Fork}), Rated("fork", 1480, {Theme::Fork}),
      Rated("pin", 1500, {Theme::Pin}),       Rated("hard-fork", 2300, {Theme::Fork, Theme::Pin}),
      Rated("mate", 1550, {Theme::MateIn2}),
  };
  const auto chosen = [&](double rating, std::optional<Theme> theme, std::unordered_set<std::string> done,
                          std::uint64_t draw) -> std::string {
    const std::optional<std::size_t> index = training::ChoosePuzzle(puzzles, rating, theme, done, draw);
    return index ? puzzles[*index].Id : "";
  };
  struct Row {
    const char* name;
    double rating;
    std::optional<Theme> theme;
    std::unordered_set<std::string> done;
    std::vector<std::string> allowed;
  };
  const Row rows[] = {
      {"AnyThemeNearTheRating", 1500, std::nullopt, {}, {"fork", "pin", "mate"}},
      {"ThemeFilter", 1500, Theme::Fork, {}, {"fork"}},
      {"DoneLeftOut", 1500, Theme::Fork, {"fork"}, {"easy-fork"}},
      {"NearestWhenNoneIsNear", 2000, Theme::Pin, {"pin"}, {"hard-fork"}},
      {"NothingLeft", 1500, Theme::MateIn2, {"mate"}, {""}},
  };
  for (const Row& row : rows) {
    for (std::uint64_t draw = 0; draw < 6; ++draw) {
      const std::string id = chosen(row.rating, row.theme, row.done, draw);
      EXPECT_NE(std::find(row.allowed.begin(), row.allowed.end(), id), row.allowed.end())
          << row.name << " " << id;
    }
  }
}

// White to move; the review's scores below are the test's own: the best move keeps +150.
constexpr const char* kPosition = "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3";

rules::Move M(const char* text) { return *coord::MoveNamed(text); }

TEST(ReviewedExercise, AcceptsMovesAsGoodAsTheBestAndRefusesBadOnes) {
  const rules::Setup position = fen::Read(kPosition).Setup;
  // The review's scores after each move, from white's side; the game's move was Ng5?? .
  const std::map<std::string, int> scoreAfter = {
      {"f3e5", 150}, {"d2d3", 130}, {"b1c3", 115}, {"f1c4", 60}, {"f3g5", -250}};
  const training::PositionJudge judge = [&](const rules::Setup& after) {
    for (const auto& [move, cp] : scoreAfter) {
      rules::Position tried = position.Position;
      rules::Play(tried, M(move.c_str()));
      if (tried == after.Position) return review::FromEvaluation({false, cp});
    }
    ADD_FAILURE() << "no score for " << fen::Write(after);
    return review::PositionScore{};
  };
  const review::PositionScore best = review::FromEvaluation({false, 150});
  const review::Judgement blunder = review::Judge(best, review::FromEvaluation({false, -250}), true);
  const std::optional<training::Exercise> exercise =
      training::Exercise::FromReviewedMove(position, M("f3g5"), blunder, best);
  ASSERT_TRUE(exercise.has_value());

  const std::pair<const char*, ExerciseVerdict> tries[] = {
      {"f3e5", ExerciseVerdict::Good},  // the best move
      {"d2d3", ExerciseVerdict::Good},  // within the inaccuracy margin
      {"b1c3", ExerciseVerdict::Good},  // just within
      {"f1c4", ExerciseVerdict::Bad},   // an inaccuracy is not good enough
      {"f3g5", ExerciseVerdict::Bad},   // the game's own move
      {"e1e3", ExerciseVerdict::Illegal}, {"e4e5q", ExerciseVerdict::Illegal},
  };
  for (const auto& [move, verdict] : tries) EXPECT_EQ(exercise->Try(M(move), judge), verdict) << move;
}

TEST(ReviewedExercise, OnlyForMistakesAndBlunders) {
  const rules::Setup position = fen::Read(kPosition).Setup;
  for (const review::Mark mark : {review::Mark::None, review::Mark::Inaccuracy}) {
    EXPECT_FALSE(training::Exercise::FromReviewedMove(position, M("d2d3"), {mark}, {}).has_value());
  }
  EXPECT_TRUE(
      training::Exercise::FromReviewedMove(position, M("d2d3"), {review::Mark::Mistake}, {}).has_value());
  EXPECT_FALSE(
      training::Exercise::FromReviewedMove(position, M("e1e3"), {review::Mark::Blunder}, {}).has_value());
}

TEST(ReviewedExercise, AnyMateWhereTheBestWasAMate) {
  // Mate in one with either rook; a rook move that does not mate missed it.
  const rules::Setup position = fen::Read("6k1/5ppp/8/8/8/8/8/RR4K1 w - - 0 1").Setup;
  const review::PositionScore best = review::FromEvaluation({true, 1});
  const std::optional<training::Exercise> exercise =
      training::Exercise::FromReviewedMove(position, M("a1a2"), {review::Mark::Mistake, 0, true}, best);
  ASSERT_TRUE(exercise.has_value());
  int judged = 0;
  const training::PositionJudge judge = [&judged](const rules::Setup&) {
    ++judged;
    return review::FromEvaluation({false, 900});
  };
  EXPECT_EQ(exercise->Try(M("b1b8"), judge), ExerciseVerdict::Good);
  EXPECT_EQ(exercise->Try(M("a1a8"), judge), ExerciseVerdict::Good);
  EXPECT_EQ(judged, 0);  // a mate needs no search
  EXPECT_EQ(exercise->Try(M("a1a7"), judge), ExerciseVerdict::Bad);
}

TEST(ReviewSchedule, FailedComesBackBeforeSolved) {
  std::chrono::sys_days today{std::chrono::days(20000)};
  training::ReviewSchedule schedule([&today] { return today; });
  schedule.Add("solved");
  schedule.Add("failed");
  EXPECT_EQ(schedule.DueToday(), (std::vector<std::string>{"failed", "solved"}));
  schedule.Record("solved", Recall::AtOnce);
  schedule.Record("failed", Recall::Failed);
  schedule.Record("unknown", Recall::Failed);
  EXPECT_EQ(schedule.DueToday(), std::vector<std::string>{"failed"});

  today += std::chrono::days(1);
  EXPECT_EQ(schedule.DueToday(), (std::vector<std::string>{"failed", "solved"}));
  schedule.Record("solved", Recall::AtOnce);
  schedule.Record("failed", Recall::AtOnce);
  // Solved twice in a row: six days; solved once since failing: one.
  today += std::chrono::days(1);
  EXPECT_EQ(schedule.DueToday(), std::vector<std::string>{"failed"});
  today += std::chrono::days(5);
  EXPECT_EQ(schedule.DueToday(),
            (std::vector<std::string>{"failed", "solved"}));  // the longest overdue first
}

TEST(ReviewSchedule, IntervalsGrowWithEaseAndShrinkWithFailure) {
  const std::chrono::sys_days day{std::chrono::days(0)};
  struct Row {
    std::vector<Recall> history;
    int interval;
  };
  const Row rows[] = {
      {{Recall::AtOnce}, 1},
      {{Recall::AtOnce, Recall::AtOnce}, 6},
      {{Recall::AtOnce, Recall::AtOnce, Recall::AtOnce}, 16},                  // 6 x 2.7
      {{Recall::AtOnce, Recall::AtOnce, Recall::AtOnce, Recall::AtOnce}, 45},  // 16 x 2.8
      // A harder recall lowers the ease: 16 x 2.56.
      {{Recall::AtOnce, Recall::AtOnce, Recall::AfterRetry, Recall::AtOnce}, 41},
      {{Recall::AtOnce, Recall::AtOnce, Recall::Failed}, 0},
      {{Recall::Failed, Recall::WithHint}, 1},
  };
  for (const Row& row : rows) {
    training::ReviewCard card;
    for (const Recall recall : row.history) card = training::Reviewed(card, recall, day);
    EXPECT_EQ(card.IntervalDays, row.interval) << row.history.size();
    EXPECT_EQ(card.Due, day + std::chrono::days(row.interval));
  }
  // Every grade below "at once" lowers the ease, never under its floor.
  training::ReviewCard hard;
  for (int i = 0; i < 20; ++i) hard = training::Reviewed(hard, Recall::Failed, day);
  EXPECT_DOUBLE_EQ(hard.Ease, 1.3);
}

}  // namespace
