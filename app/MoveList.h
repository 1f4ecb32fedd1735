#pragma once
// The move list's lines and its mark of the position on the board. Only a line the user
// selects moves the board; these steps select nothing and send none of the list's signals, so
// keeping the list up to date never moves the game.

#include <string>
#include <vector>

#include "MoveListText.h"

class QFont;
class QListWidget;
class QString;

namespace movelist {

/// Shows lines in the list. The lines it already shows in the same order are kept, so a move
/// added at the end only adds its line; a line that changed and those after it are replaced.
void ShowLines(QListWidget& list, const std::vector<std::string>& lines);

/// Shows the half-moves of algebraic notation in pairs, white's and black's side by side on a
/// numbered row ("1. e4 c5"), each still a line of its own that is selected, marked and read
/// out by itself, in the same order as ShowLines' lines; what was written about a move shows
/// under it, and `result`, unless empty, on a row of its own under them all.
void ShowMoves(QListWidget& list, const std::vector<movetext::HalfMove>& moves, const std::string& result);

/// Marks row as the line of the position on the board (no line for -1): the line is drawn in
/// bold on a tint of the selection colour, described as description to assistive technology,
/// made the list's current line (where its keys move from) and scrolled into view. The
/// selection, the user's choice of a line, stays as it is.
void MarkLine(QListWidget& list, int row, const QString& description);

/// Has the list draw the figurines of its lines (♔ … ♟) in FigurineFont() of its font, the
/// half-moves ShowMoves shows in their pairs, and every other line as it would by itself.
void DrawFigurines(QListWidget& list);

/// The font the figurines are drawn in beside text in `text`: the first family that has all
/// twelve (of the text font's own, then of the installed ones), at the largest size whose
/// pieces still fit in the text's line, so they read at a glance instead of as specks.
QFont FigurineFont(const QFont& text);

}  // namespace movelist
