#pragma once
// Who watches the computer think: views subscribe on the user-interface thread, and the
// thinking thread posts each report, which reaches every listener there, in the order posted.
// Reports still on their way when the object goes are dropped.

#include <QObject>
#include <functional>
#include <utility>
#include <vector>

#include "Mailbox.h"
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
  void Deliver(const ThinkingReport& report);

  std::vector<std::pair<int, Listener>> listeners_;
  int nextSubscription_ = 1;
  TMailbox<ThinkingReport> mailbox_{[this](std::vector<ThinkingReport>& reports) {
    for (const ThinkingReport& report : reports) Deliver(report);
  }};
};
