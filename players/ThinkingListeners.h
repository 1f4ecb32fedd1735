#pragma once
// Who watches the computer think: views subscribe on the user-interface thread, and the
// thinking thread posts each report, which reaches every listener there, in the order posted.
// Reports still on their way when the object goes are dropped.

#include <QObject>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

#include "ThinkingReport.h"

class TThinkingListeners final : public QObject {
  Q_OBJECT

 public:
  using Listener = std::function<void(const ThinkingReport&)>;

  /// User-interface thread: the listener hears every report from now on; the number returned
  /// ends that with Unsubscribe.
  int Subscribe(Listener listener);
  void Unsubscribe(int subscription);

  /// Any thread.
  void Post(ThinkingReport report);

 private:
  /// User-interface thread: hands every report waiting to the listeners.
  Q_INVOKABLE void DeliverPending();
  void Deliver(const ThinkingReport& report);

  std::vector<std::pair<int, Listener>> listeners_;
  int nextSubscription_ = 1;

  // Reports cross to the user-interface thread under this lock. The thread only wakes the
  // user-interface thread with a queued call by name, which carries nothing of ours: whatever
  // the two threads share is guarded by a lock the thread checkers see.
  std::mutex pendingLock_;
  std::vector<ThinkingReport> pending_;
  bool wakePosted_ = false;
};
