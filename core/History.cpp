// The game history: its entries, the repetition test, stepping through the game and the move
// list.

#include <algorithm>
#include <cstring>
#include <string>

#include "ChessGame.h"
#include "Coordinates.h"

namespace {

/// "E2": the file letter in upper case and the rank digit. A point without a recorded move
/// (only when a game was begun with black to move) shows "--".
std::string SquareText(Square s) {
  if (s == Square::None) return "--";
  std::string name = coord::SquareName(s);
  name[0] = rules::UpperLetter(name[0]);
  return name;
}

rules::BoardArray BoardOf(const MoveInfo& entry) {
  return rules::BoardFromText(entry.Position.data(), entry.Position.size());
}

/// The en passant square as far as it changes the position: only when it can really be taken.
Square EffectiveEnPassant(const MoveInfo& entry, bool whiteToMove) {
  if (entry.EnPassant == Square::None) return Square::None;
  return rules::EnPassantCapturePossible(BoardOf(entry), whiteToMove, entry.EnPassant) ? entry.EnPassant
                                                                                       : Square::None;
}

}  // namespace

std::size_t TChessGame::HistoryIndex(int moveNumber, bool whiteToMove) {
  return static_cast<std::size_t>(2 * (moveNumber - 1) + (whiteToMove ? 0 : 1));
}

const MoveInfo* TChessGame::HistoryEntry(int moveNumber, bool whiteToMove) const {
  if (moveNumber < 1) return nullptr;
  const std::size_t index = HistoryIndex(moveNumber, whiteToMove);
  if (index >= history_.size() || history_[index].Position.empty()) return nullptr;
  return &history_[index];
}

void TChessGame::RecordCurrentPoint(Square from, Square to) {
  // Entries after the current point belong to a line the game has left: a move made here
  // drops them, and the new point has no entry until it is recorded.
  const std::size_t index = HistoryIndex(FCurrentMove, FWhiteToMove);
  history_.resize(index + 1);
  history_[index] = MoveInfo{Position(), FCastlingAllowed, from, to, FEnPassant};
  ++historyVersion_;
}

bool TChessGame::SameRepetitionPosition(const MoveInfo& a, const MoveInfo& b, bool whiteToMove) const {
  return a.Position == b.Position && a.Castling == b.Castling &&
         EffectiveEnPassant(a, whiteToMove) == EffectiveEnPassant(b, whiteToMove);
}

bool TChessGame::IsThreefoldRepetition() const {
  if (repetition_.HistoryVersion == historyVersion_ && repetition_.MoveNumber == FCurrentMove &&
      repetition_.WhiteToMove == FWhiteToMove)
    return repetition_.Repeated;

  const bool repeated = RepeatedAt(FCurrentMove, FWhiteToMove);
  repetition_ = {historyVersion_, FCurrentMove, FWhiteToMove, repeated};
  return repeated;
}

bool TChessGame::RepeatedAt(int moveNumber, bool whiteToMove) const {
  const MoveInfo* entry = HistoryEntry(moveNumber, whiteToMove);
  if (entry == nullptr) return false;
  // Earlier points with the same side to move: every second entry before this one.
  int count = 0;
  for (std::size_t i = HistoryIndex(moveNumber, whiteToMove); i >= 2 && count < 2;) {
    i -= 2;
    if (SameRepetitionPosition(*entry, history_[i], whiteToMove)) ++count;
  }
  return count >= 2;
}

bool TChessGame::HistoryEndRepeated() const { return RepeatedAt(FHistoryEndMove, FHistoryEndWhite); }

bool TChessGame::FiftyMovesAt(int moveNumber, bool whiteToMove) const {
  constexpr int kDrawingClock = 100;  // half-moves
  std::size_t i = HistoryIndex(moveNumber, whiteToMove);
  if (i > history_.size()) return false;
  // Back through the points before this one, to the last capture or pawn move, or the start.
  for (int clock = 0; clock < kDrawingClock; ++clock) {
    const MoveInfo* point = i > 0 ? &history_[--i] : nullptr;
    if (point == nullptr || point->Position.size() != kSquareCount || point->From == Square::None ||
        point->To == Square::None)
      return clock + startHalfMoveClock_ >= kDrawingClock;
    const char moved = point->Position[static_cast<std::size_t>(SquareNumber(point->From) - 1)];
    const char taken = point->Position[static_cast<std::size_t>(SquareNumber(point->To) - 1)];
    if (moved == 'p' || moved == 'P' || taken != ' ') return false;
  }
  return true;
}

bool TChessGame::IsFiftyMoveDraw() const {
  return FiftyMovesAt(FCurrentMove, FWhiteToMove) && rules::HasLegalMove(RulesPosition());
}

