#pragma once
// A chess clock: the time control, each side's time left, which side's clock runs, and the
// moves of each period. It reads the time from the source it is given (the program's steady
// clock; a test's hand-moved one) and never waits: whoever shows it asks it when they like.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace chessclock {

using Milliseconds = std::chrono::milliseconds;
using TimePoint = std::chrono::steady_clock::time_point;
/// Where the clock reads the time: monotonic, never going back.
using TimeSource = std::function<TimePoint()>;

/// One period of a time control: `Base` for `Moves` moves of each side (0: the rest of the
/// game), with `Increment` added after every move.
struct Period {
  int Moves = 0;
  Milliseconds Base{0};
  Milliseconds Increment{0};
  bool operator==(const Period&) const = default;
};

/// The time control of a game; no periods is a game without clocks. Only the last period may
/// be of the rest of the game; a last period of some moves is played over and over.
struct TimeControl {
  std::vector<Period> Periods;
  bool None() const { return Periods.empty(); }
  bool operator==(const TimeControl&) const = default;
};

/// `base` for the whole game, `increment` after each move, or, with `moves`, for every
/// `moves` moves.
TimeControl SuddenDeath(Milliseconds base, Milliseconds increment, int moves = 0);
/// 40 moves in 90 minutes, then 30 minutes for the rest of the game, 30 seconds added per move.
TimeControl Classical();

/// One side's clock at a moment: what the game keeps after each move, to show when stepping
/// back and to put back when a move is taken back.
struct SideTime {
  Milliseconds Left{0};
  int MovesInPeriod = 0;  // moves played by this side in its current period
  int Period = 0;         // index in the control's periods
  bool operator==(const SideTime&) const = default;
};

struct ClockState {
  SideTime White;
  SideTime Black;
  bool operator==(const ClockState&) const = default;
};

class GameClock {
 public:
  explicit GameClock(TimeSource now);

  /// Both sides get the first period's time; no clock runs.
  void Reset(const TimeControl& control);
  const TimeControl& Control() const { return control_; }

  /// Time left now, never below zero.
  Milliseconds Left(bool white) const;
  /// Whether the side's time is up.
  bool Flagged(bool white) const { return Left(white) <= Milliseconds{0}; }
  /// Moves the side must still play before its clock is filled up again; none in a period of
  /// the rest of the game.
  std::optional<int> MovesToGo(bool white) const;
  /// The increment the side gets after its next move.
  Milliseconds Increment(bool white) const;

  /// Which clock runs; none while paused or before the first move is awaited.
  std::optional<bool> Running() const { return running_; }
  /// Starts the side's clock (the other one stops); a side out of time stays out of time.
  void Run(bool white);
  /// Stops both clocks, keeping the time used so far.
  void Pause();

  /// The running side has moved: its time used is taken, the increment added, the next
  /// period's time added when it has played the period's moves; then the other clock runs.
  /// A side whose time was up gets nothing and the clocks stop. Does nothing while paused.
  void Switch();

  /// The clocks as they stand (the running one read now).
  ClockState State() const;
  /// Puts back clocks kept earlier; no clock runs afterwards.
  void Restore(const ClockState& state);

 private:
  SideTime& Side(bool white) { return white ? white_ : black_; }
  const SideTime& Side(bool white) const { return white ? white_ : black_; }
  const Period& PeriodOf(const SideTime& side) const;
  /// Folds the running clock's time used into its side.
  void Settle();

  TimeSource now_;
  TimeControl control_;
  SideTime white_;
  SideTime black_;
  std::optional<bool> running_;
  TimePoint since_{};  // when the running clock last started or was settled
};

}  // namespace chessclock
