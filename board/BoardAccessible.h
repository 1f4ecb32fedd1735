#pragma once
// What the board tells assistive technology about the square under its keyboard cursor:
// its name and what stands on it ("e4, peão branco", "d5, vazio"), or, while the promotion
// chooser is up, the piece a cell offers ("e8, promover a dama", "e5, promover a cavalo").

#include <QString>

#include "Square.h"

namespace boardtext {

/// "e4": the file letter and the rank digit.
QString SquareName(Square square);
/// "peão branco", "torre preta"; "vazio" for a blank or an unknown letter.
QString Occupant(char letter);
QString SquareDescription(Square square, char letter);
/// The cell of the promotion chooser that offers `piece` (a promotion letter).
QString ChoiceDescription(Square square, char piece);

}  // namespace boardtext
