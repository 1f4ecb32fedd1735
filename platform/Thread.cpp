// TThread on Qt: a standard thread runs the body; a QObject living on the user-interface
// thread receives the synchronised calls as posted events. The events carry no data: the routine
// is handed over behind the object's own mutex, so the hand-over is visible to thread
// checkers and a stale event simply finds nothing to do.

#include "Thread.h"

#include <pthread.h>
#include <sched.h>

#include <QCoreApplication>
#include <QEvent>
#include <array>
#include <cassert>

#if defined(__SANITIZE_THREAD__)
#include <sanitizer/tsan_interface.h>
#endif

namespace {

// Qt's event queue passes a posted event from the worker to the user-interface thread under a
// lock that ThreadSanitizer cannot see (Qt is not built for it), so the hand-over of the event
// object is announced to it explicitly. Without ThreadSanitizer these do nothing.
void AnnounceHandOver([[maybe_unused]] void* object) {
#if defined(__SANITIZE_THREAD__)
  __tsan_release(object);
#endif
}
void AnnounceTakeOver([[maybe_unused]] void* object) {
#if defined(__SANITIZE_THREAD__)
  __tsan_acquire(object);
#endif
}

QEvent::Type ServeEventType() {
  static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

// Scheduling policy of each priority, in the order of TThreadPriority. An ordinary user can
// only lower a thread below the normal policy, never raise it above: the higher priorities
// therefore run as normal, and a thread once idle may be refused its way back.
#if defined(SCHED_IDLE) && defined(SCHED_BATCH)
constexpr std::array<int, 7> kPolicy = {SCHED_IDLE,  SCHED_BATCH, SCHED_BATCH, SCHED_OTHER,
                                        SCHED_OTHER, SCHED_OTHER, SCHED_OTHER};
#else
constexpr std::array<int, 7> kPolicy = {SCHED_OTHER, SCHED_OTHER, SCHED_OTHER, SCHED_OTHER,
                                        SCHED_OTHER, SCHED_OTHER, SCHED_OTHER};
#endif
static_assert(kPolicy[tpNormal] == SCHED_OTHER);

}  // namespace

class TThread::Receiver final : public QObject {
 public:
  explicit Receiver(TThread& owner) : owner_(owner) {}

  bool event(QEvent* e) override {
    AnnounceTakeOver(e);
    if (e->type() != ServeEventType()) return QObject::event(e);
    owner_.ServePendingCall();
    return true;
  }

 private:
  TThread& owner_;
};

TThread::TThread()
    : userInterface_(std::this_thread::get_id()), receiver_(std::make_unique<Receiver>(*this)) {
  thread_.Start([this] { Run(); });  // Run() parks at once: the thread is created suspended
}

TThread::~TThread() { TerminateAndWait(); }

void TThread::Run() {
  bool resumed = false;
  {
    std::unique_lock lock(mutex_);
    resumed = ParkLocked(lock);
  }
  if (resumed) Execute();
}

void TThread::TerminateAndWait() {
  if (!thread_.Joinable()) return;
  {
    std::lock_guard lock(mutex_);
    terminated_ = true;
    changed_.notify_all();
  }
  thread_.Join();
  receiver_.reset();  // drops the messages still queued for it
}

bool TThread::Terminated() const {
  std::lock_guard lock(mutex_);
  return terminated_;
}

void TThread::Resume() {
  std::lock_guard lock(mutex_);
  suspended_ = false;
  ++resumes_;
  changed_.notify_all();
}

void TThread::Suspend() {
  std::lock_guard lock(mutex_);
  suspended_ = true;
}

bool TThread::Suspended() const {
  std::lock_guard lock(mutex_);
  return suspended_;
}

bool TThread::Parked() const {
  std::lock_guard lock(mutex_);
  return parked_ && suspended_ && !terminated_;
}

void TThread::SetPriority(TThreadPriority priority) {
  if (priority >= kPolicy.size()) return;
  const bool onWorker = std::this_thread::get_id() != userInterface_;
  if (!onWorker && !thread_.Joinable()) return;
  const sched_param normal{};  // these policies take no static priority
  pthread_setschedparam(onWorker ? pthread_self() : thread_.NativeHandle(), kPolicy[priority], &normal);
}

bool TThread::InSynchronize() const {
  std::lock_guard lock(mutex_);
  return inSynchronize_;
}

std::uint64_t TThread::ResumeCount() const {
  std::lock_guard lock(mutex_);
  return resumes_;
}

bool TThread::ParkLocked(std::unique_lock<std::mutex>& lock) {
  parked_ = true;
  changed_.wait(lock, [this] { return !suspended_ || terminated_; });
  parked_ = false;
  return !terminated_;
}

bool TThread::Synchronize(const std::function<void()>& routine) {
  assert(std::this_thread::get_id() != userInterface_ && "a synchronised call comes from the worker");
  std::unique_lock lock(mutex_);
  if (terminated_) return false;
  pending_ = &routine;
  const std::uint64_t ticket = ++requested_;
  lock.unlock();
  WakeUserInterface();
  lock.lock();
  changed_.wait(lock, [&] { return served_ >= ticket || terminated_; });
  pending_ = nullptr;  // a call never served must not be found later
  return ParkLocked(lock);
}

void TThread::ServePendingCall() {
  std::unique_lock lock(mutex_);
  if (pending_ == nullptr) return;
  const std::function<void()>& routine = *pending_;
  const std::uint64_t ticket = requested_;
  pending_ = nullptr;
  inSynchronize_ = true;
  lock.unlock();
  routine();  // the worker waits for it, so its stack stays valid
  lock.lock();
  inSynchronize_ = false;
  served_ = ticket;
  changed_.notify_all();
}

void TThread::ParkUnlessResumedSince(std::uint64_t resumes) {
  std::unique_lock lock(mutex_);
  if (resumes_ != resumes || terminated_) return;
  suspended_ = true;
  lock.unlock();
  WakeUserInterface();
  lock.lock();
  ParkLocked(lock);
}

void TThread::WakeUserInterface() {
  auto* wake = new QEvent(ServeEventType());
  AnnounceHandOver(wake);
  QCoreApplication::postEvent(receiver_.get(), wake);
}

namespace platform {

void ProcessMessages() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void WaitForMessages() {
  QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

}  // namespace platform
