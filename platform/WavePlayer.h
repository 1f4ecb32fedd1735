#pragma once
// Short sounds of the game (capture, check, promotion, mate, draw).

#include <QObject>
#include <QString>

class QSoundEffect;

/// Plays a wave file and returns at once. Starting a sound cuts off the one still playing,
/// so of several sounds started by one move only the last is heard to its end. Failures are
/// never reported: a missing file gives the system's beep, a machine without a sound device
/// just stays silent.
class TWavePlayer {
 public:
  virtual ~TWavePlayer() = default;
  /// fileName: a bare name is looked up in the current folder, then in the program's data
  /// folder (platform::FindDataFile); a name with a folder part is taken as it is.
  virtual void Play(const QString& fileName) = 0;
};

/// The wave player of the program, on Qt Multimedia. Each sound gets an effect of its own,
/// let go when the sound ends, so no audio stream stays open between sounds; Qt keeps the
/// decoded files in its sample cache, so a repeated sound starts without a new decode.
class TSoundEffectPlayer final : public QObject, public TWavePlayer {
 public:
  explicit TSoundEffectPlayer(QObject* parent = nullptr);
  void Play(const QString& fileName) override;

 private:
  QSoundEffect* playing_ = nullptr;  // the sound started last, until it ends; a child
};
