// Zarquel: starts the application, builds the main window (which creates the hidden about
// window after it) and runs the message loop until the main window closes.
#include <QApplication>
#include <QSettings>

#include "ErrorBox.h"
#include "FileDialogs.h"
#include "MediaPlayer.h"
#include "Prin.h"
#include "Printing.h"
#include "WavePlayer.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("Zarquel"));
  QApplication::setApplicationName(QStringLiteral("Zarquel"));
  QApplication::setDesktopFileName(QStringLiteral("zarquel"));

  TSoundEffectPlayer sounds;
  TMessageErrorBox errors;
  TQtFileDialog openDialog(TQtFileDialog::Kind::Open, nullptr);
  TQtFileDialog saveDialog(TQtFileDialog::Kind::Save, nullptr);
  TQtPrinter printer;
  TFluidMediaPlayer music(TFluidMediaPlayer::Output::Device);
  QSettings settings;  // in the desktop's usual place, by organisation and application name
  TfrmPrin frmPrin(TPrinServices{.Sound = &sounds,
                                 .Errors = &errors,
                                 .OpenDialog1 = &openDialog,
                                 .SaveDialog1 = &saveDialog,
                                 .Printer = &printer,
                                 .MediaPlayer1 = &music,
                                 .Settings = &settings});
  frmPrin.show();
  return QApplication::exec();
}
