#pragma once
// Random legal games for the game-file tests and benchmark, leaning towards the moves that
// notation gets wrong most easily: promotions to every piece, castling, en passant captures
// and checks.

#include <random>
#include <vector>

#include "MoveRules.h"
#include "Pgn.h"

/// Every legal move of the side to move; a promotion counts once per piece it may become.
std::vector<rules::Move> LegalMoves(const rules::Position& position);

/// A game of at most `maxHalfMoves` moves from `start`, ending early only at mate or stalemate.
/// Half of the moves are chosen among the special ones (promotion, castling, en passant,
/// check) whenever there are any.
pgn::Game RandomGame(std::mt19937& random, int maxHalfMoves, const rules::Setup& start = {});
