// Figures of the program's sound on a real sound server (a private PulseAudio daemon with a
// null sink, started by the benchmark):
//  - how long starting the tune from its beginning, and a short sound, takes: the call, and
//    until the sound reaches the sink (heard through its monitor, within 5 ms);
//  - the CPU time the whole process (every thread) uses over 3 s in the real main window,
//    with the music playing, then with the music off after a sound has played, and the
//    threads that used it;
//  - how long switching the music off takes, and the longest the window's message loop
//    stalls while the tune dies away and the sound device is let go.
// Run: bench_sound  (needs the pulseaudio program; QT_QPA_PLATFORM=offscreen when unset)

#include <sys/resource.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "DesktopServices.h"
#include "ErrorBox.h"
#include "MediaPlayer.h"
#include "Prin.h"
#include "SoundServer.h"
#include "WavePlayer.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kMeasureMs = 3000;
constexpr int kStarts = 5;
const QString kSound = QStringLiteral("Captura.wav");  // 0.16 s
const QString kTune = QStringLiteral("corlbmin.mid");

/// The benchmark has nobody to read a message box: errors go to the terminal.
class TPrintedErrors final : public TErrorBox {
 public:
  void ShowError(const QString& text) override { std::fprintf(stderr, "error: %s\n", qPrintable(text)); }
};

double Ms(const timeval& t) {
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
}

double ProcessCpuMs() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return Ms(usage.ru_utime) + Ms(usage.ru_stime);
}

/// CPU time of each live thread, by thread id: its name and milliseconds (10 ms steps).
std::map<std::string, std::pair<std::string, double>> ThreadCpu() {
  std::map<std::string, std::pair<std::string, double>> threads;
  const double msPerTick = 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::ifstream stat(task.path() / "stat");
    std::string line;
    std::getline(stat, line);
    const std::size_t open = line.find('(');
    const std::size_t close = line.rfind(')');
    if (open == std::string::npos || close == std::string::npos) continue;
    std::istringstream rest(line.substr(close + 2));
    std::string field;
    double ticks = 0;
    for (int index = 3; rest >> field && index <= 15; ++index)  // utime and stime: fields 14, 15
      if (index >= 14) ticks += std::stod(field);
    threads[task.path().filename().string()] = {line.substr(open + 1, close - open - 1), ticks * msPerTick};
  }
  return threads;
}

/// Runs the application's message loop for ms milliseconds, as the program idles.
void Idle(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

void MeasureCpu(const char* what) {
  const auto threadsBefore = ThreadCpu();
  const double before = ProcessCpuMs();
  Idle(kMeasureMs);
  const double used = ProcessCpuMs() - before;
  std::printf("%s: %.1f ms of CPU time in %d ms (%.1f %% of one core)\n", what, used, kMeasureMs,
              100 * used / kMeasureMs);
  for (const auto& [id, thread] : ThreadCpu()) {
    const auto earlier = threadsBefore.find(id);
    const double ms = thread.second - (earlier == threadsBefore.end() ? 0 : earlier->second.second);
    if (ms > 0) std::printf("    thread %-16s %6.0f ms\n", thread.first.c_str(), ms);
  }
}

/// The longest the message loop went without running a 1 ms timer, over ms milliseconds.
double LongestPauseMs(int ms) {
  QEventLoop loop;
  QTimer ticks;
  ticks.setTimerType(Qt::PreciseTimer);
  Clock::time_point last = Clock::now();
  double longest = 0;
  QObject::connect(&ticks, &QTimer::timeout, [&] {
    const Clock::time_point now = Clock::now();
    longest = std::max(longest, std::chrono::duration<double, std::milli>(now - last).count());
    last = now;
  });
  ticks.start(1);
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
  return longest;
}

struct Start {
  double CallMs = 0;   // until the call returned
  double HeardMs = 0;  // until the sink played it; negative when it never did (2 s)
};

/// Times start() from silence: its call and the first sound on the sink.
Start TimeStart(bench::SinkListener& listener, const std::function<void()>& start) {
  if (!listener.Start()) return {0, -1};
  const Clock::time_point begin = Clock::now();
  start();
  Start result{std::chrono::duration<double, std::milli>(Clock::now() - begin).count(), -1};
  // The sound may still need the message loop (loading, queued starts): keep it running.
  QEventLoop loop;
  Clock::time_point heardAt;
  bool heard = false;
  std::thread waiter([&] {
    heard = listener.WaitForSound(std::chrono::milliseconds(2000), heardAt);
    QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
  });
  loop.exec();
  waiter.join();
  if (heard) result.HeardMs = std::chrono::duration<double, std::milli>(heardAt - begin).count();
  return result;
}

void Report(const char* what, const std::vector<Start>& starts) {
  std::vector<double> calls;
  std::vector<double> heard;
  for (const Start& start : starts) {
    calls.push_back(start.CallMs);
    heard.push_back(start.HeardMs);
  }
  std::printf("%s, %zu starts from silence:\n    call  ", what, starts.size());
  for (double ms : calls) std::printf(" %6.1f", ms);
  std::printf(" ms\n    heard ");
  for (double ms : heard) std::printf(ms < 0 ? "  never" : " %6.1f", ms);
  std::printf(" ms\n");
}

}  // namespace

int main(int argc, char** argv) {
  bench::SoundServer server;
  if (!server.Error().empty()) {
    std::fprintf(stderr, "bench_sound: %s\n", server.Error().c_str());
    return 1;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  TSoundEffectPlayer sounds;
  TFluidMediaPlayer music(TFluidMediaPlayer::Output::Device);
  TPrintedErrors errors;
  bench::SinkListener listener;

  std::vector<Start> starts;
  for (int i = 0; i < kStarts; ++i) {
    music.FileName = kTune;
    if (const QString error = music.Open(); !error.isEmpty()) {
      errors.ShowError(error);
      return 1;
    }
    Idle(1000);
    starts.push_back(TimeStart(listener, [&] {
      if (const QString error = music.Play(); !error.isEmpty()) errors.ShowError(error);
    }));
    (void)music.Stop();
  }
  Report("tune from its beginning", starts);
  starts.clear();
  for (int i = 0; i < kStarts; ++i) {
    Idle(1000);
    starts.push_back(TimeStart(listener, [&] { sounds.Play(kSound); }));
  }
  Report(qPrintable(QStringLiteral("short sound ") + kSound), starts);

  TDesktopServices services(sounds, music, &errors);
  TfrmPrin window(services.Services());
  window.show();
  Idle(1000);
  MeasureCpu("main window, music playing");
  const Clock::time_point off = Clock::now();
  window.S1->trigger();
  const double offMs = std::chrono::duration<double, std::milli>(Clock::now() - off).count();
  std::printf("music switched off in %.1f ms; the window's longest pause while it dies away: %.1f ms\n",
              offMs, LongestPauseMs(3000));
  sounds.Play(kSound);
  Idle(2000);
  MeasureCpu("main window, music off, 2 s after a sound");
  return 0;
}
