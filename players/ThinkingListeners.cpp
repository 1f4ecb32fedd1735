/*
 * Keeps the numbered listeners and hands them the reports that come through the mailbox.
 */
#include "ThinkingListeners.h"

#include <algorithm>

int TThinkingListeners::Subscribe(Listener listener) {
  listeners_.emplace_back(nextSubscription_, std::move(listener));
  return nextSubscription_++;
}

void TThinkingListeners::Unsubscribe(int subscription) {
  std::erase_if(listeners_, [subscription](const auto& entry) { return entry.first == subscription; });
}

void TThinkingListeners::Post(ThinkingReport report) { mailbox_.Post(std::move(report)); }

void TThinkingListeners::Deliver(const ThinkingReport& report) {
  // A listener may unsubscribe while it hears: go through a copy.
  const auto listeners = listeners_;
  // A listener unsubscribed during this loop still hears the current report, since the copy keeps
  // its entry.
  for (const auto& [subscription, listener] : listeners) listener(report);
}
