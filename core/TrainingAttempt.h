#pragma once
// One try at a puzzle: the solver plays, a right move brings the opponent's reply of the line,
// and the puzzle is solved when the line ends; a wrong move fails the try, which the solver may
// take again from the same position. Hints show first the piece to move, then the move.

#include <optional>

#include "TrainingPuzzles.h"

namespace training {

enum class AttemptState { Playing, Solved, Failed };

/// What a move of the solver did.
enum class MoveVerdict {
  Illegal,  // not a legal move here (or the try is not being played): nothing changed
  Right,    // the line's move; the opponent's reply has been played, or the puzzle is solved
  Wrong,    // another legal move: the try has failed
};

class PuzzleAttempt {
 public:
  /// A try at `puzzle` (one the file reader accepted: its line is legal and ends with the
  /// solver's move).
  explicit PuzzleAttempt(const Puzzle& puzzle);

  /// The position the solver is to move in (after a wrong move, still the one it was made in).
  const rules::Position& Position() const { return position_; }
  AttemptState State() const { return state_; }

  /// Plays the solver's move. The line's move is right; on the line's last move, any move that
  /// mates is right too. A promotion without a letter is to a queen.
  MoveVerdict Play(const rules::Move& move);
  /// The opponent's reply played after the last right move; nothing when none was.
  std::optional<rules::Move> LastReply() const { return lastReply_; }

  /// After a wrong move: plays on from the position it was made in.
  void Retry();
  /// Whether the puzzle was solved without a wrong move and without a hint: what the rating
  /// and the review schedule count.
  bool Clean() const { return state_ == AttemptState::Solved && !everFailed_ && hints_ == 0; }
  bool EverFailed() const { return everFailed_; }

  /// The next hint for the move to find: the first shows the piece to move, the next ones the
  /// move itself. Each hint counts (Clean).
  struct Hint {
    Square Piece = Square::None;
    std::optional<rules::Move> Move;
  };
  Hint NextHint();
  int Hints() const { return hints_; }

 private:
  const rules::Move& Expected() const { return puzzle_.Line[next_]; }

  Puzzle puzzle_;
  rules::Position position_;
  std::size_t next_ = 0;  // the line's move the solver is to find
  AttemptState state_ = AttemptState::Playing;
  std::optional<rules::Move> lastReply_;
  bool everFailed_ = false;
  int hints_ = 0;
  int hintsHere_ = 0;  // hints for the move to find now
};

}  // namespace training
