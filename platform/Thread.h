#pragma once
// TThread: a worker thread that lives alongside the user-interface thread and meets it only
// through a few audited operations:
//
// - It is created suspended: Execute() starts at the first Resume().
// - Synchronize() runs a routine on the user-interface thread and blocks until it has run.
//   If the routine suspended the thread, the call parks before returning until Resume().
// - The suspended mark is readable from either thread. The worker can also park itself
//   (ParkUnlessResumedSince) when it has nothing to do, so an idle program costs no CPU.
// - Destruction ends the thread: it is told to terminate, every wait it may be in is woken,
//   and the destructor waits for it to finish. It never deadlocks against a user-interface
//   thread that no longer runs synchronised calls, because termination releases them.
//
// The object belongs to the user-interface thread: construct it, resume, suspend, set its
// priority and destroy it there. All shared state sits behind one mutex, so thread checkers
// see every hand-over.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "ThreadPriority.h"

/// The one way the program makes a thread: a worker that runs one routine and is always
/// joined, never detached. The destructor joins a routine still running, so no worker outlives
/// the members of its owner (declare it last). A worker hands its results to the
/// user-interface thread through a TMailbox; TThread below adds synchronised calls and
/// suspension for the thinking thread.
class TWorker {
 public:
  TWorker() = default;
  ~TWorker() { Join(); }
  TWorker(const TWorker&) = delete;
  TWorker& operator=(const TWorker&) = delete;

  /// Runs `routine` on a new thread; one still running is waited for first.
  void Start(std::function<void()> routine) {
    Join();
    thread_ = std::thread(std::move(routine));
  }
  /// Waits for the routine to end; nothing when none was started since the last Join.
  void Join() {
    if (thread_.joinable()) thread_.join();
  }
  /// Started and not yet joined (the routine may have ended).
  bool Joinable() const { return thread_.joinable(); }
  std::thread::native_handle_type NativeHandle() { return thread_.native_handle(); }

 private:
  std::thread thread_;
};

class TThread {
 public:
  TThread(const TThread&) = delete;
  TThread& operator=(const TThread&) = delete;

  /// Clears the suspended mark and wakes a parked thread; without a suspended thread it
  /// only counts as a resume for ParkUnlessResumedSince.
  void Resume();
  /// Marks the thread suspended; a running thread parks when its current synchronised call
  /// returns (the only place where parking from outside is safe).
  void Suspend();
  bool Suspended() const;
  /// Whether the worker waits, suspended, for a Resume: it does nothing until then. False as
  /// soon as Resume() is called, even before the worker wakes.
  bool Parked() const;
  /// Best effort: systems that ignore thread priorities for ordinary users leave it as it is.
  /// Callable from the user-interface thread or from the worker, which then sets its own.
  void SetPriority(TThreadPriority priority);
  /// True on the user-interface thread while a synchronised call of this thread runs there
  /// (also inside any event loop nested in that call).
  bool InSynchronize() const;

 protected:
  TThread();
  /// Waits for the thread (see TerminateAndWait) if the derived class has not done so.
  virtual ~TThread();

  /// The thread body; it should return soon after Terminated() becomes true.
  virtual void Execute() = 0;

  /// Ends the thread and waits for it; user-interface thread only. A derived class calls it
  /// first in its destructor, after asking its own long operations to wind down, so the
  /// thread never runs against members already destroyed. Calling it again does nothing.
  void TerminateAndWait();
  bool Terminated() const;

  /// Runs routine on the user-interface thread and waits for it; then parks while the
  /// thread is suspended. Returns false, without running it or after parking, once the
  /// thread is terminated: the caller must then leave Execute without touching its owner.
  bool Synchronize(const std::function<void()>& routine);

  /// How many times Resume() has been called: a worker reads it before deciding that it
  /// is idle, so a resume that arrives meanwhile is not lost.
  std::uint64_t ResumeCount() const;
  /// Marks the thread suspended and parks it, unless Resume() was called after ResumeCount()
  /// returned `resumes`. The user-interface thread is woken so that a message loop waiting
  /// for the suspended mark sees it.
  void ParkUnlessResumedSince(std::uint64_t resumes);

 private:
  class Receiver;
  friend class Receiver;

  void Run();
  /// Waits while suspended; false once terminated. Requires the lock.
  bool ParkLocked(std::unique_lock<std::mutex>& lock);
  /// Runs the pending synchronised call, if any (user-interface thread).
  void ServePendingCall();
  void WakeUserInterface();

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  bool suspended_ = true;
  bool terminated_ = false;
  bool inSynchronize_ = false;
  bool parked_ = false;  // the worker waits in ParkLocked
  std::uint64_t resumes_ = 0;
  const std::function<void()>* pending_ = nullptr;  // the worker's routine, on its stack
  std::uint64_t requested_ = 0;                     // synchronised calls asked for
  std::uint64_t served_ = 0;                        // ... and run

  const std::thread::id userInterface_;
  std::unique_ptr<Receiver> receiver_;  // lives on the user-interface thread
  // A standard thread rather than a QThread: its start and join are visible to thread
  // checkers, so nothing the worker touched looks raced when the object goes.
  TWorker thread_;
};

namespace platform {

/// Processes every pending message of the user-interface thread, synchronised calls included.
void ProcessMessages();
/// As ProcessMessages, but when nothing is pending it sleeps until a message arrives.
void WaitForMessages();

}  // namespace platform
