#pragma once
// TUciEngine: a chess program of the user's choosing, run directly (never through a shell)
// and spoken to in UCI over its standard input and output.
//
// Every call blocks, bounded by a time limit, and may be cut short by a stop flag that is
// looked at every few milliseconds. The object is used by one thread at a time. Destruction
// ends the program cleanly ("quit"), and kills it after a short grace; both happen in the
// background, so that neither its owner nor a window closing waits for a program that ignores
// them.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ChildProcess.h"
#include "ExternalEngine.h"

class TUciEngine {
 public:
  /// How the program's strength can be limited: by Elo (UCI_Elo with UCI_LimitStrength)
  /// when it offers it, else by its Skill Level; or not at all.
  struct StrengthRange {
    enum class Kind : std::uint8_t { None, Elo, Skill } Option = Kind::None;
    int Min = 0;
    int Max = 0;
  };

  /// Nothing runs before Start.
  explicit TUciEngine(std::string program);
  ~TUciEngine();
  TUciEngine(const TUciEngine&) = delete;
  TUciEngine& operator=(const TUciEngine&) = delete;

  enum class Outcome : std::uint8_t { Done, Stopped, Failed };

  /// Runs the program and greets it; learns its name and strength options. On failure the
  /// fault is NotStarted or NotUci (or Crashed when it ended meanwhile).
  Outcome Start(const std::atomic<bool>& stop);
  /// Sets the strength (-1: full strength) and waits until the program is ready.
  Outcome Prepare(int strength, const std::atomic<bool>& stop);
  /// Searches a position ("position ..." command) for moveTime milliseconds; on Done, Move()
  /// is the answer's move text, as given. Every "info" line of the search is passed to `hear`
  /// as it comes. A stop is passed on to the program and Stopped returned at once: the program
  /// still owes its answer, which Settle reads and drops.
  Outcome Search(const std::string& position, int moveTime, const std::atomic<bool>& stop,
                 const std::function<void(const std::string&)>& hear) {
    return Search(position, "go movetime " + std::to_string(moveTime), std::chrono::milliseconds(moveTime),
                  stop, hear);
  }
  /// The same with the search's own "go" command, answered within `answerWithin`.
  Outcome Search(const std::string& position, const std::string& go, std::chrono::milliseconds answerWithin,
                 const std::atomic<bool>& stop, const std::function<void(const std::string&)>& hear);
  /// Before the next search: waits a short grace for the answer a stopped search still owes, so
  /// that it is not taken for the next one's. A program that does not give it is ended. False
  /// when the program has ended, or when stopped while the answer is still owed.
  bool Settle(const std::atomic<bool>& stop);
  /// Analyses a position with `lines` best lines (MultiPV) until stopped ("go infinite"), or
  /// for moveTime milliseconds when it is above 0. Every "info" line goes to `hear`, which
  /// returns false for one that makes no sense there: the program fails with Garbage. Done
  /// when the program ended the search by itself; a stop is handled as in Search.
  Outcome Analyse(const std::string& position, int lines, int moveTime, const std::atomic<bool>& stop,
                  const std::function<bool(const std::string&)>& hear);

  /// Whether the program runs: it is ended after a failure, and after a stop it ignored.
  bool Running() const { return process_ != nullptr && !outputClosed_; }
  /// Its "id name"; empty until it said.
  const std::string& Name() const { return name_; }
  const StrengthRange& Strength() const { return strength_; }
  const std::string& Move() const { return move_; }
  /// After Failed: what went wrong, and the answer at fault when there was one.
  EngineFault Fault() const { return fault_; }
  const std::string& FaultDetail() const { return detail_; }

  /// An answer as it may be shown to the user: printable characters only, and not too long.
  static std::string Printable(const std::string& text);

  /// Waiting for the greeting, for readiness, and for a move beyond its time.
  static constexpr std::chrono::milliseconds kGreetingTime{5000};
  static constexpr std::chrono::milliseconds kReadyTime{10000};
  static constexpr std::chrono::milliseconds kAnswerMargin{2000};

 private:
  using Clock = std::chrono::steady_clock;
  enum class Read : std::uint8_t { Line, Stopped, TimedOut, Ended, Overlong };

  void Send(const std::string& line);
  /// The next line of output (without its line end) into line_.
  Read ReadLine(Clock::time_point deadline, const std::atomic<bool>* stop);
  /// Reads until a line beginning with `word`; a failure sets the fault (`lateFault` when
  /// the time ran out).
  Outcome WaitFor(const char* word, Clock::time_point deadline, const std::atomic<bool>& stop,
                  EngineFault lateFault, const std::function<bool(const std::string&)>* hear = nullptr);
  /// After "go": waits for the search's "bestmove" (see Search).
  Outcome AwaitAnswer(Clock::time_point deadline, const std::atomic<bool>& stop,
                      const std::function<bool(const std::string&)>& hear);
  Outcome Fail(EngineFault fault, std::string detail = {});
  void TakeOption(const std::string& line);
  /// "quit", a short grace, then kill.
  void End();

  std::string program_;
  std::string name_;
  StrengthRange strength_;
  std::string move_;
  std::string line_;
  std::string output_;  // read but not yet taken as lines
  bool outputClosed_ = false;
  bool answerOwed_ = false;  // a search was stopped and its "bestmove" has not been read
  EngineFault fault_ = EngineFault::Crashed;
  std::string detail_;
  std::unique_ptr<TChildProcess> process_;
};
