// The background tune: started once the window is on screen, switched by "Música", and played
// again each time the player reports the end of a playback while "Música" is checked. A tune
// that cannot start (no sound device, no tune, no sound font) switches "Música" off, and that
// is kept at once: the next run starts silent instead of greeting the player with the error.
#include <QAction>
#include <QPointer>

#include "ErrorBox.h"
#include "MediaPlayer.h"
#include "Prin.h"

void TfrmPrin::StartMusic() {
  // Switched off in an earlier run: the tune is opened only once "Música" is checked again,
  // so a missing tune or sound font says nothing to a player who keeps the music off.
  if (!S1->isChecked()) return;
  TMediaPlayer& player = *services_.MediaPlayer1;
  // The player may outlive the window: a report queued for a closed window is dropped.
  player.OnNotify = [window = QPointer<TfrmPrin>(this)](TMPNotifyValue) {
    if (window) window->MediaPlayer1Notify();
  };
  player.FileName = QStringLiteral("corlbmin.mid");
  QString error = player.Open();
  musicStarted_ = error.isEmpty();  // a tune not opened is tried afresh when "Música" is checked again
  if (musicStarted_) {
    player.Notify = true;
    error = player.Play();
  }
  if (error.isEmpty()) return;
  S1->setChecked(false);
  SaveSwitch(S1);
  services_.Errors->ShowError(error);
}

void TfrmPrin::S1Click() {
  TMediaPlayer& player = *services_.MediaPlayer1;
  QString error;
  if (S1->isChecked()) {
    // Unchecked before stopping: the report of the stopped playback must not replay it.
    S1->setChecked(false);
    if (!musicStarted_) return;  // the settings switching it off before the tune was opened
    error = player.Stop();
    if (error.isEmpty()) player.Notify = false;
  } else {
    S1->setChecked(true);
    if (!musicStarted_) return StartMusic();
    player.Notify = true;
    error = player.Play();
  }
  if (!error.isEmpty()) services_.Errors->ShowError(error);
}

void TfrmPrin::MediaPlayer1Notify() {
  if (!S1->isChecked()) return;
  const QString error = services_.MediaPlayer1->Play();
  if (!error.isEmpty()) services_.Errors->ShowError(error);
}
