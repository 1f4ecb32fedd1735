/*
 * Reads commands on one thread and runs searches, perft and bench as jobs on a second one. Handle
 * sorts each line: some commands act at once, others go to Execute or wait in a queue until the
 * job has been joined. A "go" is turned into a plan before its job starts, and the job then reads
 * that plan. The threads meet in the stop and busy flags, the deadline and the hold, a mutex with
 * a condition variable that keeps back the answer of an infinite or pondering search. FinishJob
 * must join the old job before StartJob makes a new one.
 */
#include "UciSession.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <istream>
#include <ostream>
#include <sstream>

#include "Bench.h"
#include "Notation.h"
#include "SearchReport.h"
#include "TimedSearch.h"
#include "Words.h"

namespace uci {

namespace {

void Arm(engine::SearchDeadline& deadline, const engine::TimeBudget& budget) {
  deadline.Set(engine::SearchDeadline::Clock::now(), budget.soft, budget.hard);
}

}  // namespace

UciSession::UciSession(std::ostream& out)
    : out_(out), engine_(std::make_unique<engine::TEngine>()), rules_(std::make_unique<engine::TEngine>()) {}

// The job uses members of this object, so it must be joined before they are destroyed; destroying
// a thread that is still joinable would also end the program.
UciSession::~UciSession() { Stop(); }

void UciSession::Write(const std::string& line) {
  const std::lock_guard lock(outMutex_);
  out_ << line << '\n';
  // Flushed line by line, since a GUI reading through a pipe would otherwise wait for text still
  // sitting in the buffer.
  out_.flush();
}

void UciSession::Run(std::istream& in) {
  in.tie(nullptr);
  for (std::string line; std::getline(in, line);) {
    if (!Handle(line)) return;
  }
  if (kind_ == Job::Count) {
    FinishJob();
  } else {
    Stop();
  }
}

void UciSession::WaitForSearch() {
  bool holding = false;
  {
    // The lock covers only the reading of the flag. Stop takes the same mutex, so calling it with
    // the lock held would deadlock.
    const std::lock_guard lock(holdMutex_);
    holding = holding_;
  }
  if (holding) {
    Stop();
  } else {
    FinishJob();
  }
}

bool UciSession::Handle(const std::string& line) {
  const std::vector<std::string> words = text::Words(line);
  if (words.empty()) return true;
  // Read once: a job that ends meanwhile counts as running for this command.
  const bool busy = busy_.load();
  // The job has decided its answer, so the join is short. Kept commands run here, ahead of the new
  // line, which preserves the order in which they were sent.
  if (!busy) FinishJob();
  const std::string& command = words[0];
  if (command == "quit") {
    Stop();
    return false;
  }
  if (command == "stop") {
    Stop();
  } else if (command == "isready") {
    Write("readyok");
  } else if (command == "ponderhit") {
    PonderHit();
  } else if (command == "debug" || command == "register") {
    // Nothing to switch on and nothing to register.
  } else if (!busy) {
    Execute(words);
  } else if (command == "go" || command == "bench") {
    Inform(command + " refused: a search is in progress (send 'stop' first)");
  } else {
    kept_.push_back(line);
  }
  return true;
}

void UciSession::Execute(const std::vector<std::string>& words) {
  const std::string& command = words[0];
  if (command == "uci") {
    HandleUci();
  } else if (command == "ucinewgame") {
    engine_ = std::make_unique<engine::TEngine>();  // forget the kept line, as a new engine would
    // The settings live in options_ and outlast the engine, so the new one has to be given them
    // again.
    engine_->SetHashSize(options_.HashMegabytes());
    engine_->SetThreads(options_.Threads());
  } else if (command == "position") {
    HandlePosition(words);
  } else if (command == "go") {
    HandleGo(words);
  } else if (command == "setoption") {
    HandleSetOption(words);
  } else if (command == "bench") {
    StartJob(
        [this] {
          RunBench([this](const std::string& text) { Write(text); }, stop_);
          Finish("info string bench done");
        },
        Job::Count);
  } else {
    Inform("unknown command '" + command + "'");
  }
}

void UciSession::HandleUci() {
  Write(std::string("id name Zarquel ") + ZARQUEL_VERSION_TEXT);
  Write("id author the Zarquel developers");
  for (const std::string& line : options_.Declarations()) Write(line);
  Write("uciok");
}

void UciSession::HandlePosition(const std::vector<std::string>& words) {
  PositionReading reading = ReadPosition(words, *rules_);
  for (const std::string& problem : reading.problems) Inform(problem);
  // A refused command leaves this empty, dropping the previous position too, so that a following
  // "go" does not search a stale one. After an illegal move it holds the position reached before
  // that move.
  position_ = std::move(reading.position);
}

void UciSession::HandleSetOption(const std::vector<std::string>& words) {
  const int hash = options_.HashMegabytes();
  for (const std::string& text : options_.Set(words)) Inform(text);
  // Options are set between searches only (a busy session keeps the command for later).
  if (options_.HashMegabytes() != hash) engine_->SetHashSize(options_.HashMegabytes());
  engine_->SetThreads(options_.Threads());
}

void UciSession::HandleGo(const std::vector<std::string>& words) {
  const GoRequest go = ParseGo(words);
  for (const std::string& problem : go.problems) Inform(problem);
  if (!position_) {
    Inform("no position to search: the last 'position' command was refused");
    // A GUI waits for a "bestmove" after every search command, so one is sent even without a
    // position. A perft has no such answer.
    if (!go.perft) Write("bestmove 0000");
    return;
  }
  // Must come before PlanSearch, which takes the side to move, the legal moves and the earlier
  // positions from the plan.
  plan_.position = *position_;
  if (go.perft) {
    StartJob([this, depth = *go.perft] { Perft(depth); }, Job::Count);
    return;
  }
  PlanSearch(go);
  StartJob([this] { Search(); }, go.infinite || go.ponder ? Job::HeldSearch : Job::Search);
}

// Works on the reading thread with rules_, leaving the searching engine alone. rules_ may be left
// in this position, because ReadPosition copies its own start into it each time.
void UciSession::PlanSearch(const GoRequest& go) {
  const rules::Setup& setup = plan_.position.setup;
  rules_->CopyPosition(setup);
  engine::Move legal[engine::TEngine::kMaxMovesPerPosition];
  const int count = rules_->LegalMoves(legal);
  plan_.rootMoves.clear();
  for (const std::string& text : go.searchMoves) {
    const std::string wanted = text::Lower(text);
    const engine::Move* found =
        std::find_if(legal, legal + count, [&](engine::Move m) { return engine::MoveText(m) == wanted; });
    if (found == legal + count) {
      Inform("go searchmoves: '" + text + "' is not a legal move here; ignored");
    } else if (std::find(plan_.rootMoves.begin(), plan_.rootMoves.end(), *found) == plan_.rootMoves.end()) {
      plan_.rootMoves.push_back(*found);
    }
  }
  if (!go.searchMoves.empty() && plan_.rootMoves.empty())
    Inform("go searchmoves: no legal move given; all searched");

  engine::SearchLimits& limits = plan_.limits;
  limits = engine::SearchLimits{};
  // A plain "go" searches to the SearchDepth option; any limit lets the search go as deep as
  // the limit allows. A mate in n moves needs 2n - 1 plies at the most.
  int depth = go.depth.value_or(go.HasLimit() ? engine::kMaxIterations : options_.SearchDepth());
  // A mate in 3 takes three own moves and two replies, 5 plies. An explicit depth wins over this,
  // and the skill level can still lower either.
  if (go.mate && !go.depth) depth = 2 * *go.mate - 1;
  if (options_.StrengthDepth() > 0) depth = std::min(depth, options_.StrengthDepth());
  limits.depth = depth;
  limits.rating = options_.Rating();
  limits.lines = options_.Lines();
  // ParseGo raises a given node count to at least 1, so 0 can only mean that none was given.
  limits.nodes = go.nodes.value_or(0);
  limits.mateInMoves = go.mate.value_or(0);
  limits.stopAtProvenMate = true;
  limits.rootMoves = plan_.rootMoves;
  limits.earlierPositions = plan_.position.earlier;
  limits.deadline = &deadline_;

  std::optional<engine::TimeBudget> budget;
  // The clock of the side to move sets the time. A GUI that sends only the other side's
  // would otherwise leave the search without an end: a depth given bounds it alone, and
  // without one the other side's clock stands in (the two run close in a game).
  int clock = setup.Position.WhiteToMove ? 0 : 1;
  // With White to move and only btime sent, the index turns to 1, and Black's time and increment
  // are used together. If neither clock was sent, no budget comes from here.
  if (!go.time[clock] && !go.depth) clock = 1 - clock;
  if (go.moveTime) {
    budget = engine::BudgetForMoveTime(*go.moveTime);
  } else if (go.time[clock]) {
    budget = engine::BudgetForClock(*go.time[clock], go.increment[clock], go.movesToGo);
  }
  // "infinite" overrides both movetime and the clocks.
  if (go.infinite) budget.reset();
  // A pondering search runs without a clock: its time starts with "ponderhit".
  plan_.pondering = go.ponder && !go.infinite;
  plan_.afterPonderHit = plan_.pondering ? budget : std::nullopt;
  // The deadline is shared by successive searches; without this, an unlimited or pondering one
  // would inherit the time of the search before it.
  deadline_.Clear();
  if (budget && !plan_.pondering) Arm(deadline_, *budget);
}

// All flags are set before the thread exists. Were busy_ set afterwards, a very short job could
// clear it first, and the session would then count as busy with no job left to end it. The
// previous thread must have been joined, since assigning over a joinable one ends the program.
void UciSession::StartJob(std::function<void()> job, Job kind) {
  kind_ = kind;
  {
    const std::lock_guard lock(holdMutex_);
    holding_ = kind == Job::HeldSearch;
    stop_.store(false);
  }
  busy_.store(true);
  job_ = std::thread(std::move(job));
}

void UciSession::FinishJob() {
  // Joining comes first because the kept commands may replace or resize the engine that the job
  // was using.
  if (job_.joinable()) job_.join();
  // None of the kept commands starts a job: "go" and "bench" are refused during one.
  while (!kept_.empty()) {
    const std::string line = kept_.front();
    kept_.pop_front();
    Execute(text::Words(line));
  }
}

void UciSession::Stop() {
  {
    // The flag is atomic, yet it is set under the mutex: otherwise the change could fall between
    // the job's check of its condition and its going to sleep, and the wake-up would be lost. The
    // lock is released before FinishJob, as the job needs it to leave its wait.
    const std::lock_guard lock(holdMutex_);
    stop_.store(true);
  }
  holdChanged_.notify_all();
  FinishJob();
}

void UciSession::PonderHit() {
  if (!busy_.load() || !plan_.pondering) return;
  // The opponent played the expected move: the search goes on, now against the clock.
  if (plan_.afterPonderHit) Arm(deadline_, *plan_.afterPonderHit);
  {
    const std::lock_guard lock(holdMutex_);
    holding_ = false;
  }
  holdChanged_.notify_all();
}

void UciSession::Finish(const std::string& lastLine) {
  // The order matters: a GUI may send its next "go" as soon as it reads the last line, and that
  // command would be refused if the job still counted as busy.
  busy_.store(false);
  Write(lastLine);
}

void UciSession::Search() {
  SearchReport report([this](const std::string& line) { Write(line); }, plan_.limits.lines > 1);
  const rules::Setup& setup = plan_.position.setup;
  engine_->SetObserver(&report);
  engine_->ChooseMove(setup, plan_.limits, stop_);
  // The report is local to this function, so the engine must not keep a pointer to it.
  engine_->SetObserver(nullptr);
  // A search stopped before its first iteration is complete has no finished move to give, so one
  // is taken from the position by other means.
  const engine::Move best = engine_->CompletedDepth() > 0
                                ? engine_->CompletedMove()
                                : engine::TimedSearch::MoveAtHand(*engine_, setup, plan_.limits);
  {
    // A held search can reach its depth limit by itself, but its "bestmove" must not go out before
    // "stop" or "ponderhit". For other searches holding_ is false and the wait returns at once.
    std::unique_lock lock(holdMutex_);
    holdChanged_.wait(lock, [this] { return !holding_ || stop_.load(); });
  }
  Finish(report.BestMoveLine(best));
}

// Splits the count by root move: each is played, the rest is counted one ply shallower, and the
// move is taken back before the result is looked at, so the engine is back at the root on either
// way out.
void UciSession::Perft(int depth) {
  const auto start = std::chrono::steady_clock::now();
  const rules::Setup& setup = plan_.position.setup;
  engine_->CopyPosition(setup);
  engine::Move legal[engine::TEngine::kMaxMovesPerPosition];
  const int count = engine_->LegalMoves(legal);
  std::uint64_t total = 0;
  for (int i = 0; i < count; ++i) {
    std::uint64_t leaves = 0;
    engine_->DoMove(legal[i]);
    const bool complete = engine_->Perft(depth - 1, leaves, &stop_);
    engine_->UndoMove();
    if (!complete) {
      // An incomplete count has two causes, told apart by the stop flag. Lines already written for
      // earlier moves stand, but no total follows.
      Finish(stop_.load() ? "info string perft stopped"
                          : "info string go perft refused: depth " + std::to_string(depth) +
                                " is beyond the engine's working arrays here");
      return;
    }
    Write(engine::MoveText(legal[i]) + ": " + std::to_string(leaves));
    total += leaves;
  }
  const auto millis =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
  Write("");
  Write("Nodes searched: " + std::to_string(total));
  Finish("info string perft " + std::to_string(depth) + " took " + std::to_string(millis.count()) + " ms");
}

}  // namespace uci
