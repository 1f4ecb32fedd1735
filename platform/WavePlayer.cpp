#include "WavePlayer.h"

#include <QApplication>
#include <QSoundEffect>
#include <QUrl>
#include <utility>

#include "DataFiles.h"

TSoundEffectPlayer::TSoundEffectPlayer(QObject* parent) : QObject(parent) {}

void TSoundEffectPlayer::Play(const QString& fileName) {
  const QString path = platform::FindDataFile(fileName);
  if (path.isEmpty()) {
    QApplication::beep();
    return;
  }
  if (playing_ != nullptr) {
    QSoundEffect* cutOff = std::exchange(playing_, nullptr);
    cutOff->stop();
    cutOff->deleteLater();
  }
  auto* effect = new QSoundEffect(this);
  playing_ = effect;
  connect(effect, &QSoundEffect::playingChanged, this, [this, effect] {
    if (effect->isPlaying() || playing_ != effect) return;
    playing_ = nullptr;
    effect->deleteLater();  // its audio stream with it
  });
  effect->setSource(QUrl::fromLocalFile(path));
  // A sound still loading starts as soon as it is loaded; without an audio device the
  // effect never becomes ready, nothing is heard, and the next sound replaces it.
  effect->play();
}
