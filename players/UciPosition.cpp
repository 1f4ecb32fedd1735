/*
 * Turns a game into a UCI "position" command by replaying its record, and turns the program's
 * answer back into a move checked against the rules.
 */
#include "UciPosition.h"

#include "Coordinates.h"
#include "Fen.h"
#include "MoveRules.h"
#include "RecordedGame.h"

std::string UciPositionCommand(const TChessGame& game, const PositionSnapshot& point) {
  const rules::Position& wanted = point.Position.Position;
  const pgn::Game recorded = pgn::RecordedGame(game);
  const std::size_t played = pgn::CurrentHalfMove(game);
  rules::Position reached = recorded.Start.Position;
  std::string moves;
  for (std::size_t i = 0; i < played && i < recorded.Moves.size(); ++i) {
    const rules::Move& move = recorded.Moves[i];
    // Each move brings its own leading blank, so two moves give "position startpos moves e2e4
    // e7e5".
    moves += ' ' + coord::MoveName(move);
    // Replayed alongside the text, so that the position reached can be compared with the one
    // wanted.
    rules::Play(reached, move);
  }
  // A position set up on the board rather than played to has no history that leads to it.
  if (played > recorded.Moves.size() || !(reached == wanted))
    return "position fen " + fen::Write({wanted, 0, game.CurrentMove()});
  const std::string start = recorded.Start.Position == rules::InitialPosition()
                                ? std::string("startpos")
                                : "fen " + fen::Write({recorded.Start.Position, 0, 1});
  return "position " + start + (moves.empty() ? "" : " moves" + moves);
}

MoveReading ReadUciMove(const std::string& text, const PositionSnapshot& point, ChosenMove& move) {
  const std::optional<rules::Move> named = coord::MoveNamed(text);
  if (!named) return MoveReading::Malformed;
  // Written before the move is judged: after Illegal the caller's move holds the refused one,
  // after Malformed it is unchanged.
  move = {named->From, named->To, rules::LowerLetter(named->Promotion)};
  const rules::Position& position = point.Position.Position;
  if (!rules::IsLegal(position, move.From, move.To)) return MoveReading::Illegal;
  // A promotion names its piece, and only a promotion does.
  if (rules::IsPromotion(position, move.From, move.To) != (move.Promotion != 0)) return MoveReading::Illegal;
  return MoveReading::Legal;
}
