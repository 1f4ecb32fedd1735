// The thinking thread's cycle and its hand-back of the chosen move.

#include "ChessThread.h"

#include <chrono>
#include <span>

namespace {

/// The board's promotion letter of the piece a promoting engine move makes.
char PromotionLetter(engine::Move move) {
  switch (move.PromotionPiece()) {
    case engine::Knight:
      return 'n';
    case engine::Bishop:
      return 'b';
    case engine::Rook:
      return 'r';
    default:
      return 'q';
  }
}

}  // namespace

TChessThread::TChessThread(Links links) : links_(std::move(links)) {}

TChessThread::~TChessThread() {
  RequestStop();  // a deep search ends within a few nodes instead of running to its depth
  TerminateAndWait();
}

bool TChessThread::ComputersTurn(bool whiteToMove) const {
  return whiteToMove ? links_.ComputerPlaysWhite.load() : links_.ComputerPlaysBlack.load();
}

bool TChessThread::CopyHasLegalMove() {
  engine_.CopyPosition(searched_.Board, searched_.WhiteToMove, searched_.Castling, searched_.EnPassant);
  return engine_.LegalMoves(legalMoves_) > 0;
}

void TChessThread::Execute() {
  while (!Terminated()) {
    // Read before the turn test, so a StartThinking that follows it is never slept through.
    const std::uint64_t resumes = ResumeCount();
    searched_ = links_.Game.Snapshot();

    // Step 1. The computer's turn, with something to search? Otherwise wait for a change.
    if (!ComputersTurn(searched_.WhiteToMove) || !CopyHasLegalMove()) {
      ParkUnlessResumedSince(resumes);
      continue;
    }

    // Step 2. Search at the current priority and level, and hand the move back unless stopped.
    SetPriority(links_.ThinkingPriority.load());
    FThinking.store(true);
    const int moveTime = links_.MoveTime.load();
    if (moveTime > 0 && !Synchronize([this] { CopyEarlierPositions(); })) return;
    Search(moveTime);
    if (!StopRequested()) {
      FThinking.store(false);
      if (!Synchronize([this] { HandBackMove(); })) return;
      // The same position would give the same refused move: wait for a change instead.
      if (lastHandBack_ == HandBack::Refused) {
        ParkUnlessResumedSince(resumes);
        continue;
      }
    }

    // Step 3. Cycle end: the board clears the thinking flag and parks the thread if stopped.
    if (!Synchronize(links_.EndCycle)) return;
  }
}

void TChessThread::Search(int moveTime) {
  if (moveTime <= 0) {
    engine_.ChooseMove(searched_.Board, searched_.WhiteToMove, searched_.Castling, searched_.EnPassant,
                       links_.SearchDepth.load(), FStop);
    return;
  }
  // The time level: the game's earlier positions count as draws by repetition, and iterations
  // go on until the time is up (the search ends itself there, as it ends on a stop).
  for (int i = 0; i < earlierCount_; ++i) {
    const PositionSnapshot& earlier = earlier_[i];
    engine_.CopyPosition(earlier.Board, earlier.WhiteToMove, earlier.Castling, earlier.EnPassant);
    earlierKeys_[i] = engine_.Key();
  }
  const std::chrono::milliseconds time(moveTime);
  deadline_.Set(engine::SearchDeadline::Clock::now(), time, time);
  engine::SearchLimits limits = engine::UntilDeadline(deadline_);
  limits.earlierPositions =
      std::span<const engine::PositionKey>(earlierKeys_, static_cast<std::size_t>(earlierCount_));
  engine_.ChooseMove(searched_.Board, searched_.WhiteToMove, searched_.Castling, searched_.EnPassant, limits,
                     FStop);
}

void TChessThread::CopyEarlierPositions() {
  earlierCount_ = 0;
  const TChessGame& game = links_.Game;
  // A changed position gets no history: its search is dropped at the hand-back anyway.
  if (game.PositionStamp() != searched_.Stamp) return;
  int moveNumber = game.CurrentMove();
  bool whiteToMove = game.WhiteToMove();
  while (earlierCount_ < kMaxEarlierPositions) {
    // The point before: black's point of the same move, or white's of the move before.
    if (whiteToMove) --moveNumber;
    whiteToMove = !whiteToMove;
    const MoveInfo* point = game.HistoryEntry(moveNumber, whiteToMove);
    if (point == nullptr || point->Position.size() != kSquareCount || point->From == Square::None ||
        point->To == Square::None)
      return;
    // No position before a capture or a pawn move can come back.
    const char moved = point->Position[static_cast<std::size_t>(SquareNumber(point->From) - 1)];
    const char taken = point->Position[static_cast<std::size_t>(SquareNumber(point->To) - 1)];
    if (moved == 'p' || moved == 'P' || taken != ' ') return;
    PositionSnapshot& copy = earlier_[earlierCount_++];
    copy.Board[0] = ' ';
    point->Position.copy(copy.Board + 1, kSquareCount);
    copy.Board[kSquareCount + 1] = '\0';
    copy.WhiteToMove = whiteToMove;
    copy.Castling = point->Castling;
    copy.EnPassant = point->EnPassant;
  }
}

engine::Move TChessThread::MoveToPlay() const {
  return engine_.CompletedDepth() > 0 ? engine_.CompletedMove() : legalMoves_[0];
}

void TChessThread::HandBackMove() {
  if (links_.Game.PositionStamp() != searched_.Stamp) {
    lastHandBack_ = HandBack::Stale;
    return;
  }
  // Engine indices 0..63 are square numbers 1..64. A promotion becomes the piece the search
  // chose: a knight found as a mate must not be played as a queen that only stalemates.
  const engine::Move move = MoveToPlay();
  const Square from = SquareFromNumber(move.From() + 1);
  const Square to = SquareFromNumber(move.To() + 1);
  const bool made = move.Has(engine::Promotion) ? links_.Game.MakeMove(from, to, PromotionLetter(move))
                                                : links_.Game.MakeMove(from, to);
  lastHandBack_ = made ? HandBack::Made : HandBack::Refused;
}
