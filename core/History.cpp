// The game history: its entries, the repetition test, stepping through the game and the move
// list.

#include <string>

#include "ChessGame.h"

namespace {

/// "E2": the file letter in upper case and the rank digit. A point without a recorded move
/// (only when a game was begun with black to move) shows "--".
std::string SquareText(Square s) {
  if (SquareNumber(s) < 1 || SquareNumber(s) > kSquareCount) return "--";
  return {static_cast<char>('A' + FileOf(s) - 1), static_cast<char>('0' + RankOf(s))};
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
  if (index >= FHistory.size() || FHistory[index].Position.empty()) return nullptr;
  return &FHistory[index];
}

void TChessGame::RecordCurrentPoint(Square from, Square to) {
  // Entries after the current point belong to a line the game has left: a move made here
  // drops them, and the new point has no entry until it is recorded.
  const std::size_t index = HistoryIndex(FCurrentMove, FWhiteToMove);
  FHistory.resize(index + 1);
  FHistory[index] = MoveInfo{Position(), FCastlingAllowed, from, to, FEnPassant};
  ++FHistoryVersion;
}

bool TChessGame::SameRepetitionPosition(const MoveInfo& a, const MoveInfo& b, bool whiteToMove) const {
  return a.Position == b.Position && a.Castling == b.Castling &&
         EffectiveEnPassant(a, whiteToMove) == EffectiveEnPassant(b, whiteToMove);
}

bool TChessGame::IsThreefoldRepetition() const {
  if (FRepetition.HistoryVersion == FHistoryVersion && FRepetition.MoveNumber == FCurrentMove &&
      FRepetition.WhiteToMove == FWhiteToMove)
    return FRepetition.Repeated;

  bool repeated = false;
  if (const MoveInfo* current = HistoryEntry(FCurrentMove, FWhiteToMove)) {
    // Earlier points with the same side to move: every second entry before this one.
    const std::size_t index = HistoryIndex(FCurrentMove, FWhiteToMove);
    int count = 0;
    for (std::size_t i = index; i >= 2 && count < 2;) {
      i -= 2;
      if (SameRepetitionPosition(*current, FHistory[i], FWhiteToMove)) ++count;
    }
    repeated = count >= 2;
  }
  FRepetition = {FHistoryVersion, FCurrentMove, FWhiteToMove, repeated};
  return repeated;
}

bool TChessGame::GotoMove(int moveNumber, bool whiteToMove) {
  StopThinking();
  const bool beyondEnd =
      moveNumber > FHistoryEndMove || (moveNumber == FHistoryEndMove && FHistoryEndWhite && !whiteToMove);
  if (moveNumber < 1 || beyondEnd) return false;

  const std::string previous = Position();
  // A point this game has not recorded (the start, before any move) keeps the board as it is.
  const MoveInfo* entry = HistoryEntry(moveNumber, whiteToMove);
  WritePosition([&] {
    FCurrentMove = moveNumber;
    FWhiteToMove = whiteToMove;
    if (entry != nullptr) {
      const char filler = FBoard[0];
      FBoard = BoardOf(*entry);
      FBoard[0] = filler;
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

void TChessGame::GetMoveList(std::vector<std::string>& list) const {
  const std::size_t halfMoves = HistoryIndex(FHistoryEndMove, FHistoryEndWhite);
  for (std::size_t i = 0; i < halfMoves; ++i) {
    const bool recorded = i < FHistory.size();
    const std::string squares = SquareText(recorded ? FHistory[i].From : Square::None) + "-" +
                                SquareText(recorded ? FHistory[i].To : Square::None);
    if (i % 2 == 0)
      list.push_back(std::to_string(i / 2 + 1) + ". " + squares);
    else
      list.push_back(std::string(14, ' ') + squares);
  }
}
