// Zarquel: starts the application, builds the main window (which creates the hidden about
// window after it) and runs the message loop until the main window closes.
#include <QApplication>

#include "DesktopServices.h"
#include "MediaPlayer.h"
#include "Prin.h"
#include "WavePlayer.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Zarquel"));
  QApplication::setDesktopFileName(QStringLiteral("zarquel"));

  TSoundEffectPlayer sounds;
  TFluidMediaPlayer music(TFluidMediaPlayer::Output::Device);
  TDesktopServices services(sounds, music);
  TfrmPrin frmPrin(services.Services());
  frmPrin.show();
  return QApplication::exec();
}
