#include "MediaPlayer.h"

#include <fluidsynth.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMetaObject>
#include <array>
#include <cmath>
#include <mutex>
#include <utility>

#include "DataFiles.h"

namespace {

QString NotOpen() {
  return QCoreApplication::translate("TFluidMediaPlayer", "O tocador de música não está aberto.");
}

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
    : QObject(parent), output_(output), soundFonts_(std::move(soundFonts)) {
  QuietenSynthesizerLog();
}

TFluidMediaPlayer::~TFluidMediaPlayer() { Close(); }

void TFluidMediaPlayer::Close() {
  // The audio driver goes first: once it is deleted no callback touches the player or synth.
  ReleaseOutput();
  AwaitRelease();
  if (player_) delete_fluid_player(player_);
  if (synth_) delete_fluid_synth(synth_);
  if (settings_) delete_fluid_settings(settings_);
  player_ = nullptr;
  synth_ = nullptr;
  settings_ = nullptr;
  playing_ = false;
  report_ = false;
  atEnd_ = false;
  diedAwayPosted_ = false;
}

QString TFluidMediaPlayer::Open() {
  Close();
  const QString path = platform::FindDataFile(FileName);
  if (path.isEmpty()) {
    return QCoreApplication::translate(
               "TFluidMediaPlayer", "Não foi possível abrir a música \"%1\": o arquivo não foi encontrado.")
        .arg(FileName);
  }
  const QByteArray nativePath = QFile::encodeName(path);
  if (!fluid_is_midifile(nativePath.constData())) {
    return QCoreApplication::translate("TFluidMediaPlayer",
                                       "Não foi possível abrir a música \"%1\": não é um arquivo MIDI.")
        .arg(QDir::toNativeSeparators(path));
  }
  QString soundFont;
  for (const QString& candidate : soundFonts_) {
    if (QFile::exists(candidate)) {
      soundFont = candidate;
      break;
    }
  }
  if (soundFont.isEmpty()) {
    return QCoreApplication::translate(
               "TFluidMediaPlayer",
               "Não foi possível abrir a música: nenhum banco de sons General MIDI foi encontrado (%1).")
        .arg(soundFonts_.join(QStringLiteral(", ")));
  }

  settings_ = new_fluid_settings();
  fluid_settings_setnum(settings_, "synth.sample-rate", kSampleRate);
  // The synthesizer's default gain leaves room for dense arrangements; the tune has two
  // voices and would be faint in the background.
  fluid_settings_setnum(settings_, "synth.gain", 0.5);
  // The sound device is fed in blocks of this many frames (93 ms), each one wake-up of the
  // audio thread. The synthesizer's default of 64 frames wakes it almost 700 times a second
  // and costs a tenth of a core for nothing a background tune needs: the tune still starts
  // at once, and stops within a block. Two blocks in the device's buffer, where that is
  // ours to choose. Reverberation stays on: the tune asks for it.
  fluid_settings_setint(settings_, "audio.period-size", kPeriodFrames);
  fluid_settings_setint(settings_, "audio.periods", 2);
  synth_ = new_fluid_synth(settings_);
  if (!synth_ || fluid_synth_sfload(synth_, QFile::encodeName(soundFont).constData(), 1) == FLUID_FAILED) {
    Close();
    return QCoreApplication::translate(
               "TFluidMediaPlayer",
               "Não foi possível abrir a música: o banco de sons \"%1\" não pôde ser carregado.")
        .arg(soundFont);
  }
  player_ = new_fluid_player(synth_);
  if (!player_ || fluid_player_add(player_, nativePath.constData()) != FLUID_OK) {
    Close();
    return QCoreApplication::translate("TFluidMediaPlayer", "Não foi possível abrir a música \"%1\".")
        .arg(QDir::toNativeSeparators(path));
  }

  return {};
}

QString TFluidMediaPlayer::HoldOutput() {
  AwaitRelease();  // never two audio threads on one synthesizer
  if (output_ == Output::Device) {
    for (const char* driver : {"pulseaudio", "alsa"}) {
      fluid_settings_setstr(settings_, "audio.driver", driver);
      driver_ = new_fluid_audio_driver2(settings_, &TFluidMediaPlayer::AudioCallback, this);
      if (driver_) break;
    }
    if (!driver_)
      return QCoreApplication::translate(
          "TFluidMediaPlayer", "Não foi possível tocar a música: nenhum dispositivo de som está disponível.");
  }
  FOutputHeld = true;
  return {};
}

void TFluidMediaPlayer::ReleaseOutput() {
  FOutputHeld = false;
  if (!driver_) return;
  releasing_ = std::async(std::launch::async,
                          [driver = std::exchange(driver_, nullptr)] { delete_fluid_audio_driver(driver); });
}

void TFluidMediaPlayer::AwaitRelease() {
  if (releasing_.valid()) releasing_.get();
}

void TFluidMediaPlayer::ReleaseIfDiedAway() {
  diedAwayPosted_ = false;
  // Played again since (and perhaps stopped again, still sounding): the audio thread tells
  // once more when that has died away.
  if (playing_ || (synth_ && fluid_synth_get_active_voice_count(synth_) > 0)) return;
  ReleaseOutput();
}

QString TFluidMediaPlayer::Play() {
  if (!player_) return NotOpen();
  if (playing_) return {};
  if (!FOutputHeld) {
    const QString error = HoldOutput();
    if (!error.isEmpty()) return error;
  }
  if (atEnd_.exchange(false)) fluid_player_seek(player_, 0);
  report_ = Notify;
  if (fluid_player_play(player_) != FLUID_OK) {
    report_ = false;
    return QCoreApplication::translate("TFluidMediaPlayer", "Não foi possível tocar a música \"%1\".")
        .arg(FileName);
  }
  // Set once the player is playing, so the audio thread cannot take the state before the
  // request for the end of the last playback.
  playing_ = true;
  return {};
}

QString TFluidMediaPlayer::Stop() {
  if (!player_) return NotOpen();
  if (!playing_.exchange(false)) return {};
  fluid_player_stop(player_);
  fluid_synth_all_notes_off(synth_, -1);
  if (report_.exchange(false)) PostNotify(TMPNotifyValue::Aborted);
  return {};
}

int TFluidMediaPlayer::Position() const { return player_ ? fluid_player_get_current_tick(player_) : 0; }

void TFluidMediaPlayer::Render(int frames) {
  if (!synth_ || output_ != Output::None) return;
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
  const int result = fluid_synth_process(synth_, len, 4, fx, 2, dry);
  if (playing_.load() && AtEndOfTune() && playing_.exchange(false)) {
    fluid_player_stop(player_);
    atEnd_ = true;
    if (report_.exchange(false)) PostNotify(TMPNotifyValue::Successful);
  } else if (!playing_.load() && !diedAwayPosted_.load() && DiedAway(len, left, right) &&
             !diedAwayPosted_.exchange(true)) {
    QMetaObject::invokeMethod(
        this, [this] { ReleaseIfDiedAway(); }, Qt::QueuedConnection);
  }
  return result;
}

bool TFluidMediaPlayer::DiedAway(int len, const float* left, const float* right) const {
  if (fluid_synth_get_active_voice_count(synth_) > 0) return false;
  for (int i = 0; i < len; ++i)
    if (std::fabs(left[i]) > kSilence || std::fabs(right[i]) > kSilence) return false;
  return true;
}

bool TFluidMediaPlayer::AtEndOfTune() const {
  // The player itself declares the end only seconds after the last event, once every voice
  // has died away; the loop must start again at the tune's last beat instead.
  if (fluid_player_get_status(player_) == FLUID_PLAYER_DONE) return true;
  const int length = fluid_player_get_total_ticks(player_);
  return length > 0 && fluid_player_get_current_tick(player_) >= length;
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
