#include "ThinkingListeners.h"

#include <algorithm>

int TThinkingListeners::Subscribe(Listener listener) {
  listeners_.emplace_back(nextSubscription_, std::move(listener));
  return nextSubscription_++;
}

void TThinkingListeners::Unsubscribe(int subscription) {
  std::erase_if(listeners_, [subscription](const auto& entry) { return entry.first == subscription; });
}

void TThinkingListeners::Post(ThinkingReport report) {
  {
    const std::lock_guard<std::mutex> lock(pendingLock_);
    pending_.push_back(std::move(report));
    if (wakePosted_) return;  // the wake-up on its way takes this report too
    wakePosted_ = true;
  }
  QMetaObject::invokeMethod(this, "DeliverPending", Qt::QueuedConnection);
}

void TThinkingListeners::DeliverPending() {
  std::vector<ThinkingReport> reports;
  {
    const std::lock_guard<std::mutex> lock(pendingLock_);
    reports.swap(pending_);
    wakePosted_ = false;
  }
  for (const ThinkingReport& report : reports) Deliver(report);
}

void TThinkingListeners::Deliver(const ThinkingReport& report) {
  // A listener may unsubscribe while it hears: go through a copy.
  const auto listeners = listeners_;
  for (const auto& [subscription, listener] : listeners) listener(report);
}
