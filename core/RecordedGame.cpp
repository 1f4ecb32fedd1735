/*
 * Rebuilds a Game from the board's recorded history by replaying its moves from the first recorded
 * point. Points are counted in half-moves by PointIndex, and both RecordedGame and CurrentHalfMove
 * allow for a game that black began. When the game was opened from a written one with the same
 * start position, its tags and start are taken over, along with the notes up to the first
 * differing move.
 */
#include "RecordedGame.h"

#include <algorithm>

namespace pgn {
namespace {

// White's half of move 1 is 0, black's is 1, and black's half of move 3 is 2 * 2 + 1 = 5.
std::size_t PointIndex(int moveNumber, bool whiteToMove) {
  return static_cast<std::size_t>(2 * (moveNumber - 1) + (whiteToMove ? 0 : 1));
}

/// The first recorded point: white's half of move 1, or black's in a game begun with black to
/// move. Null when no move has been made.
const MoveInfo* FirstEntry(const TChessGame& board, bool& whiteToMove) {
  // When both halves of move 1 are missing the flag ends up false, so it means something only if
  // the result is not null.
  whiteToMove = board.HistoryEntry(1, true) != nullptr;
  return board.HistoryEntry(1, whiteToMove);
}

// With no move made there is no history to read, and the live board is the start.
rules::Position StartOf(const TChessGame& board) {
  bool white = true;
  if (const MoveInfo* first = FirstEntry(board, white))
    return rules::PositionFromText(first->Position.data(), first->Position.size(), white, first->Castling,
                                   first->EnPassant);
  const std::string text = board.Position();
  return rules::PositionFromText(text.data(), text.size(), board.WhiteToMove(), board.CastlingAllowed(),
                                 board.EnPassant());
}

}  // namespace

std::string ResultOf(const rules::Position& position, bool drawnByHistory) {
  // Mate is settled first, so it outweighs a draw by history. No legal move without an attacked
  // king is a draw.
  if (!rules::HasLegalMove(position)) {
    const char king = position.WhiteToMove ? 'K' : 'k';
    // The search starts at index 1 because squares are numbered from 1.
    const bool hasKing =
        std::find(position.Board.begin() + 1, position.Board.end(), king) != position.Board.end();
    if (hasKing && rules::KingAttacked(position.Board, position.WhiteToMove))
      return position.WhiteToMove ? "0-1" : "1-0";
    return "1/2-1/2";
  }
  return drawnByHistory || rules::LacksMatingMaterial(position.Board) ? "1/2-1/2" : "*";
}

Game RecordedGame(const TChessGame& board, const Game* opened) {
  Game game;
  game.Start.Position = StartOf(board);
  rules::Position position = game.Start.Position;
  const std::size_t first = position.WhiteToMove ? 0 : 1;
  const std::size_t end = PointIndex(board.HistoryEndMove(), board.HistoryEndWhite());
  for (std::size_t i = first; i < end; ++i) {
    const int moveNumber = static_cast<int>(i / 2) + 1;
    const MoveInfo* entry = board.HistoryEntry(moveNumber, i % 2 == 0);
    // The point after the move: for i = 2 it is black's half of move 2, for i = 3 white's half of
    // move 3.
    const MoveInfo* next = board.HistoryEntry(moveNumber + static_cast<int>(i % 2), i % 2 == 1);
    // A gap or an illegal move ends the replay, keeping the moves before it.
    if (entry == nullptr || !rules::IsLegal(position, entry->From, entry->To)) break;
    rules::Move move{entry->From, entry->To, 0};
    // The piece a pawn became stands on its square at the next point.
    const auto promotedAt = static_cast<std::size_t>(SquareNumber(move.To) - 1);
    // Without a next point the promotion stays 0.
    if (rules::IsPromotion(position, move.From, move.To) && next != nullptr &&
        promotedAt < next->Position.size())
      move.Promotion = rules::UpperLetter(next->Position[promotedAt]);
    rules::Play(position, move);
    game.Moves.push_back(move);
  }
  game.Result = ResultOf(position, board.HistoryEndRepeated() || board.HistoryEndFiftyMoves());

  if (opened != nullptr && opened->Start.Position == game.Start.Position) {
    game.Tags = opened->Tags;
    // Brings the opened game's move number and half-move clock, which the comparison above does
    // not look at.
    game.Start = opened->Start;
    // A written result may be one the position does not show, so it holds only for exactly the
    // same moves.
    if (opened->Moves == game.Moves) game.Result = opened->Result;
    // What was written about the moves holds while they are the same; from the first move
    // played otherwise on, the written line is gone.
    const auto same =
        std::mismatch(game.Moves.begin(), game.Moves.end(), opened->Moves.begin(), opened->Moves.end()).first;
    // Notes may be fewer than moves: with 6 equal moves and 4 notes, 4 are kept.
    const auto kept = std::min(static_cast<std::size_t>(same - game.Moves.begin()), opened->Notes.size());
    game.Notes.assign(opened->Notes.begin(), opened->Notes.begin() + static_cast<std::ptrdiff_t>(kept));
    // Pads with empty notes to one per move; with none kept the list stays empty.
    if (!game.Notes.empty()) game.Notes.resize(game.Moves.size());
  }
  return game;
}

std::size_t CurrentHalfMove(const TChessGame& board) {
  bool white = board.WhiteToMove();
  if (FirstEntry(board, white) == nullptr) return 0;
  // In a game begun by black, white to move at move 2 is point 2, less 1: one half-move made.
  return PointIndex(board.CurrentMove(), board.WhiteToMove()) - (white ? 0 : 1);
}

}  // namespace pgn
