/*
 * Each job carries the serial current at its start, and its result runs only if that serial still
 * holds when the mailbox hands it over.
 */
#include "SearchWorker.h"

#include "Engine.h"

TSearchWorker::TSearchWorker()
    : mailbox_([this](std::vector<Post>& posts) {
        for (const Post& post : posts)
          if (post.first == serial_ && post.second) post.second();
      }) {}

TSearchWorker::~TSearchWorker() { Cancel(); }

void TSearchWorker::Cancel() {
  ++serial_;
  stop_ = true;
  // Joining before the mailbox is cleared matters: a job still ending could otherwise post
  // afterwards.
  if (thread_.joinable()) thread_.join();
  mailbox_.Clear();
}

void TSearchWorker::Run(Job job) {
  Cancel();
  if (!engine_) engine_ = std::make_unique<engine::TEngine>();
  stop_ = false;
  thread_ = std::thread([this, job = std::move(job), serial = serial_] {
    Done done = job(*engine_, stop_);
    mailbox_.Post({serial, std::move(done)});
  });
}
