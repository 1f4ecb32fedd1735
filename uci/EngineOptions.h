#pragma once
// The options a GUI may set: the depth of a plain "go", pondering (the GUI's to decide; the
// engine ponders whenever asked), and the playing strength, given either as a rating or as a
// skill level and mapped onto the program's five depth levels.

#include <string>
#include <vector>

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
  /// The deepest iteration the strength settings allow (0: no cap, full strength).
  int StrengthDepth() const;

 private:
  int searchDepth_ = kDefaultSearchDepth;
  bool limitStrength_ = false;
  int elo_;
  int skill_;
};

}  // namespace uci
