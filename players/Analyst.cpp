/*
 * Runs position analysis on a background thread that sleeps until a request is stored, takes it,
 * searches it and sleeps again. Requests, the serial number and the quit mark change under one
 * lock, while an atomic stop flag cuts a running search short. Each request or stop raises the
 * serial, and events carry the serial of their search, so late results are recognised and dropped.
 * An external program is tried first when one is named; if it fails, the built-in engine searches
 * the same position.
 */
#include "Analyst.h"

#include <algorithm>
#include <chrono>

#include "EngineTables.h"
#include "InfoLine.h"
#include "UciEngine.h"

TAnalyst::TAnalyst(Listeners listeners)
    : listeners_(std::move(listeners)),
      engine_(std::make_unique<engine::TEngine>(ServiceTable(EngineService::Analysis))),
      watch_([this](ThinkingReport report) {
        Post(Event{Event::Kind::Report, postedSerial_, std::move(report), {}});
      }) {
  thread_.Start([this] { Run(); });
}

TAnalyst::~TAnalyst() {
  {
    // Setting the mark under the lock keeps the worker from testing it, missing the change and
    // then sleeping through the notification. The join must come before the members the worker
    // uses are destroyed.
    const std::lock_guard<std::mutex> lock(lock_);
    quitting_ = true;
    stop_.store(true);
  }
  wake_.notify_one();
  thread_.Join();
}

void TAnalyst::Analyse(AnalysisRequest request) {
  request.Lines = std::clamp(request.Lines, 1, kMaxLines);
  {
    const std::lock_guard<std::mutex> lock(lock_);
    // Replaces a request the worker has not taken yet, so of several quick calls only the latest
    // is searched.
    next_ = std::move(request);
    ++serial_;
    mailbox_.Clear();
    stop_.store(true);
  }
  wake_.notify_one();
}

// No wake-up is needed: with the request removed, a sleeping worker has nothing to do, and a
// searching one sees the flag.
void TAnalyst::Stop() {
  const std::lock_guard<std::mutex> lock(lock_);
  next_.reset();
  ++serial_;
  mailbox_.Clear();
  stop_.store(true);
}

void TAnalyst::Run() {
  for (;;) {
    AnalysisRequest request;
    std::uint64_t serial = 0;
    {
      std::unique_lock<std::mutex> lock(lock_);
      wake_.wait(lock, [this] { return quitting_ || next_.has_value(); });
      // Tested before the request is taken, so one still waiting at shutdown is abandoned.
      if (quitting_) break;
      request = std::move(*next_);
      next_.reset();
      serial = serial_;
      stop_.store(false);  // under the lock: a request after this one raises it again
    }
    Search(request, serial);
  }
  program_.reset();  // ended in the background
}

void TAnalyst::Search(const AnalysisRequest& request, std::uint64_t serial) {
  if (!request.Engine.Program.empty() && SearchWithProgram(request, serial)) return;
  if (!stop_.load()) SearchWithEngine(request, serial);
}

