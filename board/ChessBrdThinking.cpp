// The board's side of the thinking thread: creating it, starting and stopping it, the end of
// its cycles, and the properties that configure it.

#include <algorithm>

#include "ChessBrd.h"
#include "ChessThread.h"

namespace {
constexpr int kMinSearchDepth = 1;
constexpr int kMaxSearchDepth = 8;
}  // namespace

void TChessBrd::CreateThread() {
  FThread = std::make_unique<TChessThread>(TChessThread::Links{*this, FComputerPlaysWhite,
                                                               FComputerPlaysBlack, FSearchDepth, FMoveTime,
                                                               FThinkingPriority, [this] { EndCycle(); }});
}

void TChessBrd::StartThinking() {
  if (FDesigning || !FThread) return;
  FThread->ClearStop();
  FThread->Resume();
}

void TChessBrd::StopThinking() {
  if (!FThread) return;
  // Called from inside a hand-back (an event handler, or a command run in a modal loop
  // there): the thread waits for this very call to return, so waiting for it to park would
  // never end. It parks at the end of its cycle instead.
  if (FThread->InSynchronize()) {
    FThread->RequestStop();
    return;
  }
  // After a mate or draw the thread is left running; it looks at whatever the caller changes
  // next, as it would have in its next cycle.
  if (GameOver()) {
    FThread->WakeToRecheck();
    return;
  }
  FThread->RequestStop();
  while (!FThread->Suspended()) platform::WaitForMessages();
}

void TChessBrd::EndCycle() {
  FThread->ClearThinking();
  FThread->Suspend();
  if (!FThread->StopRequested()) StartThinking();
}

bool TChessBrd::Thinking() const { return FThread && FThread->Thinking(); }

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
  FSearchDepth = std::clamp(value, kMinSearchDepth, kMaxSearchDepth);
}

void TChessBrd::SetMoveTime(int value) { FMoveTime = std::clamp(value, 0, kMaxMoveTime); }

void TChessBrd::SetThinkingPriority(TThreadPriority value) {
  FThinkingPriority = value;
  if (FThread) FThread->SetPriority(value);
}
