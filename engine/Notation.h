#pragma once
// The engine's moves as text, and an engine set up at a position: the text forms themselves
// (square names, coordinate moves, FEN) are the core's.

#include <memory>
#include <string>

#include "Engine.h"
#include "MoveRules.h"
#include "Types.h"

namespace engine {

/// A fresh engine on the heap (the object is too big for a thread's stack) with the position
/// copied in, ready for generation and search.
std::unique_ptr<TEngine> EngineAt(const rules::Setup& position);

/// Coordinate notation of a move: from, to and, for a promotion, the piece letter.
std::string MoveText(Move move);

/// The same move in the core's form (its squares and promotion letter).
rules::Move CoreMove(Move move);

}  // namespace engine
