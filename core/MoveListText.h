#pragma once
// The lines of the move list in the notation the player chose: the board's own coordinates
// ("1. E2-E4"), or algebraic notation with the letters of a language or figurines ("1. Cf3").
// One line per half-move in every notation, so a line stands for the same point whichever is
// shown; moves are numbered from the game's first move number.

#include <optional>
#include <string>
#include <vector>

#include "ChessGame.h"
#include "LocalizedSan.h"

namespace movetext {

/// `letters`: nothing for the board's coordinates, else algebraic notation with those letters.
/// A game begun with black to move opens with "80. …" in algebraic notation.
std::vector<std::string> Lines(const TChessGame& board, std::optional<san::Letters> letters,
                               int firstMoveNumber);

}  // namespace movetext
