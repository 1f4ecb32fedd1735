#pragma once
// The arguments of a "go" command, read leniently: an unknown word or a malformed number is
// named in a problem text and left out, so that every "go" still starts a search.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace uci {

struct GoRequest {
  std::optional<int> depth;              // 1 .. kMaxIterations
  std::optional<std::uint64_t> nodes;    // at least 1
  std::optional<int> mate;               // moves, 1 .. what the deepest iteration can see
  std::optional<std::int64_t> moveTime;  // milliseconds, at least 0
  std::optional<std::int64_t> time[2];   // clock of White [0] and Black [1], at least 0
  std::int64_t increment[2] = {0, 0};
  std::optional<int> movesToGo;  // at least 1
  bool infinite = false;
  bool ponder = false;
  std::vector<std::string> searchMoves;  // as written; checked against the position later
  std::optional<int> perft;              // the whole command is a move count, not a search
  std::vector<std::string> problems;     // one text for each word left out or adjusted

  /// Whether anything but the search depth option bounds the search. Pondering is no bound:
  /// after "ponderhit" a ponder search without a clock ends where a plain "go" would.
  bool HasLimit() const { return depth || nodes || mate || moveTime || time[0] || time[1] || infinite; }
};

/// Reads "go ..." (words[0] is "go").
GoRequest ParseGo(const std::vector<std::string>& words);

}  // namespace uci