bool TChessGame::HistoryEndFiftyMoves() const { return FiftyMovesAt(FHistoryEndMove, FHistoryEndWhite); }

bool TChessGame::GotoMove(int moveNumber, bool whiteToMove) {
  StopThinking();
  const bool beyondEnd =
      moveNumber > FHistoryEndMove || (moveNumber == FHistoryEndMove && FHistoryEndWhite && !whiteToMove);
  if (moveNumber < 1 || beyondEnd) return false;

  // A point this game has not recorded keeps the board as it is: the start before any move.
  // In a game begun with black to move, white's half of move 1 was never played, and going
  // there would hand the move to the wrong side.
  const MoveInfo* entry = HistoryEntry(moveNumber, whiteToMove);
  if (entry == nullptr && !history_.empty()) return false;
  const std::string previous = Position();
  WritePosition([&] {
    FCurrentMove = moveNumber;
    FWhiteToMove = whiteToMove;
    if (entry != nullptr) {
      const char filler = board_[0];
      board_ = BoardOf(*entry);
      board_[0] = filler;
      FEnPassant = entry->EnPassant;
      FCastlingAllowed = entry->Castling;
    }
  });
  RedrawChangedSquares(previous);
  PositionShown();
  return true;
}

bool TChessGame::MoveBack() {
  return FWhiteToMove ? GotoMove(FCurrentMove - 1, false) : GotoMove(FCurrentMove, true);
}

bool TChessGame::MoveForward() {
  return FWhiteToMove ? GotoMove(FCurrentMove, false) : GotoMove(FCurrentMove + 1, true);
}

void TChessGame::RedrawChangedSquares(std::string_view previous) {
  for (int n = 1; n <= kSquareCount; ++n) {
    const Square s = SquareFromNumber(n);
    const std::size_t i = static_cast<std::size_t>(n - 1);
    const char before = i < previous.size() ? previous[i] : '\0';
    if (PieceAt(s) == before) continue;
    DrawSquare(s);
    if (PieceAt(s) != ' ') DrawPiece(s, PieceAt(s));
  }
  DrawBoardLines();
}

bool TChessGame::LoadGame(const rules::Position& start, const std::vector<rules::Move>& moves,
                          int startHalfMoveClock) {
  // The whole game is checked before anything changes, so a bad game leaves this one as it is.
  const std::size_t first = start.WhiteToMove ? 0 : 1;
  std::vector<MoveInfo> history(first + moves.size() + 1);
  rules::Position position = start;
  for (std::size_t i = 0;; ++i) {
    const char* squares = position.Board.data() + 1;
    const Square from = i < moves.size() ? moves[i].From : Square::None;
    const Square to = i < moves.size() ? moves[i].To : Square::None;
    history[first + i] = MoveInfo{std::string(squares, strnlen(squares, kSquareCount)), position.Castling,
                                  from, to, position.EnPassant};
    if (i == moves.size()) break;
    if (!rules::IsLegal(position, from, to)) return false;
    // A pawn becomes a queen, rook, bishop or knight; no other letter is a piece to promote to.
    const char promotion = moves[i].Promotion;
    if (rules::IsPromotion(position, from, to) && promotion != 0 &&
        std::string_view("QRBN").find(promotion) == std::string_view::npos)
      return false;
    rules::Play(position, moves[i]);
  }

  StopThinking();
  const std::size_t end = first + moves.size();
  WritePosition([&] {
    const char filler = board_[0];
    board_ = position.Board;
    board_[0] = filler;
    FWhiteToMove = position.WhiteToMove;
    FCastlingAllowed = position.Castling;
    FEnPassant = position.EnPassant;
    FCurrentMove = static_cast<int>(end / 2) + 1;
  });
  history_ = std::move(history);
  startHalfMoveClock_ = std::clamp(startHalfMoveClock, 0, 100);
  ++historyVersion_;
  ++FGameSerial;
  FHistoryEndMove = FCurrentMove;
  FHistoryEndWhite = FWhiteToMove;
  PositionShown();
  Paint();
  return true;
}

void TChessGame::GetMoveList(std::vector<std::string>& list, int firstMoveNumber) const {
  const std::size_t halfMoves = HistoryIndex(FHistoryEndMove, FHistoryEndWhite);
  for (std::size_t i = 0; i < halfMoves; ++i) {
    const bool recorded = i < history_.size();
    const std::string squares = SquareText(recorded ? history_[i].From : Square::None) + "-" +
                                SquareText(recorded ? history_[i].To : Square::None);
    if (i % 2 == 0)
      list.push_back(std::to_string(static_cast<int>(i / 2) + firstMoveNumber) + ". " + squares);
    else
      list.push_back(std::string(14, ' ') + squares);
  }
}
