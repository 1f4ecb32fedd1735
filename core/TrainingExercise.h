#pragma once
// An exercise made from the player's own game: a move the review marked "?" or "??", set again
// as a position to find a better move in. Any move the search scores within the review's
// inaccuracy margin of the best one is good (the review would not have marked it); others are
// refused. The searching is the caller's: the exercise asks it for the score after a move.

#include <functional>
#include <optional>

#include "MoveRules.h"
#include "ReviewMarks.h"

namespace training {

/// The review's score of the position after a move (the caller's search); a position where the
/// game has ended is scored by the exercise itself.
using PositionJudge = std::function<review::PositionScore(const rules::Setup& after)>;

enum class ExerciseVerdict {
  Illegal,  // not a legal move in the position
  Good,     // within the inaccuracy margin of the best move
  Bad,
};

class Exercise {
 public:
  /// The exercise of a reviewed move: the position it was made in, the move, the review's
  /// judgement of it and the review's score of that position (its best move's). Nothing when the
  /// move was not marked a mistake or a blunder.
  static std::optional<Exercise> FromReviewedMove(const rules::Setup& position, const rules::Move& played,
                                                  const review::Judgement& judgement,
                                                  const review::PositionScore& best);

  const rules::Setup& Position() const { return position_; }
  const rules::Move& Played() const { return played_; }

  /// Judges a move tried in the position, scoring the position after it with `judge` (not
  /// called for an illegal move, nor when the move ends the game).
  ExerciseVerdict Try(const rules::Move& move, const PositionJudge& judge) const;

 private:
  Exercise(const rules::Setup& position, const rules::Move& played, const review::PositionScore& best)
      : position_(position), played_(played), best_(best) {}

  rules::Setup position_;
  rules::Move played_;
  review::PositionScore best_;
};

}  // namespace training
