// The board's side of the thinking thread: creating it, starting and stopping it, the end of
// its cycles, and the properties that configure it.

#include <algorithm>

#include "ChessBrd.h"
#include "ChessThread.h"
#include "GameSession.h"

void TChessBrd::CreateThread() {
  thread_ = std::make_unique<TChessThread>(TChessThread::Links{
      *this, FComputerPlaysWhite, FComputerPlaysBlack, FSearchDepth, FMoveTime, FRating, FThinkingPriority,
      FHeld, [this] { return session_ != nullptr ? session_->ReadForComputer() : std::nullopt; },
      engineChoice_, *openingVariety_, [this] { EndCycle(); },
      [this](const EngineFaultReport& report) {
        if (OnEngineFault) OnEngineFault(report);
      },
      [this](ThinkingReport report) { thinkingListeners_.Post(std::move(report)); }});
}

void TChessBrd::StartThinking() {
  if (FDesigning || !thread_) return;
  thread_->ClearStop();
  thread_->Resume();
}

void TChessBrd::StopThinking() {
  if (!thread_) return;
  // Called from inside a hand-back (an event handler, among them the mate or draw handler of
  // a game's final move, or a command run in a modal loop there): the thread waits for this
  // very call to return, so waiting for it to park would never end. It parks at the end of
  // its cycle instead.
  if (thread_->InSynchronize()) {
    thread_->RequestStop();
    return;
  }
  // Everywhere else it parks now, after the end of a game too: a thread left running would
  // play from whatever position the player reviews next and cut the recorded game there.
  thread_->RequestStop();
  while (!thread_->Suspended()) platform::WaitForMessages();
}

void TChessBrd::EndCycle() {
  thread_->ClearThinking();
  thread_->Suspend();
  if (!thread_->StopRequested()) StartThinking();
}

bool TChessBrd::Thinking() const { return thread_ && thread_->Thinking(); }

bool TChessBrd::ThreadParked() const { return !thread_ || thread_->Parked(); }

void TChessBrd::SetComputerPlaysWhite(bool value) {
  StopThinking();
  FComputerPlaysWhite = value;
  StartThinking();
}

void TChessBrd::SetComputerPlaysBlack(bool value) {
  StopThinking();
  FComputerPlaysBlack = value;
  StartThinking();
}

void TChessBrd::SetSearchDepth(int value) {
  FSearchDepth = std::clamp(value, engine::kMinSearchDepth, engine::kMaxSearchDepth);
}

void TChessBrd::SetMoveTime(int value) { FMoveTime = std::clamp(value, 0, kMaxMoveTime); }

void TChessBrd::SetChosenEngine(const ExternalEngine& value) {
  StopThinking();
  engineChoice_.Set(value);
  StartThinking();  // a cycle ends the program no longer chosen, even when no search follows
}

void TChessBrd::SetHeld(bool value) {
  if (value == FHeld.load()) return;
  StopThinking();
  FHeld = value;
  CloseChooser();  // a promotion waiting for its piece is not played on a held board
  StartThinking();
}

void TChessBrd::SetThinkingPriority(TThreadPriority value) {
  FThinkingPriority = value;
  if (thread_) thread_->SetPriority(value);
}
