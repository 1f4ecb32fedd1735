// The thinking thread's cycle and its hand-back of the chosen move.

#include "ChessThread.h"

#include "ProgramPlayer.h"

namespace {
// The moves of the named lines are rated as the strongest depth level rates them, whatever the
// level: a beginner's one-move horizon would let a line that loses a pawn through, and the
// rating takes a fraction of a second.
constexpr int kLinesRatingDepth = 5;
}  // namespace

TChessThread::TChessThread(Links links) : links_(std::move(links)), builtIn_(links_.Report) {}

TChessThread::~TChessThread() {
  RequestStop();  // a deep search ends within a few nodes instead of running to its depth
  TerminateAndWait();
}

bool TChessThread::ComputersTurn(bool whiteToMove) const {
  return whiteToMove ? links_.ComputerPlaysWhite.load() : links_.ComputerPlaysBlack.load();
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
    if (program_ &&
        (choice.Program != program_->Choice().Program || choice.Strength != program_->Choice().Strength))
      program_.reset();
    searched_ = links_.Game.Snapshot();

    // Step 1. The computer's turn, with something to search? Otherwise wait for a change.
    if (links_.Held.load() || !ComputersTurn(searched_.Position.Position.WhiteToMove) ||
        !builtIn_.CanMove(searched_.Position)) {
      ParkUnlessResumedSince(resumes);
      continue;
    }

    // Step 2. Think at the current priority and level, and hand the move back unless stopped.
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
  if (!Synchronize([this] { clock_ = links_.ReadClock(); })) return false;
  if (!choice.Program.empty()) {
    if (!Synchronize([this] { DescribeGame(); })) return false;
    if (!program_) program_ = std::make_unique<TProgramPlayer>(choice, links_.Report);
    const TPlayer::Outcome outcome =
        program_->Think({searched_, positionCommand_, 1, choice.MoveTime, {}, clock_}, FStop);
    if (outcome == TPlayer::Outcome::Done) chosen_ = program_->Chosen();
    if (outcome != TPlayer::Outcome::Failed) return true;
    // The game stays as it is; the built-in engine answers in the program's place.
    fault_ = program_->Fault();
    program_.reset();
    links_.Engine.DropProgram(choice.Program);
    if (!Synchronize([this] { links_.ReportFault(fault_); })) return false;
  }
  const int moveTime = links_.MoveTime.load();
  if (const std::optional<ChosenMove> lineMove =
          links_.Variety.Choose(searched_.Position, kLinesRatingDepth, FStop)) {
    chosen_ = *lineMove;
    return true;
  }
  earlierCount_ = 0;
  if ((moveTime > 0 || clock_) && !Synchronize([this] { CopyEarlierPositions(); })) return false;
  const Question question{searched_,
                          positionCommand_,
                          links_.SearchDepth.load(),
                          moveTime,
                          std::span<const rules::Setup>(earlier_, static_cast<std::size_t>(earlierCount_)),
                          clock_,
                          links_.Rating.load()};
  if (builtIn_.Think(question, FStop) == TPlayer::Outcome::Done) chosen_ = builtIn_.Chosen();
  return true;
}

void TChessThread::DescribeGame() { positionCommand_ = UciPositionCommand(links_.Game, searched_); }

void TChessThread::CopyEarlierPositions() {
  const TChessGame& game = links_.Game;
  // A changed position gets no history: its search is dropped at the hand-back anyway.
  if (game.PositionStamp() != searched_.Stamp) return;
  int moveNumber = game.CurrentMove();
  bool whiteToMove = game.WhiteToMove();
  while (earlierCount_ < TBuiltInPlayer::kMaxEarlierPositions) {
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
    earlier_[earlierCount_++].Position = rules::PositionFromText(
        point->Position.data(), kSquareCount, whiteToMove, point->Castling, point->EnPassant);
  }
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
