#pragma once
// The helper threads of a parallel search: each has an engine board and a timed search of its
// own and searches the same root as the main search, sharing its table. They are made when the
// number of threads is set and wait, costing nothing, between searches; a search only wakes
// them and, once the main search has its answer, stops them and waits until all are idle
// again. Nothing is allocated for a search.
//
// Only the main search's results count. The helpers' worth is in the table: positions they
// searched are found there by the main search, often deeper than it would have got alone.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "MoveRules.h"
#include "SearchLimits.h"
#include "TranspositionTable.h"

namespace engine {

class TEngine;

class SearchThreads {
 public:
  /// `helpers` threads, each with an engine searching with `table`.
  SearchThreads(int helpers, TranspositionTable& table);
  /// Ends and joins the threads (they are idle: a search always waits for them).
  ~SearchThreads();
  SearchThreads(const SearchThreads&) = delete;
  SearchThreads& operator=(const SearchThreads&) = delete;

  int Helpers() const { return static_cast<int>(helpers_.size()); }
  /// The table the helpers search with from the next search on.
  void UseTable(TranspositionTable& table);

  /// Sets the helpers searching `position` within `limits` (without its node budget: the
  /// main search keeps to it). The limits' spans and deadline must outlive the search.
  void Start(const rules::Setup& position, const SearchLimits& limits);
  /// Stops the helpers and waits until every one is idle.
  void Finish();
  /// The helpers' nodes in the current or last search; any thread.
  std::uint64_t Nodes() const;
  /// Sets the helpers' node counts to zero (between searches; a search without helpers).
  void ResetNodes();

 private:
  struct Helper;
  void Work(Helper& helper);

  std::vector<std::unique_ptr<Helper>> helpers_;
  std::atomic<bool> stop_{false};  // the helpers' stop flag
  std::mutex lock_;
  std::condition_variable wake_;  // a search begins, or the threads end
  std::condition_variable idle_;  // the last helper of a search is done
  std::uint64_t searches_ = 0;    // searches started, under lock_
  int busy_ = 0;                  // helpers still searching, under lock_
  bool quitting_ = false;         // under lock_
};

}  // namespace engine
