/*
 * Runs a program with a pipe to its input and another from its output, and makes sure it is
 * reaped. Start fills in the process id and the two pipe ends, and -1 in any of them means there
 * is nothing to wait for or close. Ending closes both pipes first, then calls Reaped repeatedly
 * until the program has gone or its grace is over and it is killed. End does this on the calling
 * thread, while EndInBackground hands the object over to the single Reaper and its thread.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

extern char** environ;

namespace {

constexpr std::chrono::milliseconds kReapPoll{10};

/// Writes with a broken pipe reported as an error rather than as the signal that would end
/// this program: the signal is held back for this thread meanwhile, and one it raised is taken.
bool WriteHoldingBrokenPipe(int fd, std::string_view text) {
  sigset_t brokenPipe;
  sigemptyset(&brokenPipe);
  sigaddset(&brokenPipe, SIGPIPE);
  sigset_t before;
  pthread_sigmask(SIG_BLOCK, &brokenPipe, &before);
  bool written = true;
  while (!text.empty()) {
    const ssize_t n = write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      written = false;
      break;
    }
    // A pipe may take only part of the text, so the loop goes on with the rest.
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  // The signal raised by the failed write is still pending and would be delivered once the old
  // mask returns, so it is taken first; the zero timeout keeps this from waiting.
  if (!written && errno == EPIPE) {
    const timespec none{};
    while (sigtimedwait(&brokenPipe, nullptr, &none) == SIGPIPE) {
    }
  }
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  return written;
}

}  // namespace

TChildProcess::~TChildProcess() { End(std::chrono::milliseconds(0)); }

bool TChildProcess::Start(const std::string& program) {
  int toChild[2];
  int fromChild[2];
  // Close-on-exec keeps these descriptors out of started programs; the copies made by dup2 as
  // standard input and output do not inherit the flag.
  if (pipe2(toChild, O_CLOEXEC) != 0) return false;
  if (pipe2(fromChild, O_CLOEXEC) != 0) {
    close(toChild[0]);
    close(toChild[1]);
    return false;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  // The program starts with no signal held back, whatever this thread holds.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
  char* const arguments[] = {const_cast<char*>(program.c_str()), nullptr};
  const int failed = posix_spawn(&pid_, program.c_str(), &actions, &attributes, arguments, environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  // The program's ends must be closed here: while this process held a write end of the output
  // pipe, Read would never see its end.
  close(toChild[0]);
  close(fromChild[1]);
  input_ = toChild[1];
  output_ = fromChild[0];
  if (failed == 0) return true;
  // A failed spawn may leave any value in pid_, and Reaped must not wait for or kill that process.
  pid_ = -1;
  CloseStreams();
  return false;
}

bool TChildProcess::Write(std::string_view text) {
  return input_ >= 0 && WriteHoldingBrokenPipe(input_, text);
}

TChildProcess::Output TChildProcess::Read(std::string& buffer, std::chrono::milliseconds wait) {
  if (output_ < 0) return Output::Closed;
  pollfd ready{output_, POLLIN, 0};
  const int polled = poll(&ready, 1, static_cast<int>(wait.count()));
  if (polled == 0 || (polled < 0 && errno == EINTR)) return Output::Nothing;
  char chunk[4096];
  // One call takes at most 4096 bytes, and the rest waits for the next. A poll failure other than
  // an interruption becomes -1 here and closes the output below.
  const ssize_t n = polled > 0 ? read(output_, chunk, sizeof chunk) : -1;
  if (n < 0 && errno == EINTR) return Output::Nothing;
  if (n <= 0) {
    close(output_);
    output_ = -1;
    return Output::Closed;
  }
  buffer.append(chunk, static_cast<std::size_t>(n));
  return Output::Data;
}

void TChildProcess::End(std::chrono::milliseconds grace) {
  CloseStreams();
  const auto deadline = std::chrono::steady_clock::now() + grace;
  while (!Reaped(std::chrono::steady_clock::now() >= deadline)) std::this_thread::sleep_for(kReapPoll);
}

bool TChildProcess::Reaped(bool kill) {
  if (pid_ < 0) return true;
  // 0 means still running; any other answer means there is nothing left to wait for.
  if (waitpid(pid_, nullptr, WNOHANG) == 0) {
    if (!kill) return false;
    ::kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  // Cleared because the system may give the number to another process once this one is reaped.
  pid_ = -1;
  return true;
}

/// The programs being ended in the background, and the thread that ends them. It sleeps while
/// there are none, and when this program exits it ends those left, each within its grace.
class TChildProcess::Reaper {
 public:
  ~Reaper() {
    {
      const std::lock_guard lock(mutex_);
      closing_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
  }

  void Add(std::unique_ptr<TChildProcess> process, std::chrono::steady_clock::time_point deadline) {
    {
      const std::lock_guard lock(mutex_);
      ending_.push_back({std::move(process), deadline});
      // The thread starts with the first program added and then serves all later ones.
      if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    }
    changed_.notify_all();
  }

 private:
  struct Ending {
    std::unique_ptr<TChildProcess> Process;
    std::chrono::steady_clock::time_point Deadline;
  };

  void Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      changed_.wait(lock, [this] { return closing_ || !ending_.empty(); });
      // Woken with an empty list, it can only be closing; programs still listed are seen through
      // first.
      if (ending_.empty()) return;
      const auto now = std::chrono::steady_clock::now();
      // Erasing an entry destroys its TChildProcess, whose End returns at once because pid_ is
      // already -1.
      std::erase_if(ending_, [now](Ending& e) { return e.Process->Reaped(now >= e.Deadline); });
      // Waiting releases the mutex, so Add can get in between two checks.
      if (!ending_.empty()) changed_.wait_for(lock, kReapPoll);
    }
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<Ending> ending_;
  bool closing_ = false;
  std::thread thread_;
};

void TChildProcess::EndInBackground(std::unique_ptr<TChildProcess> process, std::chrono::milliseconds grace) {
  if (!process) return;
  // Closed before the handover, so a program that reads its input to the end can start to finish
  // immediately.
  process->CloseStreams();
  static Reaper reaper;
  reaper.Add(std::move(process), std::chrono::steady_clock::now() + grace);
}

void TChildProcess::CloseStreams() {
  for (int* fd : {&input_, &output_}) {
    if (*fd >= 0) close(*fd);
    *fd = -1;
  }
}
