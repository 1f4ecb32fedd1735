// The board's side of the thinking thread: creating it, starting and stopping it, the end of
// its cycles, and the properties that configure it.

#include <algorithm>

#include "ChessBrd.h"
#include "ChessThread.h"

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
  // Called from inside a hand-back (an event handler, among them the mate or draw handler of
  // a game's final move, or a command run in a modal loop there): the thread waits for this
  // very call to return, so waiting for it to park would never end. It parks at the end of
  // its cycle instead.
  if (FThread->InSynchronize()) {
    FThread->RequestStop();
    return;
  }
  // Everywhere else it parks now, after the end of a game too: a thread left running would
  // play from whatever position the player reviews next and cut the recorded game there.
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

void TChessBrd::SetSearchDepth(int value) { FSearchDepth = std::clamp(value, engine::kMinSearchDepth, engine::kMaxSearchDepth); }

void TChessBrd::SetMoveTime(int value) { FMoveTime = std::clamp(value, 0, kMaxMoveTime); }

void TChessBrd::SetThinkingPriority(TThreadPriority value) {
  FThinkingPriority = value;
  if (FThread) FThread->SetPriority(value);
}
