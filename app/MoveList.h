#pragma once
// The move list's lines and its mark of the position on the board. Only a line the user
// selects moves the board; these steps select nothing and send none of the list's signals, so
// keeping the list up to date never moves the game.

#include <string>
#include <vector>

class QListWidget;
class QString;

namespace movelist {

/// Shows lines in the list. The lines it already shows in the same order are kept, so a move
/// added at the end only adds its line; a line that changed and those after it are replaced.
void ShowLines(QListWidget& list, const std::vector<std::string>& lines);

/// Marks row as the line of the position on the board (no line for -1): the line is drawn in
/// bold on a tint of the selection colour, described as description to assistive technology,
/// made the list's current line (where its keys move from) and scrolled into view. The
/// selection, the user's choice of a line, stays as it is.
void MarkLine(QListWidget& list, int row, const QString& description);

}  // namespace movelist
