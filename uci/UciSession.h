#pragma once
// One conversation with a UCI chess GUI. The reading thread never waits for a search: searches
// (and perft and bench) run as jobs on a thread of their own. While a job runs, "isready",
// "stop", "ponderhit" and "quit" are answered at once, a second "go" is refused, and any
// other command is kept and carried out in order once the job has ended. Every line goes out
// whole, through one locked writer.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <iosfwd>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Engine.h"
#include "EngineOptions.h"
#include "GoCommand.h"
#include "PositionCommand.h"
#include "TimeManager.h"

namespace uci {

class UciSession {
 public:
  explicit UciSession(std::ostream& out);
  /// Stops a job in progress (a search still writes its "bestmove") before going away.
  ~UciSession();
  UciSession(const UciSession&) = delete;
  UciSession& operator=(const UciSession&) = delete;

  /// Handles one command line; returns false once "quit" has been handled.
  bool Handle(const std::string& line);
  /// Reads and handles lines until "quit" or the end of the input. The end of the input is a
  /// "quit" for a search: the GUI that would read its answer has gone, and a deep search would
  /// otherwise go on alone for hours. A count (bench, go perft) is finished, so that
  /// `echo bench | zarquel-engine` prints it whole.
  /// The input stream is untied from any output stream: reading must never flush the output
  /// behind the writer's back while a search writes.
  void Run(std::istream& in);
  /// Waits until the job in progress has ended, then carries out the commands kept meanwhile.
  /// A search with limits may finish; one that would wait for "stop" is stopped.
  void WaitForSearch();

 private:
  /// Everything a search job needs, fixed before it starts.
  struct SearchPlan {
    GamePosition position;
    std::vector<engine::Move> rootMoves;
    engine::SearchLimits limits;
    bool pondering = false;  // "go ponder": the answer waits for "ponderhit" (or "stop")
    std::optional<engine::TimeBudget> afterPonderHit;
  };

  void Write(const std::string& line);
  void Inform(const std::string& text) { Write("info string " + text); }

  // Reading thread.
  void Execute(const std::vector<std::string>& words);
  void HandleUci();
  void HandlePosition(const std::vector<std::string>& words);
  void HandleGo(const std::vector<std::string>& words);
  void HandleSetOption(const std::vector<std::string>& words);
  /// Fills plan_ and the deadline for a search of the current position.
  void PlanSearch(const GoRequest& go);
  enum class Job : std::uint8_t {
    Count,       // bench and go perft: run to their end unless stopped
    Search,      // answers when its limits are reached
    HeldSearch,  // go infinite, go ponder: the answer waits for stop or ponderhit
  };
  /// Runs `job` on the job thread.
  void StartJob(std::function<void()> job, Job kind);
  /// Joins the finished job and carries out the commands kept meanwhile.
  void FinishJob();
  void Stop();
  void PonderHit();

  // Job thread.
  void Search();
  void Perft(int depth);
  /// The job has decided its answer: a command read from now on is no longer one that
  /// arrived during the job. Then the last line goes out.
  void Finish(const std::string& lastLine);

  std::ostream& out_;
  std::mutex outMutex_;

  EngineOptions options_;
  std::optional<GamePosition> position_ = GamePosition{rules::Setup{}, {}};
  // The searching engine (replaced by a fresh one on "ucinewgame"); only the job thread uses it
  // while a job runs. The rules engine plays the moves of "position" on the reading thread.
  std::unique_ptr<engine::TEngine> engine_;
  std::unique_ptr<engine::TEngine> rules_;

  SearchPlan plan_;                  // written before a job starts, read by it
  engine::SearchDeadline deadline_;  // set again by "ponderhit" while the job runs
  std::atomic<bool> stop_{false};
  std::atomic<bool> busy_{false};  // a job runs and has not yet decided its answer
  Job kind_ = Job::Count;          // of the last job started; reading thread only
  std::mutex holdMutex_;
  std::condition_variable holdChanged_;
  bool holding_ = false;  // guarded by holdMutex_: the answer waits for stop or ponderhit
  std::thread job_;
  std::deque<std::string> kept_;  // commands that arrived during a job
};

}  // namespace uci
