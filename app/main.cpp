// Zarquel: starts the application in the desktop's language, builds the main window (which creates the hidden
// about window after it) and runs the message loop until the main window closes.
#include <QApplication>
#include <QSettings>
#include <QTimer>

#include "DesktopServices.h"
#include "Library.h"
#include "MediaPlayer.h"
#include "Prin.h"
#include "Translations.h"
#include "WavePlayer.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("Zarquel"));
  QApplication::setApplicationName(QStringLiteral("Zarquel"));
  QApplication::setDesktopFileName(QStringLiteral("zarquel"));
  const TTranslations translations(QLocale::system().uiLanguages());  // before the windows are built

  TSoundEffectPlayer sounds;
  TFluidMediaPlayer music(TFluidMediaPlayer::Output::Device);
  TDesktopServices desktop(sounds, music);
  QSettings settings;  // in the desktop's usual place, by organisation and application name
  TPrinServices services = desktop.Services();
  services.Settings = &settings;
  services.LibraryPath = library::TGameLibrary::DefaultPath();
  TfrmPrin frmPrin(services);
  frmPrin.show();
  // `zarquel partida.pgn` (and a file manager's "open with") opens that game once the window is up.
  const QStringList arguments = QApplication::arguments();
  if (arguments.size() > 1)
    QTimer::singleShot(0, &frmPrin, [&frmPrin, path = arguments.at(1)] { frmPrin.OpenGameFile(path); });
  return QApplication::exec();
}
