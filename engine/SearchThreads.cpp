/*
 * Runs helper threads that sleep on one condition variable, search when woken and report back
 * through another. Start prepares each board, then under lock_ raises searches_ and sets busy_;
 * Work sees the new count, runs its search and lowers busy_, and Finish raises stop_ and blocks
 * until busy_ is zero. UseTable, Start and destruction need idle helpers, so each Start must be
 * matched by a Finish first.
 */
#include "SearchThreads.h"

#include "Engine.h"
#include "TimedSearch.h"

namespace engine {

struct SearchThreads::Helper {
  explicit Helper(int index) : board(index) {}
  TEngine board;
  std::thread thread;  // started once the helper is in its place
};

SearchThreads::SearchThreads(int helpers, TranspositionTable& table) {
  helpers_.reserve(static_cast<std::size_t>(helpers));
  for (int i = 1; i <= helpers; ++i) {
    helpers_.push_back(std::make_unique<Helper>(i));
    helpers_.back()->board.timed_->UseTable(table);
  }
  for (auto& helper : helpers_) helper->thread = std::thread([this, &h = *helper] { Work(h); });
}

SearchThreads::~SearchThreads() {
  {
    const std::lock_guard<std::mutex> lock(lock_);
    quitting_ = true;
  }
  wake_.notify_all();
  for (auto& helper : helpers_) helper->thread.join();
}

void SearchThreads::UseTable(TranspositionTable& table) {
  for (auto& helper : helpers_) helper->board.timed_->UseTable(table);
}

void SearchThreads::Start(const rules::Setup& position, const SearchLimits& limits) {
  SearchLimits shared = limits;
  shared.nodes = 0;
  // Boards are written without the lock, which only works while every helper waits; taking lock_
  // afterwards makes these writes visible to the woken threads.
  for (auto& helper : helpers_) helper->board.Begin(position, shared, stop_);
  {
    const std::lock_guard<std::mutex> lock(lock_);
    stop_.store(false, std::memory_order_relaxed);
    // Counted here, not by the threads as they wake, so a Finish straight after Start still waits
    // for helpers that have not woken yet.
    busy_ = Helpers();
    ++searches_;
  }
  wake_.notify_all();
}

void SearchThreads::Finish() {
  stop_.store(true, std::memory_order_relaxed);
  std::unique_lock<std::mutex> lock(lock_);
  idle_.wait(lock, [this] { return busy_ == 0; });
}

std::uint64_t SearchThreads::Nodes() const {
  std::uint64_t total = 0;
  for (const auto& helper : helpers_) total += helper->board.Nodes();
  return total;
}

void SearchThreads::ResetNodes() {
  for (auto& helper : helpers_) helper->board.nodes_.store(0, std::memory_order_relaxed);
}

void SearchThreads::Work(Helper& helper) {
  std::uint64_t searched = 0;
  for (;;) {
    {
      std::unique_lock<std::mutex> lock(lock_);
      // Comparing counts ignores spurious wakeups and catches a search announced before this
      // thread began waiting.
      wake_.wait(lock, [&] { return quitting_ || searches_ != searched; });
      if (quitting_) return;
      searched = searches_;
    }
    helper.board.timed_->Run();
    {
      const std::lock_guard<std::mutex> lock(lock_);
      if (--busy_ == 0) idle_.notify_all();
    }
  }
}

}  // namespace engine
