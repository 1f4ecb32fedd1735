#pragma once
// An installed UCI program as a player (UciEngine.h): started when first asked, told the game
// from its start, given its time per move; its info lines become reports and its move is
// judged before it is handed back. A program that fails is ended, and says why in Fault().

#include <memory>

#include "ExternalEngine.h"
#include "Player.h"

class TUciEngine;

/// The "go" command of a search on the clocks: "go wtime … btime … winc … binc … [movestogo …]".
std::string UciClockGo(const ClockReading& clock);

class TProgramPlayer final : public TPlayer {
 public:
  TProgramPlayer(ExternalEngine choice, ThinkingSink sink);
  ~TProgramPlayer() override;

  /// The program and strength it plays with.
  const ExternalEngine& Choice() const { return choice_; }
  Outcome Think(const Question& question, const std::atomic<bool>& stop) override;
  const ChosenMove& Chosen() const override { return chosen_; }
  /// After Failed: what went wrong.
  const EngineFaultReport& Fault() const { return fault_; }

 private:
  /// Passes an info line on as a report, its line cut where a move is not legal.
  void Hear(const std::string& line, const rules::Position& position);

  ExternalEngine choice_;
  ThinkingSink sink_;
  std::unique_ptr<TUciEngine> program_;
  ChosenMove chosen_;
  EngineFaultReport fault_;
};
