#include "BuiltInPlayer.h"

#include <algorithm>

#include "EngineTables.h"
#include "Notation.h"
#include "TimeManager.h"
#include "TimedSearch.h"

TBuiltInPlayer::TBuiltInPlayer(ThinkingSink sink)
    : engine_(ServiceTable(EngineService::Player)), watch_(std::move(sink)) {}

bool TBuiltInPlayer::CanMove(const rules::Setup& position) {
  engine_.CopyPosition(position);
  return engine_.LegalMoves(legalMoves_) > 0;
}

namespace {

engine::TimeBudget Budget(const Question& question, bool whiteToMove) {
  if (!question.Clock) return engine::BudgetForMoveTime(question.MoveTime);
  const ClockReading& clock = *question.Clock;
  return engine::BudgetForClock(whiteToMove ? clock.WhiteTime : clock.BlackTime,
                                whiteToMove ? clock.WhiteIncrement : clock.BlackIncrement, clock.MovesToGo);
}

}  // namespace

TPlayer::Outcome TBuiltInPlayer::Think(const Question& question, const std::atomic<bool>& stop) {
  const rules::Setup& position = question.Point.Position;
  if (!CanMove(position)) return Outcome::Failed;
  watch_.Begin();
  engine_.SetObserver(&watch_);
  engine::SearchLimits limits;
  if (question.MoveTime <= 0 && !question.Clock) {
    engine_.ChooseMove(position, question.Depth, stop);
  } else {
    // The earlier positions count as draws by repetition, and iterations go on until the
    // time is up (the search ends itself there, as it ends on a stop).
    const std::size_t earlier = std::min<std::size_t>(question.Earlier.size(), kMaxEarlierPositions);
    for (std::size_t i = 0; i < earlier; ++i) {
      engine_.CopyPosition(question.Earlier[i]);
      earlierKeys_[i] = engine_.Key();
    }
    const engine::TimeBudget budget = Budget(question, position.Position.WhiteToMove);
    deadline_.Set(engine::SearchDeadline::Clock::now(), budget.soft, budget.hard);
    limits = engine::UntilDeadline(deadline_);
    limits.earlierPositions = std::span<const engine::PositionKey>(earlierKeys_, earlier);
    limits.rating = question.Rating;
    engine_.ChooseMove(position, limits, stop);
  }
  engine_.SetObserver(nullptr);
  if (stop.load()) return Outcome::Stopped;
  // A promotion becomes the piece the search chose: a knight found as a mate must not be
  // played as a queen that only stalemates.
  const rules::Move move = engine::CoreMove(MoveToPlay(position, limits));
  chosen_ = {move.From, move.To, rules::LowerLetter(move.Promotion)};
  return Outcome::Done;
}

engine::Move TBuiltInPlayer::MoveToPlay(const rules::Setup& position, const engine::SearchLimits& limits) {
  return engine_.CompletedDepth() > 0 ? engine_.CompletedMove()
                                      : engine::TimedSearch::MoveAtHand(engine_, position, limits);
}
