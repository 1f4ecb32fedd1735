#pragma once
// The clock and the time control as game files write them: a clock reading as "h:mm:ss"
// (the time left after a move) and a time control as "300+5" or "40/5400+30:1800+30"
// (seconds; moves per period before the slash, the increment after the plus).

#include <optional>
#include <string>
#include <string_view>

#include "GameClock.h"

namespace chessclock {

/// "0:04:51", "1:02:03.5": hours, minutes, seconds and any fraction of a second; a negative time
/// is written as zero.
std::string ClockText(Milliseconds time);
/// What ClockText writes, and the same with the leading fields left out ("4:51"): each field
/// unsigned digits, minutes and seconds below 60, a fraction of up to three digits; none for
/// anything else, so a sign or a field out of range is no clock.
std::optional<Milliseconds> ReadClockText(std::string_view text);

/// The periods joined by ":"; an increment of zero is left out ("1800", "40/5400").
std::string TimeControlText(const TimeControl& control);
/// The periods of such a text; none for a text that is not one, or one whose base is shorter
/// than `shortestBase` or whose moves or times are out of all reason.
std::optional<TimeControl> ReadTimeControlText(std::string_view text, Milliseconds shortestBase);

}  // namespace chessclock
