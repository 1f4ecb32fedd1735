#pragma once
// The player's puzzle rating by the Glicko-2 system: a rating, its deviation (how unsure it
// is) and its volatility, updated after each rating period from the results against opponents
// of known rating; here each puzzle tried is one game against the puzzle's rating. And the
// choice of the next puzzle near the player's rating.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_set>

#include "TrainingPuzzles.h"

namespace training {

struct GlickoRating {
  double Rating = 1500;
  double Deviation = 350;
  double Volatility = 0.06;
};

/// One result of a rating period: the opponent's rating and deviation, and the score (1 won,
/// 0 lost, 0.5 drawn).
struct RatedResult {
  double OpponentRating = 1500;
  double OpponentDeviation = 0;
  double Score = 0;
};

/// The rating after a period with these results (none: only the deviation grows).
GlickoRating UpdateRating(const GlickoRating& player, std::span<const RatedResult> results);

/// A puzzle's deviation as an opponent: its rating came from eight levels' tries.
inline constexpr double kPuzzleDeviation = 80;

/// The rating after one puzzle, solved cleanly (see PuzzleAttempt::Clean) or not.
GlickoRating AfterPuzzle(const GlickoRating& player, int puzzleRating, bool solved);

/// Puzzles further than this from the player's rating are given only when none is nearer.
inline constexpr int kChoiceWindow = 150;

/// The puzzle to give next: one of those with `theme` (any when none) that are not in `done`,
/// drawn by `draw` among those within kChoiceWindow of the player's rating, or else the nearest
/// ones. Nothing when every puzzle of the theme is done.
std::optional<std::size_t> ChoosePuzzle(std::span<const Puzzle> puzzles, double rating,
                                        std::optional<Theme> theme,
                                        const std::unordered_set<std::string>& done, std::uint64_t draw);

}  // namespace training
