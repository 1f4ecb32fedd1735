// The thinking thread's cycle and its hand-back of the chosen move.

#include "ChessThread.h"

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

TChessThread::TChessThread(Links links) : FLinks(std::move(links)) {}

TChessThread::~TChessThread() {
  RequestStop();  // a deep search ends within a few nodes instead of running to its depth
  TerminateAndWait();
}

bool TChessThread::ComputersTurn(bool whiteToMove) const {
  return whiteToMove ? FLinks.ComputerPlaysWhite.load() : FLinks.ComputerPlaysBlack.load();
}

bool TChessThread::CopyHasLegalMove() {
  FEngine.CopyPosition(FSearched.Board, FSearched.WhiteToMove, FSearched.Castling, FSearched.EnPassant);
  return FEngine.LegalMoves(FLegalMoves) > 0;
}

void TChessThread::Execute() {
  while (!Terminated()) {
    // Read before the turn test, so a StartThinking that follows it is never slept through.
    const std::uint64_t resumes = ResumeCount();
    FSearched = FLinks.Game.Snapshot();

    // Step 1. The computer's turn, with something to search? Otherwise wait for a change.
    if (!ComputersTurn(FSearched.WhiteToMove) || !CopyHasLegalMove()) {
      ParkUnlessResumedSince(resumes);
      continue;
    }

    // Step 2. Search at the current priority and depth, and hand the move back unless stopped.
    SetPriority(FLinks.ThinkingPriority.load());
    FThinking.store(true);
    FEngine.ChooseMove(FSearched.Board, FSearched.WhiteToMove, FSearched.Castling, FSearched.EnPassant,
                       FLinks.SearchDepth.load(), FStop);
    if (!StopRequested()) {
      FThinking.store(false);
      if (!Synchronize([this] { HandBackMove(); })) return;
      // The same position would give the same refused move: wait for a change instead.
      if (FLastHandBack == HandBack::Refused) {
        ParkUnlessResumedSince(resumes);
        continue;
      }
    }

    // Step 3. Cycle end: the board clears the thinking flag and parks the thread if stopped.
    if (!Synchronize(FLinks.EndCycle)) return;
  }
}

void TChessThread::HandBackMove() {
  if (FLinks.Game.PositionStamp() != FSearched.Stamp) {
    FLastHandBack = HandBack::Stale;
    return;
  }
  // Engine indices 0..63 are square numbers 1..64. A promotion becomes the piece the search
  // chose: a knight found as a mate must not be played as a queen that only stalemates.
  const engine::Move move = FEngine.ChosenMove();
  const Square from = SquareFromNumber(move.From() + 1);
  const Square to = SquareFromNumber(move.To() + 1);
  const bool made = move.Has(engine::Promotion) ? FLinks.Game.MakeMove(from, to, PromotionLetter(move))
                                                : FLinks.Game.MakeMove(from, to);
  FLastHandBack = made ? HandBack::Made : HandBack::Refused;
}
