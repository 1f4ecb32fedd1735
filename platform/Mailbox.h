#pragma once
// TMailbox: the one way anything crosses from a worker thread to the user-interface thread.
//
// A worker posts items; they wait in a queue behind the mailbox's own lock, and the first item
// of a batch wakes the user-interface thread with one event, posted to the mailbox, that carries
// nothing. There the whole batch is handed to the receiver, in the order posted.
//
// - The mailbox belongs to the user-interface thread: make it, clear it and destroy it there;
//   Post is the only call for other threads.
// - A wake-up still queued when the mailbox goes is dropped with it (Qt drops the events posted
//   to an object that goes), so nothing is delivered to a receiver that has gone.
// - Qt's event queue hands the wake-up event over under a lock that ThreadSanitizer cannot see
//   (Qt is not built for it), so the hand-over of the event is announced to it explicitly; the
//   items themselves cross behind the mailbox's own lock.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

#if defined(__SANITIZE_THREAD__)
#include <sanitizer/tsan_interface.h>
#endif

/// The type of the events that wake a mailbox.
inline QEvent::Type MailboxWakeType() {
  static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

template <typename Item>
class TMailbox final : public QObject {
 public:
  using Receiver = std::function<void(std::vector<Item>& batch)>;

  explicit TMailbox(Receiver receiver) : receiver_(std::move(receiver)) {}
  TMailbox(const TMailbox&) = delete;
  TMailbox& operator=(const TMailbox&) = delete;

  /// Any thread.
  void Post(Item item) {
    const std::lock_guard<std::mutex> lock(lock_);
    pending_.push_back(std::move(item));
    if (wakePosted_) return;  // the wake-up on its way takes this item too
    wakePosted_ = true;
    auto* wake = new QEvent(MailboxWakeType());
#if defined(__SANITIZE_THREAD__)
    __tsan_release(wake);
#endif
    QCoreApplication::postEvent(this, wake);
  }

  /// User-interface thread: drops what waits, so it is never delivered.
  void Clear() {
    const std::lock_guard<std::mutex> lock(lock_);
    pending_.clear();
  }

 protected:
  bool event(QEvent* e) override {
#if defined(__SANITIZE_THREAD__)
    __tsan_acquire(e);
#endif
    if (e->type() != MailboxWakeType()) return QObject::event(e);
    DeliverPending();
    return true;
  }

 private:
  void DeliverPending() {
    std::vector<Item> batch;
    {
      const std::lock_guard<std::mutex> lock(lock_);
      batch.swap(pending_);
      wakePosted_ = false;
    }
    if (!batch.empty()) receiver_(batch);
  }

  Receiver receiver_;
  std::mutex lock_;
  std::vector<Item> pending_;
  bool wakePosted_ = false;
};
