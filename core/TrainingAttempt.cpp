/*
 * Steps a solver through a line in which solver and opponent take turns. Play compares the move
 * with Line[next_], answers with the entry after it and advances next_ by two. A wrong move leaves
 * position_ and next_ alone, so Retry only has to reset the state.
 */
#include "TrainingAttempt.h"

namespace training {

namespace {

/// The move as the line writes it: a promotion without a letter is to a queen.
rules::Move Written(const rules::Position& position, rules::Move move) {
  if (move.Promotion == 0 && rules::IsPromotion(position, move.From, move.To)) move.Promotion = 'Q';
  return move;
}

}  // namespace

PuzzleAttempt::PuzzleAttempt(const Puzzle& puzzle) : puzzle_(puzzle), position_(puzzle.Start.Position) {}

MoveVerdict PuzzleAttempt::Play(const rules::Move& tried) {
  if (state_ != AttemptState::Playing || !rules::IsLegal(position_, tried.From, tried.To)) {
    return MoveVerdict::Illegal;
  }
  const rules::Move move = Written(position_, tried);
  const bool promotes = rules::IsPromotion(position_, move.From, move.To);
  if (!promotes && move.Promotion != 0) return MoveVerdict::Illegal;
  rules::Position after = position_;
  rules::Play(after, move);
  const bool last = next_ + 1 == puzzle_.Line.size();
  // Both moves go through Written, so a promotion to a queen matches whether or not its letter was
  // given.
  if (!(move == Written(position_, Expected()) || (last && IsMate(after)))) {
    state_ = AttemptState::Failed;
    everFailed_ = true;
    lastReply_.reset();
    return MoveVerdict::Wrong;
  }
  position_ = after;
  lastReply_.reset();
  if (last) {
    state_ = AttemptState::Solved;
    return MoveVerdict::Right;
  }
  hintsHere_ = 0;
  // The index is valid because an accepted line has an odd number of moves: with three, next_ goes
  // from 0 to 2, and 2 is the last.
  lastReply_ = puzzle_.Line[next_ + 1];
  rules::Play(position_, *lastReply_);
  next_ += 2;
  return MoveVerdict::Right;
}

void PuzzleAttempt::Retry() {
  if (state_ == AttemptState::Failed) state_ = AttemptState::Playing;
}

PuzzleAttempt::Hint PuzzleAttempt::NextHint() {
  ++hints_;
  Hint hint{Expected().From, std::nullopt};
  // Retry keeps this count, so a piece hint taken before a failed try is not repeated after it.
  if (hintsHere_++ > 0) hint.Move = Expected();
  return hint;
}

}  // namespace training
