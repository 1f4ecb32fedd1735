/*
 * Names the reason a game is over and pairs it with its result. One function decides from a
 * position and two draw flags; the other two gather these for the point shown on the board and for
 * the end of the recorded game, which differ after stepping back.
 */
#include "GameEnd.h"

#include "RecordedGame.h"

namespace gameend {

GameEnd ByRules(const rules::Position& position, bool repeated, bool fiftyMoves) {
  std::string result = pgn::ResultOf(position, repeated || fiftyMoves);
  if (result == "*") return {};
  Termination how = Termination::FiftyMoves;
  // The result is already known to be final, so the tests only find its cause. Having no legal
  // move comes first, so mate outranks the draws; fifty moves is what remains when no other test
  // fits.
  if (!rules::HasLegalMove(position))
    how = result == "1/2-1/2" ? Termination::Stalemate : Termination::Checkmate;
  else if (rules::LacksMatingMaterial(position.Board))
    how = Termination::NoMatingMaterial;
  else if (repeated)
    how = Termination::Repetition;
  return {how, std::move(result)};
}

GameEnd AtShownPoint(const TChessGame& board) {
  const std::string text = board.Position();
  const rules::Position position = rules::PositionFromText(text.data(), text.size(), board.WhiteToMove(),
                                                           board.CastlingAllowed(), board.EnPassant());
  return ByRules(position, board.IsThreefoldRepetition(), board.IsFiftyMoveDraw());
}

GameEnd AtHistoryEnd(const TChessGame& board) {
  const bool white = board.HistoryEndWhite();
  const MoveInfo* end = board.HistoryEntry(board.HistoryEndMove(), white);
  // The board shows the end, or is still making the move that led there, whose point is not
  // recorded yet: its own position is the end's.
  if (end == nullptr || (board.CurrentMove() == board.HistoryEndMove() && board.WhiteToMove() == white))
    return AtShownPoint(board);
  // Built from the record, since the board shows another point of the game; the draw flags below
  // are likewise those of the end.
  const rules::Position position = rules::PositionFromText(end->Position.data(), end->Position.size(), white,
                                                           end->Castling, end->EnPassant);
  return ByRules(position, board.HistoryEndRepeated(), board.HistoryEndFiftyMoves());
}

std::string ResultSign(const std::string& result) { return result == "1/2-1/2" ? "½-½" : result; }

}  // namespace gameend
