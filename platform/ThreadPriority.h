#pragma once
// Priorities of a worker thread, lowest to highest.

#include <cstdint>

enum TThreadPriority : std::uint8_t {
  tpIdle,
  tpLowest,
  tpLower,
  tpNormal,
  tpHigher,
  tpHighest,
  tpTimeCritical
};
