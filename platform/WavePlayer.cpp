#include "WavePlayer.h"

#include <QApplication>
#include <QSoundEffect>
#include <QUrl>

#include "DataFiles.h"

TSoundEffectPlayer::TSoundEffectPlayer(QObject* parent) : QObject(parent) {}

QSoundEffect* TSoundEffectPlayer::EffectFor(const QString& path) {
  QSoundEffect*& effect = FEffects[path];
  if (effect == nullptr) {
    effect = new QSoundEffect(this);
    effect->setSource(QUrl::fromLocalFile(path));
  }
  return effect;
}

void TSoundEffectPlayer::Play(const QString& fileName) {
  const QString path = platform::FindDataFile(fileName);
  if (path.isEmpty()) {
    QApplication::beep();
    return;
  }
  if (FPlaying != nullptr) FPlaying->stop();
  FPlaying = EffectFor(path);
  // A sound still loading starts as soon as it is loaded; without an audio device the
  // effect never becomes ready and nothing is heard.
  FPlaying->play();
}
