#pragma once
// The player of the background tune. The window names a file, opens the player, and asks it
// to play and stop; with Notify on, each playback reports its end (finished or stopped)
// through OnNotify, always on the thread that owns the player, never from inside a call.

#include <QObject>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <future>

enum class TMPNotifyValue {
  Successful,  // the playback reached the end of the tune
  Aborted,     // the playback was stopped
};

class TMediaPlayer {
 public:
  virtual ~TMediaPlayer() = default;

  /// The tune: a bare name is looked up in the current folder, then in the program's data
  /// folder (platform::FindDataFile). Read by Open.
  QString FileName;
  /// When on, a play request asks for a report at the end of its playback.
  bool Notify = false;
  /// The report; runs later, on the owner's thread.
  std::function<void(TMPNotifyValue)> OnNotify;

  // Each operation returns an empty string, or the message for the error box.

  /// Opens FileName on the playing device, at its start. Opening again replaces the tune.
  [[nodiscard]] virtual QString Open() = 0;
  /// Plays from where the last playback stopped, or from the start once the tune has reached
  /// its end (automatic rewind). While playing, a play request changes nothing.
  [[nodiscard]] virtual QString Play() = 0;
  /// Stops the playback where it is, reporting it as Aborted when it asked for a report.
  [[nodiscard]] virtual QString Stop() = 0;
};

struct _fluid_hashtable_t;
struct _fluid_synth_t;
struct _fluid_player_t;
struct _fluid_audio_driver_t;

/// The media player of the program: a General MIDI synthesizer (FluidSynth) with a player
/// of standard MIDI files. The sound device is held only while the tune sounds: Play opens
/// it, and once a stopped or finished tune has died away the player lets it go, so a silent
/// program keeps no audio stream running.
class TFluidMediaPlayer final : public QObject, public TMediaPlayer {
 public:
  enum class Output {
    Device,  // the sound device, through PulseAudio or else ALSA
    None,    // no sound: time moves only through Render (tests, machines without sound)
  };

  /// soundFonts: the General MIDI sound fonts to try, in order.
  explicit TFluidMediaPlayer(Output output, QStringList soundFonts = DefaultSoundFonts(),
                             QObject* parent = nullptr);
  ~TFluidMediaPlayer() override;

  QString Open() override;
  QString Play() override;
  QString Stop() override;

  /// With Output::None, synthesizes `frames` frames into nothing while the output is held,
  /// moving the tune on by frames / SampleRate() seconds, as the sound device would. May run
  /// on another thread, but not while Open runs or the player is destroyed.
  void Render(int frames);
  /// Whether the player holds its output (the sound device): from Play until the tune has
  /// been stopped or has ended and its last notes have died away.
  bool OutputHeld() const { return FOutputHeld; }
  int SampleRate() const { return kSampleRate; }
  /// Where the tune is, in MIDI ticks from its start.
  int Position() const;

  /// Debian's General MIDI sound font (the default-GM alternative) and the usual fallbacks.
  static QStringList DefaultSoundFonts();

 private:
  static constexpr int kSampleRate = 44100;
  static constexpr int kPeriodFrames = 4096;

  static int AudioCallback(void* data, int len, int nfx, float* fx[], int nout, float* out[]);
  /// Synthesizes len frames, then notices the end of the tune, and the silence after it. On
  /// the audio thread.
  int Synthesize(int len, float* left, float* right);
  /// True when nothing more will sound until the next Play: no tune playing, no voice left
  /// and the last frames (left, right) silent, the reverberation included.
  bool DiedAway(int len, const float* left, const float* right) const;
  /// True once the playback has passed the tune's last event. On the audio thread.
  bool AtEndOfTune() const;
  void PostNotify(TMPNotifyValue value);
  /// Takes the output: the sound device's stream (Output::Device). Empty, or the message.
  QString HoldOutput();
  /// Lets the output go. The sound device's stream is closed on a thread of its own (its
  /// audio thread may be blocked for a block's length): AwaitRelease waits for that.
  void ReleaseOutput();
  void AwaitRelease();
  /// On the owner's thread, once the audio thread found the tune died away: releases the
  /// output unless the tune was played again since.
  void ReleaseIfDiedAway();
  void Close();

  Output output_;
  QStringList soundFonts_;
  _fluid_hashtable_t* settings_ = nullptr;
  _fluid_synth_t* synth_ = nullptr;
  _fluid_player_t* player_ = nullptr;
  _fluid_audio_driver_t* driver_ = nullptr;
  std::future<void> releasing_;  // the driver being deleted
  // Shared with the audio thread. playing_ is cleared by exactly one side, the one that ends
  // the playback (the tune's end on the audio thread, Stop on the owner's), so each playback
  // is reported once.
  std::atomic<bool> playing_{false};
  std::atomic<bool> report_{false};  // the running playback asked for a report
  std::atomic<bool> atEnd_{false};   // the last playback reached the end of the tune
  std::atomic<bool> FOutputHeld{false};
  std::atomic<bool> diedAwayPosted_{false};  // a release is queued to the owner's thread
};
