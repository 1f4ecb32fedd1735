#pragma once
// The built-in engine evaluating every position of a game, one after another, on a thread of
// its own for a fixed time each. Results cross to the user-interface thread through a mailbox
// and reach the listener there, in order. While held (the computer is thinking about its
// own move) no position is searched; the one cut short is searched again afterwards.

#include <QObject>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include "Mailbox.h"
#include "MoveReason.h"
#include "MoveRules.h"
#include "Pgn.h"
#include "ReviewMarks.h"
#include "Thread.h"

class TGameReview final : public QObject {
  Q_OBJECT

 public:
  struct Result {
    std::size_t Index = 0;  // of the position in the list given to Start
    review::PositionScore Score;
    std::optional<pgn::Evaluation> Eval;  // none where the game has ended
    /// Why the move that led here was bad, when the review marks it ("?!", "?" or "??").
    std::optional<reasons::Reason> Reason;
  };
  using ResultListener = std::function<void(const Result&)>;
  using DoneListener = std::function<void()>;

  explicit TGameReview(QObject* parent = nullptr) : QObject(parent) {}
  ~TGameReview() override;

  /// User-interface thread: evaluates the positions, msPerPosition each. A review still
  /// running is cancelled first. `done` is heard after the last result (not after a Cancel).
  void Start(std::vector<rules::Setup> positions, int msPerPosition, ResultListener result,
             DoneListener done);
  /// Stops the review and waits for its thread; nothing more is heard from it.
  void Cancel();
  void SetHeld(bool held);
  /// User-interface thread: the engine's searching threads from the next Start on (1 to
  /// engine::kMaxSearchThreads; 1 unless set).
  void SetThreads(int count) { threads_ = count; }
  bool Running() const { return worker_.Joinable() && !finished_; }

 private:
  /// A result, or none once the last has been posted.
  using Post = std::optional<Result>;
  void Deliver(const std::vector<Post>& posts);
  void Work(std::vector<rules::Setup> positions, int msPerPosition, int threads);
  /// Waits while held; false once cancelled.
  bool WaitUntilFree();
  void Send(Post post);

  TWorker worker_;
  ResultListener onResult_;
  DoneListener onDone_;
  bool finished_ = false;  // user-interface thread: the done report was heard
  int threads_ = 1;        // user-interface thread

  // Shared with the thread, under lock_. The search's stop flag is written only under the
  // lock too, so a hold cannot slip between its check and the search's start.
  std::mutex lock_;
  std::condition_variable freed_;
  bool held_ = false;
  bool cancelled_ = false;
  std::atomic<bool> searchStop_{false};
  TMailbox<Post> mailbox_{[this](std::vector<Post>& posts) { Deliver(posts); }};
};
