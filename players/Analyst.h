#pragma once
// TAnalyst: looks at one position at a time without end, on a thread of its own, until told
// to stop or given another position; or, given a time, until the time is up. It thinks with
// the built-in engine or with an installed UCI program (in its own process, not the one that
// plays), one to three best lines.
//
// What it finds reaches its listeners on the user-interface thread: thinking reports, a
// program's failure (the built-in engine then goes on with the same position) and the end of
// a search that ended by itself. Reports of a position no longer asked about are dropped, so
// a listener never sees the lines of the position before. Reports cross through a mailbox,
// woken by a queued call that carries nothing.
//
// A stopped analyst waits on a condition: it costs no CPU. The built-in engine finds several
// lines in one search: at each depth the best line, then the best with that line's first move
// left out, and so on, each reported as it is found; nothing is allocated while it searches.
// Its engine searches with the analysis's table (see EngineTables.h), on as many threads as the
// request asks.

#include <QObject>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Engine.h"
#include "EngineWatch.h"
#include "ExternalEngine.h"
#include "Mailbox.h"
#include "ThinkingReport.h"
#include "Thread.h"

class TUciEngine;

/// A position to analyse, and how.
struct AnalysisRequest {
  rules::Setup Point;
  /// The game that led to the position, as a UCI program is told it.
  std::string PositionCommand;
  /// An empty Program: the built-in engine.
  ExternalEngine Engine;
  int Lines = 1;     // clamped to 1..TAnalyst::kMaxLines
  int MoveTime = 0;  // milliseconds; 0: until stopped
  int Depth = 0;     // the built-in engine's last iteration; 0: as deep as it goes
  int Threads = 1;   // the built-in engine's searching threads (see TEngine::SetThreads)
};

class TAnalyst final : public QObject {
  Q_OBJECT

 public:
  struct Listeners {
    std::function<void(const ThinkingReport&)> Report;
    /// The program failed: it is ended, and the built-in engine analyses in its place.
    std::function<void(const EngineFaultReport&)> Fault;
    /// The search ended by itself: its time was up, it reached its last depth or proved a
    /// mate, or the position has no move.
    std::function<void()> Finished;
  };

  static constexpr int kMaxLines = 3;
  static_assert(kMaxLines <= engine::kMaxLines);

  /// User-interface thread, as every public operation.
  explicit TAnalyst(Listeners listeners);
  /// Stops the search and waits for the thread, which winds down within a few nodes.
  ~TAnalyst() override;
  TAnalyst(const TAnalyst&) = delete;
  TAnalyst& operator=(const TAnalyst&) = delete;

  /// Ends the search under way and begins this one.
  void Analyse(AnalysisRequest request);
  /// Ends the search under way; nothing more is reported until the next Analyse.
  void Stop();

 private:
  struct Event {
    enum class Kind : std::uint8_t { Report, Fault, Finished } Type = Kind::Report;
    std::uint64_t Serial = 0;  // the request it belongs to
    ThinkingReport Report;
    EngineFaultReport Fault;
  };

  /// The thread: waits for a request, searches it, and again, until the analyst goes.
  void Run();
  void Search(const AnalysisRequest& request, std::uint64_t serial);
  /// False when the program failed (its fault has been posted).
  bool SearchWithProgram(const AnalysisRequest& request, std::uint64_t serial);
  void SearchWithEngine(const AnalysisRequest& request, std::uint64_t serial);
  static int LastDepth(const AnalysisRequest& request);
  /// Any thread: dropped when another request has been made since the event's.
  void Post(Event event);
  /// User-interface thread: hands the events to the listeners.
  void Deliver(const std::vector<Event>& events);

  Listeners listeners_;

  std::mutex lock_;
  std::condition_variable wake_;
  std::optional<AnalysisRequest> next_;  // asked for, not yet taken by the thread
  std::uint64_t serial_ = 0;             // of the latest request (or stop)
  bool quitting_ = false;
  TMailbox<Event> mailbox_{[this](std::vector<Event>& events) { Deliver(events); }};
  std::atomic<bool> stop_{false};

  // The thread's own.
  std::unique_ptr<engine::TEngine> engine_;
  TEngineWatch watch_;
  engine::SearchDeadline deadline_;
  engine::Move legalMoves_[engine::TEngine::kMaxMovesPerPosition];
  std::uint64_t postedSerial_ = 0;  // the request the watch reports for
  std::unique_ptr<TUciEngine> program_;
  std::string programFile_;

  TWorker thread_;  // last: it starts once everything above is ready
};
