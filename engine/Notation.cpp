/*
 * Converts engine moves to the core's form, and from that to text, and builds engines at a given
 * position.
 */
#include "Notation.h"

#include "Coordinates.h"

namespace engine {

rules::Move CoreMove(Move move) {
  // Engine squares count from 0, the core's from 1: index 60 becomes number 61.
  const auto square = [](int index) { return SquareFromNumber(index + 1); };
  // The piece code indexes the string: 1 gives N, 4 gives Q.
  return {square(move.From()), square(move.To()),
          move.Has(Promotion) ? " NBRQ"[move.PromotionPiece()] : '\0'};
}

std::string MoveText(Move move) { return coord::MoveName(CoreMove(move)); }

std::unique_ptr<TEngine> EngineAt(const rules::Setup& position) {
  auto engine = std::make_unique<TEngine>();
  engine->CopyPosition(position);
  return engine;
}

}  // namespace engine
