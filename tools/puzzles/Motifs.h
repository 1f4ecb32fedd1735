#pragma once
// The themes of a puzzle read off its solution line: each one a fact of the board that can be
// checked move by move (a piece that attacks two more valuable ones and then takes one of them,
// a mate on the back rank, a pawn that promotes), never a judgement of the position.

#include <cstdint>

#include "TrainingPuzzles.h"

namespace puzzles {

/// The themes the board shows along the line of `puzzle` (its start and line filled in);
/// `holding` tells whether the best move only holds the balance (its expected score near even
/// while every other move loses).
std::uint32_t ThemesOfLine(const training::Puzzle& puzzle, bool holding);

}  // namespace puzzles
