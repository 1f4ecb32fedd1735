#include "MoveListText.h"

#include "RecordedGame.h"
#include "San.h"

namespace movetext {

std::vector<std::string> Lines(const TChessGame& board, std::optional<san::Letters> letters,
                               int firstMoveNumber) {
  std::vector<std::string> lines;
  board.GetMoveList(lines, firstMoveNumber);
  if (!letters) return lines;

  // The coordinate lines give every line its number or indent; the recorded game gives the
  // moves, which the algebraic form writes in their position.
  const pgn::Game game = pgn::RecordedGame(board);
  rules::Position position = game.Start.Position;
  std::size_t line = position.WhiteToMove ? 0 : 1;
  if (line == 1 && !lines.empty()) lines[0] = std::to_string(firstMoveNumber) + ". …";
  for (const rules::Move& move : game.Moves) {
    if (line >= lines.size()) break;
    const std::string written = san::WithLetters(san::Write(position, move), *letters);
    lines[line] = (line % 2 == 0 ? std::to_string(firstMoveNumber + static_cast<int>(line / 2)) + ". "
                                 : std::string(14, ' ')) +
                  written;
    rules::Play(position, move);
    ++line;
  }
  return lines;
}

}  // namespace movetext
