#pragma once
// TMailbox: the one way anything crosses from a worker thread to the user-interface thread.
//
// A worker posts items; they wait in a queue behind the mailbox's own lock, and the first item
// of a batch wakes the user-interface thread with one queued call that carries nothing but the
// mailbox itself. There the whole batch is handed to the receiver, in the order posted.
//
// - The mailbox belongs to the user-interface thread: make it, clear it and destroy it there;
//   Post is the only call for other threads.
// - A wake-up still queued when the mailbox goes is dropped with it (the mailbox is the queued
//   call's context object), so nothing is delivered to a receiver that has gone.
// - The wake-up is queued under the lock that DeliverPending takes before Qt frees the call:
//   the thread checker, blind to Qt's own locks, sees the call's memory handed over by ours.

#include <QObject>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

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
    QMetaObject::invokeMethod(this, &TMailbox::DeliverPending, Qt::QueuedConnection);
  }

  /// User-interface thread: drops what waits, so it is never delivered.
  void Clear() {
    const std::lock_guard<std::mutex> lock(lock_);
    pending_.clear();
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
