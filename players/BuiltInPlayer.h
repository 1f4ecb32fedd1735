#pragma once
// The built-in engine as a player: a search to the depth, or for the time per move with the
// time manager's budget, reported iteration by iteration. It allocates nothing while it thinks
// except its reports.

#include "Engine.h"
#include "EngineWatch.h"
#include "Player.h"

class TBuiltInPlayer final : public TPlayer {
 public:
  /// Its engine searches with the player's table (see EngineTables.h), on one thread.
  explicit TBuiltInPlayer(ThinkingSink sink);

  /// Whether the side to move has a legal move in the position.
  bool CanMove(const rules::Setup& position);
  Outcome Think(const Question& question, const std::atomic<bool>& stop) override;
  const ChosenMove& Chosen() const override { return chosen_; }

  /// The game's earlier positions a timed search knows at most: a hundred plies without a
  /// capture or pawn move end the game.
  static constexpr int kMaxEarlierPositions = 100;

 private:
  /// The move to play after a search of `position` within `limits`: the deepest finished
  /// iteration's (a timed search that ran out before its first iteration ended plays the move
  /// at hand, see engine::TimedSearch::MoveAtHand).
  engine::Move MoveToPlay(const rules::Setup& position, const engine::SearchLimits& limits);

  engine::TEngine engine_;
  TEngineWatch watch_;
  ChosenMove chosen_;
  engine::Move legalMoves_[engine::TEngine::kMaxMovesPerPosition];
  engine::SearchDeadline deadline_;
  engine::PositionKey earlierKeys_[kMaxEarlierPositions]{};
};
