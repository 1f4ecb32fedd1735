// The thinking thread's cycle and its hand-back of the chosen move.

#include "ChessThread.h"

#include <chrono>
#include <span>

#include "UciEngine.h"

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
  Cycles();
  program_.reset();  // the program ends on the thread that started it
}

void TChessThread::Cycles() {
  while (!Terminated()) {
    // Read before the turn test, so a StartThinking that follows it is never slept through.
    const std::uint64_t resumes = ResumeCount();
    const ExternalEngine choice = links_.Engine.Get();
    // A program no longer chosen as it was started ends now, not at the next search.
    if (program_ && (choice.Program != programChoice_.Program || choice.Strength != programChoice_.Strength))
      program_.reset();
    searched_ = links_.Game.Snapshot();

    // Step 1. The computer's turn, with something to search? Otherwise wait for a change.
    if (!ComputersTurn(searched_.WhiteToMove) || !CopyHasLegalMove()) {
      ParkUnlessResumedSince(resumes);
      continue;
    }

    // Step 2. Search at the current priority and level, and hand the move back unless stopped.
    SetPriority(links_.ThinkingPriority.load());
    FThinking.store(true);
    if (!Think(choice)) return;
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

bool TChessThread::Think(const ExternalEngine& choice) {
  if (!choice.Program.empty()) {
    if (!Synchronize([this] { DescribeGame(); })) return false;
    if (AskProgram(choice) || StopRequested()) return true;
    // The game stays as it is; the built-in engine answers in the program's place.
    program_.reset();
    links_.Engine.DropProgram(choice.Program);
    if (!Synchronize([this] { links_.ReportFault(fault_); })) return false;
  }
  const int moveTime = links_.MoveTime.load();
  if (moveTime > 0 && !Synchronize([this] { CopyEarlierPositions(); })) return false;
  Search(moveTime);
  // Engine indices 0..63 are square numbers 1..64. A promotion becomes the piece the search
  // chose: a knight found as a mate must not be played as a queen that only stalemates.
  const engine::Move move = MoveToPlay();
  chosen_ = {SquareFromNumber(move.From() + 1), SquareFromNumber(move.To() + 1),
             move.Has(engine::Promotion) ? PromotionLetter(move) : '\0'};
  return true;
}

bool TChessThread::AskProgram(const ExternalEngine& choice) {
  using Outcome = TUciEngine::Outcome;
  // One that ignored the last stop has been ended, and is started afresh.
  if (program_ && !program_->Settle(FStop)) {
    if (StopRequested()) return true;
    program_.reset();
  }
  Outcome outcome = Outcome::Done;
  if (!program_) {
    program_ = std::make_unique<TUciEngine>(choice.Program);
    programChoice_ = choice;
    outcome = program_->Start(FStop);
    if (outcome == Outcome::Done) outcome = program_->Prepare(choice.Strength, FStop);
    if (outcome == Outcome::Stopped) program_.reset();  // greeted halfway: start afresh next time
  }
  if (outcome == Outcome::Done) outcome = program_->Search(positionCommand_, choice.MoveTime, FStop);
  if (outcome == Outcome::Stopped) return true;
  fault_.Engine = !program_->Name().empty() ? program_->Name()
                  : !choice.Name.empty()    ? choice.Name
                                            : choice.Program;
  if (outcome == Outcome::Failed) {
    fault_.Fault = program_->Fault();
    fault_.Detail = program_->FaultDetail();
    return false;
  }
  const MoveReading reading = ReadUciMove(program_->Move(), searched_, chosen_);
  if (reading == MoveReading::Legal) return true;
  fault_.Fault = reading == MoveReading::Illegal ? EngineFault::IllegalMove : EngineFault::Garbage;
  fault_.Detail = TUciEngine::Printable(program_->Move());
  return false;
}

void TChessThread::DescribeGame() { positionCommand_ = UciPositionCommand(links_.Game, searched_); }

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
  const bool made = chosen_.Promotion != 0 ? links_.Game.MakeMove(chosen_.From, chosen_.To, chosen_.Promotion)
                                           : links_.Game.MakeMove(chosen_.From, chosen_.To);
  lastHandBack_ = made ? HandBack::Made : HandBack::Refused;
}
