#pragma once
// Named pipes for the tests of what must never wait on one.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QString>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

/// Makes a named pipe at path; false when it cannot.
inline bool MakeNamedPipe(const QString& path) {
  return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

/// Runs call, which must not wait on the named pipe at path. Should it wait for a writer all
/// the same, one comes after a few seconds and leaves at once: the call then ends, having read
/// nothing, and the test fails on what it finds instead of hanging.
template <class Call>
void WithoutWaitingOn(const QString& path, Call call) {
  std::mutex mutex;
  std::condition_variable returned;
  bool done = false;
  std::thread rescue([&] {
    std::unique_lock lock(mutex);
    if (returned.wait_for(lock, std::chrono::seconds(5), [&] { return done; })) return;
    const int writer = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0) ::close(writer);
  });
  call();
  {
    std::lock_guard lock(mutex);
    done = true;
  }
  returned.notify_one();
  rescue.join();
}
