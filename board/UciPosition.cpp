/*
 * Translates between a game on the board and the text of the UCI protocol. Outgoing, the recorded
 * game is replayed to build a position command with its move list, falling back to a bare FEN when
 * the replay does not end at the snapshot. Incoming, a move's text is parsed, then judged against
 * the snapshot's position.
 */
#include "UciPosition.h"

#include <cctype>

#include "Fen.h"
#include "MoveRules.h"
#include "RecordedGame.h"

namespace {

// The squares in Board start at index 1, so the text handed on skips the first character.
rules::Position PositionOf(const PositionSnapshot& point) {
  return rules::PositionFromText(point.Board + 1, kSquareCount, point.WhiteToMove, point.Castling,
                                 point.EnPassant);
}

// Files and ranks count from 1: file 5, rank 4 gives "e4".
std::string SquareText(Square square) {
  return {static_cast<char>('a' + FileOf(square) - 1), static_cast<char>('0' + RankOf(square))};
}

Square SquareOfText(char file, char rank) { return SquareAt(file - 'a' + 1, rank - '0'); }

}  // namespace

std::string UciPositionCommand(const TChessGame& game, const PositionSnapshot& point) {
  const rules::Position wanted = PositionOf(point);
  const pgn::Game recorded = pgn::RecordedGame(game);
  const std::size_t played = pgn::CurrentHalfMove(game);
  rules::Position reached = recorded.Start.Position;
  std::string moves;
  for (std::size_t i = 0; i < played && i < recorded.Moves.size(); ++i) {
    const rules::Move& move = recorded.Moves[i];
    moves += ' ' + SquareText(move.From) + SquareText(move.To);
    if (move.Promotion != 0)
      moves += static_cast<char>(std::tolower(static_cast<unsigned char>(move.Promotion)));
    // The replay keeps `reached` in step with the text, so it can be compared with the wanted
    // position below.
    rules::Play(reached, move);
  }
  // A position set up on the board rather than played to has no history that leads to it.
  if (played > recorded.Moves.size() || !(reached == wanted))
    return "position fen " + fen::Write({wanted, 0, game.CurrentMove()});
  const std::string start = recorded.Start.Position == rules::InitialPosition()
                                ? std::string("startpos")
                                : "fen " + fen::Write({recorded.Start.Position, 0, 1});
  // Each move brings its own leading space, giving for example "position startpos moves e2e4
  // e7e5".
  return "position " + start + (moves.empty() ? "" : " moves" + moves);
}

// `move` is filled in before the checks finish, so its contents count only when the result is
// Legal.
MoveReading ReadUciMove(const std::string& text, const PositionSnapshot& point, ChosenMove& move) {
  // The length comes first because the lines below index up to text[4].
  if (text.size() != 4 && text.size() != 5) return MoveReading::Malformed;
  move.From = SquareOfText(text[0], text[1]);
  move.To = SquareOfText(text[2], text[3]);
  move.Promotion = text.size() == 5 ? text[4] : 0;
  if (move.From == Square::None || move.To == Square::None) return MoveReading::Malformed;
  // Only lower-case letters pass: "e7e8q" goes on, "e7e8Q" is malformed.
  if (move.Promotion != 0 && std::string_view("qrbn").find(move.Promotion) == std::string_view::npos)
    return MoveReading::Malformed;
  const rules::Position position = PositionOf(point);
  if (!rules::IsLegal(position, move.From, move.To)) return MoveReading::Illegal;
  // A promotion names its piece, and only a promotion does.
  if (rules::IsPromotion(position, move.From, move.To) != (move.Promotion != 0)) return MoveReading::Illegal;
  return MoveReading::Legal;
}
