#pragma once
// The options a GUI may set: the depth of a plain "go", pondering (the GUI's to decide; the
// engine ponders whenever asked), the size of the timed search's table, the threads it searches
// with, the number of best lines to report (MultiPV), and the playing strength, given either as a rating
// (played by the timed search at that rating) or as a skill level (mapped onto the program's five depth
// levels).

#include <string>
#include <vector>

#include "PlayingStrength.h"
#include "SearchLimits.h"
#include "TranspositionTable.h"
#include "Types.h"

namespace uci {

class EngineOptions {
 public:
  static constexpr int kDefaultSearchDepth = 5;

  EngineOptions();

  /// The "option" lines of the handshake.
  std::vector<std::string> Declarations() const;
  /// Applies "setoption name <name> [value <value>]" (words[0] is "setoption"). Returns texts
  /// for the GUI: what was refused, or how a value was adjusted.
  std::vector<std::string> Set(const std::vector<std::string>& words);

  /// Iterations of a "go" without any limit.
  int SearchDepth() const { return searchDepth_; }
  /// The deepest iteration the skill level allows (0: no cap, full strength).
  int StrengthDepth() const;
  /// The rating to play at (0: full strength): UCI_Elo while UCI_LimitStrength is on.
  int Rating() const { return limitStrength_ ? elo_ : 0; }
  /// Megabytes of the timed search's table.
  int HashMegabytes() const { return hashMegabytes_; }
  /// Best lines a search reports (MultiPV): more than one take the timed search.
  int Lines() const { return lines_; }
  /// Threads the timed search runs on, 1 to MaxThreads().
  int Threads() const { return threads_; }
  /// The machine's processors (at least 1, at most engine::kMaxSearchThreads).
  static int MaxThreads();

 private:
  int searchDepth_ = kDefaultSearchDepth;
  bool limitStrength_ = false;
  int elo_;
  int skill_;
  int hashMegabytes_ = engine::kDefaultHashMegabytes;
  int lines_ = 1;
  int threads_ = 1;
};

}  // namespace uci
