#pragma once
// TSearchWorker: one short search job at a time with the built-in engine, on a thread of its
// own, so that the window never waits for it. The job returns what is to be done with its
// result; that runs on the user-interface thread, unless another job was given (or the worker
// cancelled) meanwhile.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "Mailbox.h"

namespace engine {
class TEngine;
}

class TSearchWorker {
 public:
  /// User-interface thread: what a finished job hands back.
  using Done = std::function<void()>;
  /// The worker's thread: searches with the engine until done or `stop` is set.
  using Job = std::function<Done(engine::TEngine& engine, const std::atomic<bool>& stop)>;

  TSearchWorker();
  /// Stops the job under way and waits for its thread.
  ~TSearchWorker();
  TSearchWorker(const TSearchWorker&) = delete;
  TSearchWorker& operator=(const TSearchWorker&) = delete;

  /// User-interface thread, as every call: ends the job under way and begins this one.
  void Run(Job job);
  /// Ends the job under way; what it found is dropped.
  void Cancel();

 private:
  using Post = std::pair<std::uint64_t, Done>;

  std::unique_ptr<engine::TEngine> engine_;  // made for the first job: its arrays are large
  std::atomic<bool> stop_{false};
  std::uint64_t serial_ = 0;  // of the latest job
  TMailbox<Post> mailbox_;
  std::thread thread_;
};
