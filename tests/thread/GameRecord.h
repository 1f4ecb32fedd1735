#pragma once
// Checks that a game's record and its board agree, with a referee game of its own.

#include <string>

#include "ChessGame.h"

/// Replays the recorded game from the initial position on a fresh game: every recorded move
/// must be legal where it was made, every recorded point must show what the replay reaches,
/// and the board must show the point it stands on. Returns what disagrees first, or an empty
/// text. For games begun with NewGame (the record of a loaded position starts elsewhere).
std::string GameRecordMismatch(const TChessGame& game);

/// The piece letters of a position given rank by rank from rank 8, '.' for an empty square.
std::string PositionText(const char* ranks);
