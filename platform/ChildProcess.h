#pragma once
// TChildProcess: another program run directly (never through a shell, with no arguments),
// its standard input and output piped to this program and its error output discarded.
//
// The program is started with posix_spawn, which thread checkers follow; every wait is
// bounded by the caller. Destruction kills a program still running and reaps it. An object
// is used by one thread at a time. A program may also be ended in the background, by a thread
// that gives it its grace and reaps it while its owner goes on; this program waits for those
// when it exits, so none is left running or unreaped.

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class TChildProcess {
 public:
  TChildProcess() = default;
  ~TChildProcess();
  TChildProcess(const TChildProcess&) = delete;
  TChildProcess& operator=(const TChildProcess&) = delete;

  /// False when the file cannot be run (missing, not executable, not a program).
  bool Start(const std::string& program);
  /// Writes the whole text to the program's input; false when it no longer reads it (a
  /// program that has gone never ends this one by a broken pipe).
  bool Write(std::string_view text);

  enum class Output : std::uint8_t { Data, Nothing, Closed };
  /// Waits at most `wait` for output and appends what came to `buffer`; Closed once the
  /// program has closed its output (it has ended, as a rule).
  Output Read(std::string& buffer, std::chrono::milliseconds wait);
  /// Gives the program `grace` to end by itself, then kills it; reaps it either way.
  void End(std::chrono::milliseconds grace);
  /// As End, but returns at once: the waiting is done on a thread of its own.
  static void EndInBackground(std::unique_ptr<TChildProcess> process, std::chrono::milliseconds grace);

 private:
  class Reaper;

  void CloseStreams();
  /// Reaps a program that has ended; one still running is killed first when `kill`, else
  /// left running (false).
  bool Reaped(bool kill);

  pid_t pid_ = -1;
  int input_ = -1;   // our end of its standard input
  int output_ = -1;  // our end of its standard output
};
