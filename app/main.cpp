// Zarquel: starts the application, builds the main window (which creates the hidden about
// window after it) and runs the message loop until the main window closes.
#include <QApplication>
#include <QTimer>

#include "ErrorBox.h"
#include "FileDialogs.h"
#include "MediaPlayer.h"
#include "Prin.h"
#include "Printing.h"
#include "WavePlayer.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Zarquel"));
  QApplication::setDesktopFileName(QStringLiteral("zarquel"));

  TSoundEffectPlayer sounds;
  TMessageErrorBox errors;
  TQtFileDialog openDialog(TQtFileDialog::Kind::Open, nullptr);
  TQtFileDialog saveDialog(TQtFileDialog::Kind::Save, nullptr);
  TQtPrinter printer;
  TFluidMediaPlayer music(TFluidMediaPlayer::Output::Device);
  TfrmPrin frmPrin(TPrinServices{.Sound = &sounds,
                                 .Errors = &errors,
                                 .OpenDialog1 = &openDialog,
                                 .SaveDialog1 = &saveDialog,
                                 .Printer = &printer,
                                 .MediaPlayer1 = &music});
  frmPrin.show();
  // `zarquel partida.pgn` (and a file manager's "open with") opens that game once the window is up.
  const QStringList arguments = QApplication::arguments();
  if (arguments.size() > 1)
    QTimer::singleShot(0, &frmPrin, [&frmPrin, path = arguments.at(1)] { frmPrin.OpenGameFile(path); });
  return QApplication::exec();
}
