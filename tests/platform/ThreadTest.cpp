// The platform thread alone: created suspended, the synchronised call, parking with a
// readable suspended mark, and an end that never hangs.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTest>
#include <QThread>
#include <atomic>
#include <functional>
#include <thread>
#include <vector>

#include "Thread.h"

namespace {

constexpr int kPatienceMs = 10000;  // bound of every wait; reaching it is a failure

/// A thread whose body the test writes; the protected operations are opened for it.
class Probe final : public TThread {
 public:
  explicit Probe(std::function<void(Probe&)> body) : body_(std::move(body)) {}
  ~Probe() override { TerminateAndWait(); }

  using TThread::ParkUnlessResumedSince;
  using TThread::ResumeCount;
  using TThread::Synchronize;

 private:
  void Execute() override { body_(*this); }
  std::function<void(Probe&)> body_;
};

/// Waits without processing messages, so no synchronised call can run meanwhile.
bool SpinUntil(const std::function<bool()>& condition) {
  for (int i = 0; i < kPatienceMs && !condition(); ++i) QThread::msleep(1);
  return condition();
}

TEST(Thread, RunsNothingUntilTheFirstResume) {
  std::atomic<bool> started{false};
  Probe probe([&](Probe&) { started = true; });
  ASSERT_TRUE(QTest::qWaitFor([&] { return probe.Parked(); }, kPatienceMs));
  EXPECT_TRUE(probe.Suspended());
  EXPECT_FALSE(started);

  probe.Resume();
  EXPECT_FALSE(probe.Suspended());
  EXPECT_TRUE(QTest::qWaitFor([&] { return started.load(); }, kPatienceMs));
}

TEST(Thread, SynchronizeRunsTheRoutineOnTheUserInterfaceThreadWhileTheWorkerWaits) {
  bool ranOnUserInterface = false;
  std::atomic<int> seenAfterCall{0};
  Probe probe([&](Probe& self) {
    int value = 0;  // on the worker's stack: written by the routine, read after the call
    self.Synchronize([&] {
      ranOnUserInterface = QThread::currentThread() == QCoreApplication::instance()->thread();
      value = 42;
    });
    seenAfterCall = value;
  });
  probe.Resume();
  ASSERT_TRUE(QTest::qWaitFor([&] { return seenAfterCall.load() != 0; }, kPatienceMs));
  EXPECT_TRUE(ranOnUserInterface);
  EXPECT_EQ(seenAfterCall, 42);
}

TEST(Thread, SuspendDuringACallParksTheWorkerWhenTheCallReturns) {
  std::atomic<int> calls{0};
  Probe probe([&](Probe& self) {
    while (self.Synchronize([&] { self.Suspend(); })) ++calls;
  });
  probe.Resume();
  ASSERT_TRUE(QTest::qWaitFor([&] { return probe.Parked(); }, kPatienceMs));
  EXPECT_EQ(calls, 0) << "the worker went on although suspended";

  probe.Resume();
  ASSERT_TRUE(QTest::qWaitFor([&] { return calls.load() == 1 && probe.Suspended(); }, kPatienceMs));
}

TEST(Thread, InSynchronizeHoldsThroughALoopNestedInTheCall) {
  bool insideCall = false;
  bool insideNestedLoop = false;
  std::atomic<bool> done{false};
  Probe probe([&](Probe& self) {
    self.Synchronize([&] {
      insideCall = self.InSynchronize();
      QEventLoop modal;  // as a dialog opened by an event handler would run
      QMetaObject::invokeMethod(
          &modal,
          [&] {
            insideNestedLoop = self.InSynchronize();
            modal.quit();
          },
          Qt::QueuedConnection);
      modal.exec();
    });
    done = true;
  });
  EXPECT_FALSE(probe.InSynchronize());
  probe.Resume();
  ASSERT_TRUE(QTest::qWaitFor([&] { return done.load(); }, kPatienceMs));
  EXPECT_TRUE(insideCall);
  EXPECT_TRUE(insideNestedLoop);
  EXPECT_FALSE(probe.InSynchronize());
}

TEST(Thread, DestroyingReleasesAWorkerWaitingForACallNobodyServes) {
  std::atomic<bool> waiting{false};
  std::atomic<bool> routineRan{false};
  std::atomic<bool> callReturnedFalse{false};
  {
    Probe probe([&](Probe& self) {
      waiting = true;
      callReturnedFalse = !self.Synchronize([&] { routineRan = true; });
    });
    probe.Resume();
    ASSERT_TRUE(SpinUntil([&] { return waiting.load(); }));
  }  // no message was processed: the call is still pending when the thread is destroyed
  QCoreApplication::processEvents();  // the queued request went with its receiver
  EXPECT_FALSE(routineRan);
  EXPECT_TRUE(callReturnedFalse);
}

TEST(Thread, ParkingByItselfKeepsAResumeThatCameFirstAndWakesAWaitingLoop) {
  std::atomic<int> stage{0};
  std::atomic<bool> resumedEarly{false};
  Probe probe([&](Probe& self) {
    const std::uint64_t before = self.ResumeCount();
    stage = 1;
    while (!resumedEarly) QThread::yieldCurrentThread();
    self.ParkUnlessResumedSince(before);  // must not park: a resume came after the count
    stage = 2;
    self.ParkUnlessResumedSince(self.ResumeCount());
    stage = 3;
  });
  probe.Resume();
  ASSERT_TRUE(SpinUntil([&] { return stage.load() == 1; }));
  probe.Resume();
  resumedEarly = true;
  ASSERT_TRUE(SpinUntil([&] { return stage.load() == 2; }));

  // The wait of a stop request: it must wake up when the thread parks by itself.
  while (!probe.Suspended()) platform::WaitForMessages();
  EXPECT_EQ(stage, 2);

  probe.Resume();
  EXPECT_TRUE(SpinUntil([&] { return stage.load() == 3; }));
}

// A worker's routines never overlap and none outlives the worker: the second waits for the
// first, the destructor for the second. The list has no lock: a thread checker sees any overlap.
TEST(Worker, WaitsForItsRoutineBeforeTheNextOneAndWhenItGoes) {
  std::vector<int> ran;
  {
    TWorker worker;
    EXPECT_FALSE(worker.Joinable());
    std::atomic<bool> release{false};
    worker.Start([&] {
      while (!release.load()) std::this_thread::yield();
      ran.push_back(1);
    });
    EXPECT_TRUE(worker.Joinable());
    release.store(true);
    worker.Start([&] { ran.push_back(2); });
  }
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

}  // namespace
