#pragma once
// TChessThread: the thinking thread. In cycles it tests whether it is the computer's turn,
// copies the position, asks a player (Player.h) for a move and hands the move back to the
// board's MakeMove on the user-interface thread, then ends the cycle with the board's
// cycle-end routine, also on the user-interface thread.
//
// It never owns the game: it reads the board through the links given at construction. The
// position is copied as a whole under the game's lock, and the stamp taken with it lets the
// hand-back see whether the position changed meanwhile; a move chosen on another position
// is dropped.
//
// The player is the built-in engine, to the depth or, with a time per move (MoveTime), until
// the time is up; that timed level also knows the game's positions since its last capture or
// pawn move, which the thread asks the user-interface thread to copy, as draws by repetition.
// While the game follows the named opening lines, the built-in engine may pick a move of them
// instead of its own best (OpeningVariety.h).
// With a UCI program chosen (ExternalEngine.h) the program thinks instead, for its own time
// per move, told the game from its start. A program that fails (crash, no answer in time, an
// illegal move or garbage) is dropped: the thread reports it and the built-in engine thinks
// about the same position. The program is started on the thread and ended there, when another
// is chosen and when the thread ends. Whoever thinks, its reports go to the Report link.
//
// When there is nothing to search (not the computer's turn, no legal move, or a move the
// board refused on a position that has not changed since) the thread parks instead of
// cycling, so an idle board costs no CPU. Only Resume() (StartThinking) wakes it: the board
// stops it before it moves pieces or changes the side to move or the players.
//
// Every public operation runs on the user-interface thread.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "BuiltInPlayer.h"
#include "ChessGame.h"
#include "ExternalEngine.h"
#include "OpeningVariety.h"
#include "Thread.h"
#include "UciPosition.h"

class TProgramPlayer;

class TChessThread final : public TThread {
 public:
  /// What the thread reads of its board, and the board's cycle-end routine.
  struct Links {
    TChessGame& Game;  // position copy and stamp (any thread); MakeMove (user-interface thread)
    const std::atomic<bool>& ComputerPlaysWhite;
    const std::atomic<bool>& ComputerPlaysBlack;
    const std::atomic<int>& SearchDepth;
    const std::atomic<int>& MoveTime;  // milliseconds; 0: search to SearchDepth
    const std::atomic<int>& Rating;    // a timed level's playing strength; 0: full strength
    const std::atomic<TThreadPriority>& ThinkingPriority;
    const std::atomic<bool>& Held;  // the computer does not move while set
    /// User-interface thread, while the thread waits: the clocks of a game played on them.
    std::function<std::optional<ClockReading>()> ReadClock;
    TEngineChoice& Engine;
    TOpeningVariety& Variety;  // the built-in engine's moves of the named opening lines
    std::function<void()> EndCycle;
    /// User-interface thread, while the thread waits: a chosen program failed and is dropped.
    std::function<void(const EngineFaultReport&)> ReportFault;
    /// The thread, while a player thinks: its reports (see ThinkingListeners.h).
    ThinkingSink Report;
  };

  /// Created suspended: nothing runs before the first Resume().
  explicit TChessThread(Links links);
  /// Stops a search in progress and waits for the thread, which then never touches the board.
  ~TChessThread() override;

  /// 1 while the thread searches (and, after a stop, until the cycle end clears it).
  bool Thinking() const { return FThinking.load(); }
  void ClearThinking() { FThinking.store(false); }
  bool StopRequested() const { return FStop.load(); }
  /// The search winds down within a few nodes and its move is not handed back.
  void RequestStop() { FStop.store(true); }
  void ClearStop() { FStop.store(false); }

 protected:
  void Execute() override;

 private:
  enum class HandBack : std::uint8_t { Made, Refused, Stale };

  /// The cycles, until the thread is terminated.
  void Cycles();
  bool ComputersTurn(bool whiteToMove) const;
  /// Chooses the move (chosen_) with the chosen program, or the built-in engine; false once
  /// terminated.
  bool Think(const ExternalEngine& choice);
  /// User-interface thread, while the thread waits: the game as the program is told it.
  void DescribeGame();
  /// User-interface thread, while the thread waits: copies the game's points before the
  /// searched one, back to its last capture or pawn move (none if the position has changed).
  void CopyEarlierPositions();
  /// User-interface thread, while the thread waits.
  void HandBackMove();

  Links links_;
  std::atomic<bool> FThinking{false};
  std::atomic<bool> FStop{false};
  // Written by the thread before a synchronised call and read inside it, or the other way
  // round: the call's hand-over orders them.
  PositionSnapshot searched_{};
  HandBack lastHandBack_ = HandBack::Made;
  ChosenMove chosen_;
  std::string positionCommand_;
  std::optional<ClockReading> clock_;  // read inside a synchronised call, as positionCommand_
  EngineFaultReport fault_;
  // The game's earlier points for the timed level: copied inside a synchronised call.
  rules::Setup earlier_[TBuiltInPlayer::kMaxEarlierPositions]{};
  int earlierCount_ = 0;
  TBuiltInPlayer builtIn_;
  // The chosen program, thread only: started, spoken to and ended there.
  std::unique_ptr<TProgramPlayer> program_;
};