bool TAnalyst::SearchWithProgram(const AnalysisRequest& request, std::uint64_t serial) {
  using Asked = TUciEngine::Outcome;
  if (program_ && programFile_ != request.Engine.Program) program_.reset();
  // One that ignored the last stop has been ended, and is started afresh.
  if (program_ && !program_->Settle(stop_)) {
    // True although nothing was searched: a newer request or a stop is in force, so the built-in
    // engine must not step in. The program is kept, to be settled by the next search.
    if (stop_.load()) return true;
    program_.reset();
  }
  Asked outcome = Asked::Done;
  if (!program_) {
    program_ = std::make_unique<TUciEngine>(request.Engine.Program);
    programFile_ = request.Engine.Program;
    outcome = program_->Start(stop_);
    if (outcome == Asked::Done) outcome = program_->Prepare(-1, stop_);
    if (outcome == Asked::Stopped) program_.reset();  // greeted halfway: start afresh next time
  }
  const rules::Position& position = request.Point.Position;
  if (outcome == Asked::Done)
    outcome = program_->Analyse(request.PositionCommand, request.Lines, request.MoveTime, stop_,
                                [&](const std::string& line) {
                                  std::optional<ThinkingReport> report = ReadInfoLine(line);
                                  if (!report) return true;
                                  const std::size_t told = report->Pv.size();
                                  // Keeps the moves up to the first illegal one: of five moves
                                  // with the third illegal, two are reported. A line that came
                                  // without moves still passes.
                                  report->Pv = LegalPrefix(position, report->Pv);
                                  // A line whose very first move cannot be played is about
                                  // another position: the program has lost the thread.
                                  if (told > 0 && report->Pv.empty()) return false;
                                  Post(Event{Event::Kind::Report, serial, std::move(*report), {}});
                                  return true;
                                });
  if (outcome == Asked::Stopped) return true;
  if (outcome == Asked::Done) {
    Post(Event{Event::Kind::Finished, serial, {}, {}});
    return true;
  }
  // Everything is read from the program before it is ended below. The fault is posted before the
  // built-in engine starts, so it precedes that engine's reports.
  EngineFaultReport fault;
  fault.Engine = !program_->Name().empty()      ? program_->Name()
                 : !request.Engine.Name.empty() ? request.Engine.Name
                                                : request.Engine.Program;
  fault.Fault = program_->Fault();
  fault.Detail = program_->FaultDetail();
  program_.reset();
  Post(Event{Event::Kind::Fault, serial, {}, std::move(fault)});
  return false;
}

void TAnalyst::SearchWithEngine(const AnalysisRequest& request, std::uint64_t serial) {
  engine_->CopyPosition(request.Point);
  if (engine_->LegalMoves(legalMoves_) == 0) {
    Post(Event{Event::Kind::Finished, serial, {}, {}});
    return;
  }
  // Soft and hard limits are equal, so a request for 2000 ms gets 2000 for both.
  if (request.MoveTime > 0)
    deadline_.Set(engine::SearchDeadline::Clock::now(), std::chrono::milliseconds(request.MoveTime),
                  std::chrono::milliseconds(request.MoveTime));
  else
    deadline_.Clear();
  engine_->SetThreads(request.Threads);
  // Set before the observer is attached, because the watch's callback stamps its reports with it.
  postedSerial_ = serial;
  watch_.Begin();
  engine_->SetObserver(&watch_);
  // One search finds every line, iteration by iteration (no more lines than there are moves).
  engine::SearchLimits limits = engine::UntilDeadline(deadline_);
  limits.depth = LastDepth(request);
  limits.lines = request.Lines;
  engine_->ChooseMove(request.Point, limits, stop_);
  engine_->SetObserver(nullptr);
  if (!stop_.load()) Post(Event{Event::Kind::Finished, serial, {}, {}});
}

int TAnalyst::LastDepth(const AnalysisRequest& request) {
  // Zero or a negative depth means the engine's maximum, and a larger request is cut down to it.
  return request.Depth > 0 ? std::min(request.Depth, engine::kMaxIterations) : engine::kMaxIterations;
}

void TAnalyst::Post(Event event) {
  // Comparing and posting under one lock means no outdated event can slip in after Analyse or Stop
  // has cleared the mailbox.
  const std::lock_guard<std::mutex> lock(lock_);
  if (event.Serial == serial_) mailbox_.Post(std::move(event));
}

void TAnalyst::Deliver(const std::vector<Event>& events) {
  // The serial is read here without the lock because only Analyse and Stop change it, on this same
  // thread.
  for (const Event& event : events) {
    // A listener may have asked for another position meanwhile: the rest is about the old one.
    if (event.Serial != serial_) return;
    switch (event.Type) {
      case Event::Kind::Report:
        if (listeners_.Report) listeners_.Report(event.Report);
        break;
      case Event::Kind::Fault:
        if (listeners_.Fault) listeners_.Fault(event.Fault);
        break;
      case Event::Kind::Finished:
        if (listeners_.Finished) listeners_.Finished();
        break;
    }
  }
}
