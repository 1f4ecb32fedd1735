#pragma once
// What a search tells the GUI: an "info" line after each finished iteration (one for each line
// when it looks for several, numbered "multipv N"), a progress line at least once a second
// while a long iteration runs, and the closing "bestmove".

#include <chrono>
#include <functional>
#include <string>

#include "Engine.h"

namespace uci {

/// "cp S" or, for a mate score, "mate M" with M in moves (negative when the side to move is mated).
std::string ScoreText(int score);

class SearchReport final : public engine::SearchObserver {
 public:
  /// `numbered`: the search looks for several lines, and each info line says which it is.
  SearchReport(std::function<void(const std::string&)> write, bool numbered);

  void IterationDone(const engine::IterationInfo& info) override;
  void Progress(const engine::SearchProgress& progress) override;

  /// "bestmove M", with "ponder R" when the last finished iteration's line 1 goes on from M;
  /// the empty move (no legal move) is written "0000".
  std::string BestMoveLine(engine::Move best) const;

 private:
  using Clock = std::chrono::steady_clock;
  /// " nodes N nps P time T" at `now`.
  std::string Counters(std::uint64_t nodes, Clock::time_point now) const;

  std::function<void(const std::string&)> write_;
  bool numbered_;
  Clock::time_point start_;
  Clock::time_point lastLine_;
  engine::Move lineFirst_;
  engine::Move lineSecond_;
};

}  // namespace uci
