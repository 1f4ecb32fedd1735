/*
 * Keeps two countdowns without a timer: a side's stored time stays untouched while its clock runs,
 * and the time since the last start or settling is subtracted when someone asks. Starting,
 * stopping and switching first fold that elapsed time into the side, so none is lost or charged
 * twice. With no periods in the control no clock can start.
 */
#include "GameClock.h"

#include <algorithm>
#include <utility>

namespace chessclock {

using namespace std::chrono_literals;

TimeControl SuddenDeath(Milliseconds base, Milliseconds increment, int moves) {
  return {{{moves, base, increment}}};
}

TimeControl Classical() { return {{{40, 90min, 30s}, {0, 30min, 30s}}}; }

GameClock::GameClock(TimeSource now) : now_(std::move(now)) {}

void GameClock::Reset(const TimeControl& control) {
  control_ = control;
  const Milliseconds first = control_.None() ? 0ms : control_.Periods.front().Base;
  white_ = black_ = SideTime{first, 0, 0};
  running_.reset();
}

const Period& GameClock::PeriodOf(const SideTime& side) const {
  // Needs a control with at least one period; callers check for that or rely on a running clock,
  // which implies it.
  return control_.Periods[static_cast<std::size_t>(side.Period)];
}

Milliseconds GameClock::Left(bool white) const {
  Milliseconds left = Side(white).Left;
  // An empty running_ equals neither true nor false, so a stopped clock shows its stored time.
  if (running_ == white) left -= std::chrono::duration_cast<Milliseconds>(now_() - since_);
  return std::max(left, 0ms);
}

std::optional<int> GameClock::MovesToGo(bool white) const {
  if (control_.None()) return std::nullopt;
  const SideTime& side = Side(white);
  const Period& period = PeriodOf(side);
  if (period.Moves <= 0) return std::nullopt;
  return period.Moves - side.MovesInPeriod;
}

Milliseconds GameClock::Increment(bool white) const {
  return control_.None() ? 0ms : PeriodOf(Side(white)).Increment;
}

void GameClock::Settle() {
  if (!running_) return;
  const TimePoint now = now_();
  Side(*running_).Left -= std::chrono::duration_cast<Milliseconds>(now - since_);
  since_ = now;
}

void GameClock::Run(bool white) {
  if (control_.None()) return;
  Settle();
  running_ = white;
  since_ = now_();
}

void GameClock::Pause() {
  Settle();
  running_.reset();
}

void GameClock::Switch() {
  if (!running_) return;
  const bool mover = *running_;
  Settle();
  SideTime& side = Side(mover);
  // Tested before the increment is added, which would otherwise bring a fallen flag back to life.
  if (side.Left <= 0ms) {
    side.Left = 0ms;
    running_.reset();
    return;
  }
  side.Left += PeriodOf(side).Increment;
  ++side.MovesInPeriod;
  // In a rest-of-game period there is no count, which does not equal 0. After move 40 of Classical
  // with 2:00 left, the side gets 0:30, then 30:00 for the next period: 32:30.
  if (MovesToGo(mover) == 0) {
    // The last period of some moves starts over; any earlier one hands over to the next.
    if (static_cast<std::size_t>(side.Period) + 1 < control_.Periods.size()) ++side.Period;
    side.MovesInPeriod = 0;
    side.Left += PeriodOf(side).Base;
  }
  running_ = !mover;
}

ClockState GameClock::State() const {
  return {{Left(true), white_.MovesInPeriod, white_.Period},
          {Left(false), black_.MovesInPeriod, black_.Period}};
}

void GameClock::Restore(const ClockState& state) {
  // The control is kept, so the state must come from the same one: its period numbers index that
  // list.
  white_ = state.White;
  black_ = state.Black;
  running_.reset();
}

}  // namespace chessclock
