/*
 * Runs a PulseAudio daemon as a child process in a temporary folder, and records from its null
 * sink's monitor to tell when sound arrives. The SoundServer constructor changes this process's
 * environment, so it has to run before the sound clients connect. SinkListener works in pairs of
 * calls: Start opens the stream, WaitForSound reads it block by block and closes it.
 */
#include "SoundServer.h"

#include <fcntl.h>
#include <pulse/simple.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <thread>

extern char** environ;

namespace bench {
namespace {

constexpr int kRate = 44100;
// Integer division: 44100 / 200 gives 220 frames, or 880 bytes of 16-bit stereo.
constexpr int kBlockFrames = kRate / 200;  // 5 ms
constexpr int kLoud = 32;                  // of 32767: about -60 dB

pa_sample_spec Stereo16() { return {PA_SAMPLE_S16LE, kRate, 2}; }

}  // namespace

SoundServer::SoundServer() {
  std::string pattern = (std::filesystem::temp_directory_path() / "zarquel-sound-XXXXXX").string();
  // mkdtemp writes the final name over the X's, so runtimeDir_ is set only afterwards; on failure
  // it stays empty and the destructor deletes nothing.
  if (mkdtemp(pattern.data()) == nullptr) {
    error_ = "cannot make a runtime folder for the sound server";
    return;
  }
  runtimeDir_ = pattern;
  const std::string socket = runtimeDir_ + "/pulse/native";
  // Set before the spawn, because the daemon inherits environ and takes its runtime folder from
  // it.
  setenv("XDG_RUNTIME_DIR", runtimeDir_.c_str(), 1);
  setenv("PULSE_SERVER", ("unix:" + socket).c_str(), 1);

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::array<const char*, 8> argv = {"pulseaudio",
                                     "-n",
                                     "--daemonize=no",
                                     "--exit-idle-time=-1",
                                     "--load=module-null-sink",
                                     "--load=module-native-protocol-unix",
                                     nullptr};
  const int spawned =
      posix_spawnp(&pid_, "pulseaudio", &files, nullptr, const_cast<char* const*>(argv.data()), environ);
  posix_spawn_file_actions_destroy(&files);
  if (spawned != 0) {
    pid_ = -1;
    error_ = "cannot start pulseaudio (install it: apt-get install pulseaudio)";
    return;
  }
  // Ready once a client can connect; a server that dies at once has said why on its stderr.
  for (int attempt = 0; attempt < 100; ++attempt) {
    int status = 0;
    // WNOHANG gives 0 while the daemon runs. Once its pid comes back the child is reaped, so pid_
    // is cleared to keep the destructor from signalling a reused number.
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      error_ = "pulseaudio exited at start (run the command by hand to see why)";
      return;
    }
    // The socket file alone doesn't prove that the monitor can be recorded, so a real connection
    // is tried.
    if (std::filesystem::exists(socket)) {
      const pa_sample_spec format = Stereo16();
      pa_simple* probe = pa_simple_new(nullptr, "bench", PA_STREAM_RECORD, "null.monitor", "probe", &format,
                                       nullptr, nullptr, nullptr);
      if (probe != nullptr) {
        pa_simple_free(probe);
        return;
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  error_ = "pulseaudio did not answer within 5 s";
}

SoundServer::~SoundServer() {
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    // Waits for the daemon to end before its folder is removed.
    waitpid(pid_, nullptr, 0);
  }
  std::error_code ignored;
  if (!runtimeDir_.empty()) std::filesystem::remove_all(runtimeDir_, ignored);
}

bool SinkListener::Start() {
  const pa_sample_spec format = Stereo16();
  pa_buffer_attr buffer{};
  buffer.maxlength = static_cast<uint32_t>(-1);
  buffer.fragsize = kBlockFrames * 4;
  stream_ = pa_simple_new(nullptr, "bench", PA_STREAM_RECORD, "null.monitor", "listener", &format, nullptr,
                          &buffer, nullptr);
  if (stream_ == nullptr) return false;
  std::array<int16_t, 2 * kBlockFrames> block{};
  // This blocking read proves that audio is flowing; the block itself is dropped.
  return pa_simple_read(stream_, block.data(), sizeof block, nullptr) == 0;
}

bool SinkListener::WaitForSound(std::chrono::milliseconds timeout, Clock::time_point& heardAt) {
  if (stream_ == nullptr) return false;
  const Clock::time_point end = Clock::now() + timeout;
  bool heard = false;
  std::array<int16_t, 2 * kBlockFrames> block{};
  while (!heard && Clock::now() < end && pa_simple_read(stream_, block.data(), sizeof block, nullptr) == 0) {
    // A sample of 32 still counts as silence, 33 as sound.
    for (int16_t sample : block) heard = heard || std::abs(static_cast<int>(sample)) > kLoud;
    // Overwritten for each block, so it marks a sound only when the result is true.
    heardAt = Clock::now();
  }
  pa_simple_free(stream_);
  stream_ = nullptr;
  return heard;
}

}  // namespace bench
