#pragma once
// The opponent the computer's side plays with: the built-in engine, or a chess program of the
// user's choosing spoken to in UCI (UciEngine.h), with its strength and time per move. And what
// can go wrong with such a program, as the thinking thread reports it to the board's owner.

#include <cstdint>
#include <mutex>
#include <string>

/// An installed UCI program; an empty Program means the built-in engine.
struct ExternalEngine {
  std::string Program;  // the program file, run directly with no arguments
  std::string Name;     // as the program introduced itself ("id name"); empty: unknown yet
  int Strength = -1;    // UCI_Elo, or Skill Level when it offers no Elo; -1: full strength
  int MoveTime = 1000;  // milliseconds per move
  bool operator==(const ExternalEngine&) const = default;
};

/// What went wrong with a program. Each ends its use: the built-in engine takes over.
enum class EngineFault : std::uint8_t {
  NotStarted,   // the file could not be run
  NotUci,       // it never finished the UCI greeting
  Crashed,      // it ended by itself
  Silent,       // no move within its time and a margin
  IllegalMove,  // a move that is not legal in the position
  Garbage,      // an answer that is no move at all
};

struct EngineFaultReport {
  EngineFault Fault = EngineFault::Crashed;
  std::string Engine;  // its name, or its file when it never said
  std::string Detail;  // the offending answer, when there is one
};

/// The choice, shared by the user-interface thread (which writes it) and the thinking thread
/// (which reads it every cycle, and drops a program that failed).
class TEngineChoice {
 public:
  ExternalEngine Get() const {
    std::lock_guard lock(mutex_);
    return engine_;
  }
  void Set(ExternalEngine engine) {
    std::lock_guard lock(mutex_);
    engine_ = std::move(engine);
  }
  /// Back to the built-in engine, unless another program has been chosen since `failed` was read.
  void DropProgram(const std::string& failed) {
    std::lock_guard lock(mutex_);
    if (engine_.Program == failed) engine_.Program.clear();
  }

 private:
  mutable std::mutex mutex_;
  ExternalEngine engine_;
};
