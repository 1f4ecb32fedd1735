#pragma once
// The evaluation of the timed search: every term has a middle-game and an endgame weight, and
// the two are blended by the material left (queens and rooks count most). Besides material and
// placement it weighs mobility, king safety, pawn structure, the bishop pair and rooks on open
// files. The depth levels keep their own evaluation (TEngine::Evaluate).

namespace engine {

class TEngine;

/// Static score of the engine's board from the point of view of the side to move, within the
/// non-mate scores.
int EvaluatePositionally(const TEngine& board);

}  // namespace engine
