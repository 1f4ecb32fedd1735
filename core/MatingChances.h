#pragma once
// Whether one side could still give mate by any series of legal moves, however badly the other
// side plays: what decides a game whose clock ran out (the side out of time loses, unless its
// opponent could never mate; then the game is drawn).

#include "BoardRules.h"

namespace rules {

/// False only when mate by `white`'s side is impossible: a bare king; a lone knight against a
/// bare king; bishops all on squares of one colour (and nothing else) against a king whose
/// other pieces are at most bishops on that same colour. Anything else counts as a chance,
/// the pieces of the side to be mated included: they may block their own king.
bool CanStillMate(const BoardArray& board, bool white);

}  // namespace rules
