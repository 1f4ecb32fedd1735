#include "MediaPlayer.h"

#include <fluidsynth.h>

#include <QDir>
#include <QFile>
#include <QMetaObject>
#include <array>
#include <cmath>
#include <mutex>
#include <utility>

#include "DataFiles.h"

namespace {

QString NotOpen() { return QStringLiteral("O tocador de música não está aberto."); }

/// Samples quieter than this (about -80 dB of full scale, a few steps of a 16-bit output)
/// are silence.
constexpr float kSilence = 1e-4F;

/// The synthesizer's own messages would go to the terminal; the player reports its failures
/// to the window instead, so FluidSynth keeps only its panics.
void QuietenSynthesizerLog() {
  static std::once_flag once;
  std::call_once(once, [] {
    for (int level : {FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
      fluid_set_log_function(level, nullptr, nullptr);
  });
}

}  // namespace

QStringList TFluidMediaPlayer::DefaultSoundFonts() {
  return {QStringLiteral("/usr/share/sounds/sf2/default-GM.sf2"),
          QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2"),
          QStringLiteral("/usr/share/sounds/sf2/FluidR3_GM.sf2"),
          QStringLiteral("/usr/share/soundfonts/default.sf2")};
}

TFluidMediaPlayer::TFluidMediaPlayer(Output output, QStringList soundFonts, QObject* parent)
    : QObject(parent), FOutput(output), FSoundFonts(std::move(soundFonts)) {
  QuietenSynthesizerLog();
}

TFluidMediaPlayer::~TFluidMediaPlayer() { Close(); }

void TFluidMediaPlayer::Close() {
  // The audio driver goes first: once it is deleted no callback touches the player or synth.
  ReleaseOutput();
  AwaitRelease();
  if (FPlayer) delete_fluid_player(FPlayer);
  if (FSynth) delete_fluid_synth(FSynth);
  if (FSettings) delete_fluid_settings(FSettings);
  FPlayer = nullptr;
  FSynth = nullptr;
  FSettings = nullptr;
  FPlaying = false;
  FReport = false;
  FAtEnd = false;
  FDiedAwayPosted = false;
}

QString TFluidMediaPlayer::Open() {
  Close();
  const QString path = platform::FindDataFile(FileName);
  if (path.isEmpty()) {
    return QStringLiteral("Não foi possível abrir a música \"%1\": o arquivo não foi encontrado.")
        .arg(FileName);
  }
  const QByteArray nativePath = QFile::encodeName(path);
  if (!fluid_is_midifile(nativePath.constData())) {
    return QStringLiteral("Não foi possível abrir a música \"%1\": não é um arquivo MIDI.")
        .arg(QDir::toNativeSeparators(path));
  }
  QString soundFont;
  for (const QString& candidate : FSoundFonts) {
    if (QFile::exists(candidate)) {
      soundFont = candidate;
      break;
    }
  }
  if (soundFont.isEmpty()) {
    return QStringLiteral(
               "Não foi possível abrir a música: nenhum banco de sons General MIDI foi encontrado (%1).")
        .arg(FSoundFonts.join(QStringLiteral(", ")));
  }

  FSettings = new_fluid_settings();
  fluid_settings_setnum(FSettings, "synth.sample-rate", kSampleRate);
  // The synthesizer's default gain leaves room for dense arrangements; the tune has two
  // voices and would be faint in the background.
  fluid_settings_setnum(FSettings, "synth.gain", 0.5);
  // The sound device is fed in blocks of this many frames (93 ms), each one wake-up of the
  // audio thread. The synthesizer's default of 64 frames wakes it almost 700 times a second
  // and costs a tenth of a core for nothing a background tune needs: the tune still starts
  // at once, and stops within a block. Two blocks in the device's buffer, where that is
  // ours to choose. Reverberation stays on: the tune asks for it.
  fluid_settings_setint(FSettings, "audio.period-size", kPeriodFrames);
  fluid_settings_setint(FSettings, "audio.periods", 2);
  FSynth = new_fluid_synth(FSettings);
  if (!FSynth || fluid_synth_sfload(FSynth, QFile::encodeName(soundFont).constData(), 1) == FLUID_FAILED) {
    Close();
    return QStringLiteral("Não foi possível abrir a música: o banco de sons \"%1\" não pôde ser carregado.")
        .arg(soundFont);
  }
  FPlayer = new_fluid_player(FSynth);
  if (!FPlayer || fluid_player_add(FPlayer, nativePath.constData()) != FLUID_OK) {
    Close();
    return QStringLiteral("Não foi possível abrir a música \"%1\".").arg(QDir::toNativeSeparators(path));
  }

  return {};
}

QString TFluidMediaPlayer::HoldOutput() {
  AwaitRelease();  // never two audio threads on one synthesizer
  if (FOutput == Output::Device) {
    for (const char* driver : {"pulseaudio", "alsa"}) {
      fluid_settings_setstr(FSettings, "audio.driver", driver);
      FDriver = new_fluid_audio_driver2(FSettings, &TFluidMediaPlayer::AudioCallback, this);
      if (FDriver) break;
    }
    if (!FDriver)
      return QStringLiteral("Não foi possível tocar a música: nenhum dispositivo de som está disponível.");
  }
  FOutputHeld = true;
  return {};
}

void TFluidMediaPlayer::ReleaseOutput() {
  FOutputHeld = false;
  if (!FDriver) return;
  FReleasing = std::async(std::launch::async,
                          [driver = std::exchange(FDriver, nullptr)] { delete_fluid_audio_driver(driver); });
}

void TFluidMediaPlayer::AwaitRelease() {
  if (FReleasing.valid()) FReleasing.get();
}

void TFluidMediaPlayer::ReleaseIfDiedAway() {
  FDiedAwayPosted = false;
  // Played again since (and perhaps stopped again, still sounding): the audio thread tells
  // once more when that has died away.
  if (FPlaying || (FSynth && fluid_synth_get_active_voice_count(FSynth) > 0)) return;
  ReleaseOutput();
}

QString TFluidMediaPlayer::Play() {
  if (!FPlayer) return NotOpen();
  if (FPlaying) return {};
  if (!FOutputHeld) {
    const QString error = HoldOutput();
    if (!error.isEmpty()) return error;
  }
  if (FAtEnd.exchange(false)) fluid_player_seek(FPlayer, 0);
  FReport = Notify;
  if (fluid_player_play(FPlayer) != FLUID_OK) {
    FReport = false;
    return QStringLiteral("Não foi possível tocar a música \"%1\".").arg(FileName);
  }
  // Set once the player is playing, so the audio thread cannot take the state before the
  // request for the end of the last playback.
  FPlaying = true;
  return {};
}

QString TFluidMediaPlayer::Stop() {
  if (!FPlayer) return NotOpen();
  if (!FPlaying.exchange(false)) return {};
  fluid_player_stop(FPlayer);
  fluid_synth_all_notes_off(FSynth, -1);
  if (FReport.exchange(false)) PostNotify(TMPNotifyValue::Aborted);
  return {};
}

int TFluidMediaPlayer::Position() const { return FPlayer ? fluid_player_get_current_tick(FPlayer) : 0; }

void TFluidMediaPlayer::Render(int frames) {
  if (!FSynth || FOutput != Output::None) return;
  constexpr int kBlock = 512;
  std::array<float, kBlock> left{};
  std::array<float, kBlock> right{};
  while (frames > 0 && FOutputHeld) {
    const int len = std::min(frames, kBlock);
    left.fill(0);  // the synthesizer adds to what it is given
    right.fill(0);
    Synthesize(len, left.data(), right.data());
    frames -= len;
  }
}

int TFluidMediaPlayer::AudioCallback(void* data, int len, int /*nfx*/, float* /*fx*/[], int nout,
                                     float* out[]) {
  if (nout < 2) return FLUID_FAILED;
  return static_cast<TFluidMediaPlayer*>(data)->Synthesize(len, out[0], out[1]);
}

int TFluidMediaPlayer::Synthesize(int len, float* left, float* right) {
  // Effects (reverb, chorus) are mixed into the two dry channels.
  float* fx[4] = {left, right, left, right};
  float* dry[2] = {left, right};
  const int result = fluid_synth_process(FSynth, len, 4, fx, 2, dry);
  if (FPlaying.load() && AtEndOfTune() && FPlaying.exchange(false)) {
    fluid_player_stop(FPlayer);
    FAtEnd = true;
    if (FReport.exchange(false)) PostNotify(TMPNotifyValue::Successful);
  } else if (!FPlaying.load() && !FDiedAwayPosted.load() && DiedAway(len, left, right) &&
             !FDiedAwayPosted.exchange(true)) {
    QMetaObject::invokeMethod(
        this, [this] { ReleaseIfDiedAway(); }, Qt::QueuedConnection);
  }
  return result;
}

bool TFluidMediaPlayer::DiedAway(int len, const float* left, const float* right) const {
  if (fluid_synth_get_active_voice_count(FSynth) > 0) return false;
  for (int i = 0; i < len; ++i)
    if (std::fabs(left[i]) > kSilence || std::fabs(right[i]) > kSilence) return false;
  return true;
}

bool TFluidMediaPlayer::AtEndOfTune() const {
  // The player itself declares the end only seconds after the last event, once every voice
  // has died away; the loop must start again at the tune's last beat instead.
  if (fluid_player_get_status(FPlayer) == FLUID_PLAYER_DONE) return true;
  const int length = fluid_player_get_total_ticks(FPlayer);
  return length > 0 && fluid_player_get_current_tick(FPlayer) >= length;
}

void TFluidMediaPlayer::PostNotify(TMPNotifyValue value) {
  // Queued to the owner's thread; dropped if the player is destroyed before it runs.
  QMetaObject::invokeMethod(
      this,
      [this, value] {
        if (OnNotify) OnNotify(value);
      },
      Qt::QueuedConnection);
}
