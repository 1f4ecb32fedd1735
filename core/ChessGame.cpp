// The position: board array, position text, side to move, castling rights, en passant square,
// and the reset to the initial position.

#include "ChessGame.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::string_view kPieceLetters = " PNBRQKpnbrqk";

/// The texts that ask for the initial position, compared after ASCII lower-casing.
bool AsksForInitialPosition(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), rules::LowerLetter);
  return lower == "init" || lower == "newgame";
}

rules::BoardArray InitialBoard() { return rules::BoardFromText(kInitialPosition, kSquareCount); }

}  // namespace

TChessGame::TChessGame(TObject* sender) : FSender(sender) { ResetGame(); }

std::string TChessGame::Position() const {
  const char* squares = board_.data() + 1;
  return std::string(squares, strnlen(squares, kSquareCount));
}

void TChessGame::SetPosition(std::string_view text) {
  StopThinking();
  rules::BoardArray board;
  board.fill(' ');
  board[65] = '\0';
  // Character i always belongs to square i: an unknown character leaves its square blank
  // instead of shifting the rest of the text.
  const std::size_t n = std::min<std::size_t>(text.size(), kSquareCount);
  for (std::size_t i = 0; i < n && text[i] != '\0'; ++i)
    if (kPieceLetters.find(text[i]) != std::string_view::npos) board[i + 1] = text[i];
  if (AsksForInitialPosition(text)) board = InitialBoard();
  WritePosition([&] { board_ = board; });
  Paint();
}

void TChessGame::SetWhiteToMove(bool value) {
  StopThinking();
  WritePosition([&] { FWhiteToMove = value; });
  PositionShown();
}

void TChessGame::SetCastlingAllowed(CastleSet value) {
  WritePosition([&] { FCastlingAllowed = value; });
}

void TChessGame::SetEnPassant(Square value) {
  const int rank = RankOf(value);
  // Only the squares a double step passes over (ranks 6 and 3) are en passant squares.
  if (value == Square::None || SquareNumber(value) > kSquareCount || (rank != 6 && rank != 3)) return;
  StopThinking();
  WritePosition([&] { FEnPassant = value; });
}

int TChessGame::PieceColor(Square s) const {
  const int n = SquareNumber(s);
  return (n >= 0 && n <= kSquareCount) ? rules::ColorOfLetter(board_[static_cast<std::size_t>(n)]) : -1;
}

void TChessGame::NewGame() {
  ResetGame();
  PositionShown();
  Paint();
}

void TChessGame::ResetGame() {
  StopThinking();
  WritePosition([&] {
    board_ = InitialBoard();
    FWhiteToMove = true;
    FCurrentMove = 1;
    FEnPassant = Square::None;
    FCastlingAllowed = CastleSet::All();
  });
  // A new game starts with an empty history: nothing of an earlier game can count as a
  // repetition or be listed.
  FHistoryEndMove = 1;
  FHistoryEndWhite = true;
  history_.clear();
  startHalfMoveClock_ = 0;
  ++historyVersion_;
  ++FGameSerial;
}

PositionSnapshot TChessGame::Snapshot() const {
  PositionSnapshot snapshot{};
  std::lock_guard<std::mutex> lock(lock_);
  // The counters stay at their defaults: the game keeps no half-move clock, and its move
  // number changes outside the lock, so only the user-interface thread may read it.
  snapshot.Position.Position = {board_, FWhiteToMove, FCastlingAllowed, FEnPassant};
  snapshot.Stamp = stamp_.load(std::memory_order_acquire);
  return snapshot;
}

std::uint64_t TChessGame::PositionStamp() const { return stamp_.load(std::memory_order_acquire); }
