/*
 * Walks a game's history in step with a second game that replays it, and turns the first
 * disagreement into a readable message.
 */
#include "GameRecord.h"

#include <algorithm>

namespace {

std::string PointName(int moveNumber, bool whiteToMove) {
  return std::to_string(moveNumber) + (whiteToMove ? " white" : " black");
}

}  // namespace

std::string GameRecordMismatch(const TChessGame& game) {
  TChessGame referee;
  int move = 1;
  bool white = true;
  for (;;) {
    const bool atEnd = move == game.HistoryEndMove() && white == game.HistoryEndWhite();
    const MoveInfo* entry = game.HistoryEntry(move, white);
    if (entry == nullptr) {
      if (move == 1 && white && atEnd) break;  // nothing played yet
      return "no record of point " + PointName(move, white);
    }
    // An entry holds the position before its own move, so the comparison comes first; at the end
    // point the loop stops without replaying a move.
    if (entry->Position != referee.Position())
      return "point " + PointName(move, white) + " differs from the replay";
    if (atEnd) break;
    if (!referee.MakeMove(entry->From, entry->To))
      return "illegal move recorded at " + PointName(move, white);
    // The number rises only after Black: 1 white, 1 black, 2 white.
    if (!white) ++move;
    white = !white;
  }
  // With no entry at the current point, as before the first move, the replay's final position is
  // expected.
  const MoveInfo* shown = game.HistoryEntry(game.CurrentMove(), game.WhiteToMove());
  const std::string expected = shown != nullptr ? shown->Position : referee.Position();
  if (game.Position() != expected)
    return "the board does not show point " + PointName(game.CurrentMove(), game.WhiteToMove());
  return {};
}

std::string PositionText(const char* ranks) {
  std::string text(ranks);
  std::replace(text.begin(), text.end(), '.', ' ');
  return text;
}
