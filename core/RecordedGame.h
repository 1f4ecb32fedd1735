#pragma once
// The game a board holds, as a game file records it: the start of its history, the moves up to
// its end, and the result reached there.

#include <cstddef>
#include <string>

#include "ChessGame.h"
#include "Pgn.h"

namespace pgn {

/// The result reached in a position: "1-0" or "0-1" when the side to move is mated,
/// "1/2-1/2" after stalemate, at a third repetition or after fifty moves without a capture or a
/// pawn move (`drawnByHistory`), or when neither side has the material to mate as the board
/// judges it; "*" while the game goes on.
std::string ResultOf(const rules::Position& position, bool drawnByHistory);

/// The game recorded in the board's history, from its first point to its end (a board without
/// moves gives its position as the start). `opened` is the game the board's game was opened
/// from, or nullptr: when both start from the same position, the recorded game keeps the opened
/// one's tags and move numbers, its result while its moves are all still the same, and the
/// notes of the moves they still have in common.
Game RecordedGame(const TChessGame& board, const Game* opened = nullptr);

/// Half-moves from the start of the board's game to its current point.
std::size_t CurrentHalfMove(const TChessGame& board);

}  // namespace pgn
