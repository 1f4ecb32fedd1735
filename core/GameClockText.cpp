/*
 * Converts clock readings and time controls to and from text. Both readers work through a view of
 * the text from the front: two small helpers each take a number or a character off it, and what is
 * left goes to the next step. A reader succeeds only once the whole text is used up, so stray
 * characters at the end make it return nothing.
 */
#include "GameClockText.h"

#include <algorithm>
#include <cstdio>

namespace chessclock {

namespace {

constexpr long long kMsPerSecond = 1000;

/// Reads the digits at the front of text (at least one, at most maxDigits) and drops them.
std::optional<long long> TakeNumber(std::string_view& text, std::size_t maxDigits) {
  std::size_t n = 0;
  long long value = 0;
  // Digits beyond maxDigits stay in the text, where the caller's next step fails on them. The
  // callers' limit of nine at most also keeps the value far from overflowing.
  while (n < text.size() && n < maxDigits && text[n] >= '0' && text[n] <= '9')
    value = value * 10 + (text[n++] - '0');
  if (n == 0) return std::nullopt;
  text.remove_prefix(n);
  return value;
}

bool TakeChar(std::string_view& text, char c) {
  if (text.empty() || text.front() != c) return false;
  text.remove_prefix(1);
  return true;
}

}  // namespace

std::string ClockText(Milliseconds time) {
  const long long ms = std::max<long long>(0, time.count());
  const long long seconds = ms / kMsPerSecond;
  char text[48];
  int length =
      std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
  // 3500 ms gives "0:00:03.500", cut to "0:00:03.5". The fraction is not zero here, so the
  // trimming stops at one of its digits before it can reach the point or the seconds.
  if (const long long fraction = ms % kMsPerSecond; fraction != 0) {
    length +=
        std::snprintf(text + length, sizeof text - static_cast<std::size_t>(length), ".%03lld", fraction);
    while (text[length - 1] == '0') --length;
  }
  return {text, static_cast<std::size_t>(length)};
}

std::optional<Milliseconds> ReadClockText(std::string_view text) {
  // The fields in front may be left out ("4:51", "9"): the first one given counts whole hours,
  // minutes or seconds, each one after it is below 60.
  std::optional<long long> total = TakeNumber(text, 9);
  if (!total) return std::nullopt;
  // Each further field turns the total into the next smaller unit: "4:51" starts as 4 and becomes
  // 4 * 60 + 51 = 291 seconds. The unit of the first field therefore follows from how many fields
  // come after it.
  for (int fields = 1; fields < 3 && TakeChar(text, ':'); ++fields) {
    const std::optional<long long> field = TakeNumber(text, 2);
    if (!field || *field > 59) return std::nullopt;
    *total = *total * 60 + *field;
  }
  long long ms = *total * kMsPerSecond;
  if (TakeChar(text, '.')) {
    const std::size_t digits = text.size();
    const std::optional<long long> fraction = TakeNumber(text, 3);
    if (!fraction) return std::nullopt;
    long long scale = 1;
    // The digits taken are the shrinkage of the text. For ".5" that is one, so scale becomes 100
    // and 5 counts as 500 ms; ".05" gives 5 * 10 = 50 ms.
    for (std::size_t i = digits - text.size(); i < 3; ++i) scale *= 10;
    ms += *fraction * scale;
  }
  if (!text.empty()) return std::nullopt;
  return Milliseconds{ms};
}

std::string TimeControlText(const TimeControl& control) {
  std::string text;
  for (const Period& period : control.Periods) {
    if (!text.empty()) text += ':';
    if (period.Moves > 0) text += std::to_string(period.Moves) + '/';
    text += std::to_string(period.Base.count() / kMsPerSecond);
    if (period.Increment.count() > 0) text += '+' + std::to_string(period.Increment.count() / kMsPerSecond);
  }
  return text;
}

std::optional<TimeControl> ReadTimeControlText(std::string_view text, Milliseconds shortestBase) {
  constexpr long long kMostMoves = 1000;
  constexpr long long kMostSeconds = 7 * 24 * 3600;  // a week
  TimeControl control;
  // The body runs at least once, so an empty text fails for want of a number instead of giving a
  // control without periods. A colon at the end fails the same way.
  do {
    if (!control.Periods.empty() && !TakeChar(text, ':')) return std::nullopt;
    std::optional<long long> first = TakeNumber(text, 7);
    Period period;
    // Only the slash tells whether the number was a move count. In "40/5400+30" the 40 becomes the
    // moves and 5400 is read in its place as the base.
    if (first && TakeChar(text, '/')) {
      if (*first < 1 || *first > kMostMoves) return std::nullopt;
      period.Moves = static_cast<int>(*first);
      first = TakeNumber(text, 7);
    }
    if (!first || *first > kMostSeconds || Milliseconds{*first * kMsPerSecond} < shortestBase)
      return std::nullopt;
    period.Base = Milliseconds{*first * kMsPerSecond};
    if (TakeChar(text, '+')) {
      const std::optional<long long> increment = TakeNumber(text, 7);
      if (!increment || *increment > kMostSeconds) return std::nullopt;
      period.Increment = Milliseconds{*increment * kMsPerSecond};
    }
    // Only the last period may last the rest of the game.
    if (!control.Periods.empty() && control.Periods.back().Moves == 0) return std::nullopt;
    control.Periods.push_back(period);
  } while (!text.empty());
  return control;
}

}  // namespace chessclock
