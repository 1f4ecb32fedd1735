#pragma once
// Squares and moves as text: a square as its file letter and rank digit ("e4"), a move as its
// two squares and, for a promotion, the new piece's letter in lower case ("e2e4", "e7e8q"), the
// form UCI programs exchange moves in. Every other text form of the program builds on these.

#include <optional>
#include <string>
#include <string_view>

#include "MoveRules.h"
#include "Square.h"

namespace coord {

/// "e4"; empty for None.
std::string SquareName(Square s);

/// The square named like "e4"; None for any other text.
Square SquareNamed(std::string_view name);

/// "e2e4", "e7e8q" (the promotion letter of a rules::Move in lower case).
std::string MoveName(const rules::Move& move);

/// A move in coordinate form, its promotion letter in upper case as rules::Move keeps it;
/// nothing when the text is not two square names and at most one of the letters q, r, b, n.
/// Whether the move is legal anywhere is for the rules to judge.
std::optional<rules::Move> MoveNamed(std::string_view text);

}  // namespace coord
