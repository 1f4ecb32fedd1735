#pragma once
// A private sound server for the sound benchmark: a PulseAudio daemon with a null sink, in a
// runtime folder of its own, so the figures come from the real sound stack without a sound
// card and without touching the user's own server. The null sink's monitor lets the
// benchmark hear when a sound really reaches the output.

#include <sys/types.h>

#include <chrono>
#include <string>

struct pa_simple;

namespace bench {

class SoundServer {
 public:
  /// Starts `pulseaudio` and points this process's sound clients at it (XDG_RUNTIME_DIR,
  /// PULSE_SERVER); Error() tells why when it could not.
  SoundServer();
  ~SoundServer();
  SoundServer(const SoundServer&) = delete;
  SoundServer& operator=(const SoundServer&) = delete;

  const std::string& Error() const { return error_; }

 private:
  std::string runtimeDir_;
  pid_t pid_ = -1;
  std::string error_;
};

/// Listens to everything the null sink plays, for one measurement at a time.
class SinkListener {
 public:
  using Clock = std::chrono::steady_clock;

  /// Connects a recording stream to the sink's monitor and returns once it delivers audio.
  /// False when the server refused.
  bool Start();
  /// Blocks until a block louder than silence arrives, or the timeout passes; then closes the
  /// stream. The time the block was received (within one block, 5 ms, of the sound), or
  /// nothing.
  bool WaitForSound(std::chrono::milliseconds timeout, Clock::time_point& heardAt);

 private:
  pa_simple* stream_ = nullptr;
};

}  // namespace bench
