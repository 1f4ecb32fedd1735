#pragma once
// What a player tells of its thinking: after every finished iteration its line, and while an
// iteration runs its progress. The same report comes from the built-in engine and from an
// installed UCI program (read from its "info" lines), so a view need not know which thinks.

#include <cstdint>
#include <vector>

#include "MoveRules.h"

struct ThinkingReport {
  /// A finished iteration with its line, or progress while one runs (no line then).
  enum class Kind : std::uint8_t { Iteration, Progress } Type = Kind::Progress;
  int Line = 1;  // which of several lines (multi-PV), from 1
  int Depth = 0;
  int SelectiveDepth = 0;
  /// Score from the side to move's point of view: centipawns, or, when Mate is set, the
  /// moves to mate (negative: the side to move is mated). Only an iteration carries one.
  int Score = 0;
  bool Mate = false;
  std::uint64_t Nodes = 0;
  std::uint64_t NodesPerSecond = 0;
  std::int64_t Milliseconds = 0;  // since the search began
  std::vector<rules::Move> Pv;    // the principal variation, the first move first
  bool operator==(const ThinkingReport&) const = default;
};
