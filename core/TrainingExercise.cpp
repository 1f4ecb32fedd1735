/*
 * Sets a badly played position again and judges new tries by the rule that marks reviewed moves.
 * FromReviewedMove accepts only legal moves marked as a mistake or blunder; Try plays the
 * candidate on a copy, gets a score for the result and compares it with best_ through
 * review::Judge.
 */
#include "TrainingExercise.h"

#include "TrainingPuzzles.h"

namespace training {

std::optional<Exercise> Exercise::FromReviewedMove(const rules::Setup& position, const rules::Move& played,
                                                   const review::Judgement& judgement,
                                                   const review::PositionScore& best) {
  if (judgement.Marked != review::Mark::Mistake && judgement.Marked != review::Mark::Blunder)
    return std::nullopt;
  if (!rules::IsLegal(position.Position, played.From, played.To)) return std::nullopt;
  return Exercise(position, played, best);
}

ExerciseVerdict Exercise::Try(const rules::Move& move, const PositionJudge& judge) const {
  const rules::Position& before = position_.Position;
  if (!rules::IsLegal(before, move.From, move.To) ||
      (move.Promotion != 0 && !rules::IsPromotion(before, move.From, move.To))) {
    return ExerciseVerdict::Illegal;
  }
  rules::Setup after = position_;
  rules::Play(after.Position, move);
  review::PositionScore score;
  if (!rules::HasLegalMove(after.Position)) {
    // Play has passed the turn, so the side to move is the one mated; an ending without mate
    // scores 0.5.
    score = review::Ended(IsMate(after.Position), after.Position.WhiteToMove);
  } else {
    // If best_ gives the mover 0.60, a score of 0.57 drops 0.03 and is Good, while 0.52 drops 0.08
    // and is Bad.
    score = judge(after);
  }
  // The review's own judgement: a move it would not mark at all is as good as the best.
  return review::Judge(best_, score, before.WhiteToMove).Marked == review::Mark::None ? ExerciseVerdict::Good
                                                                                      : ExerciseVerdict::Bad;
}

}  // namespace training
