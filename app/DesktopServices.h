#pragma once
// The services the main window is given on a desktop: the error box, the two file dialogs and
// the printer, with the sound and music players the caller chose (the real ones in the
// program, silent ones for the documentation's pictures). The object must outlive the window.

#include "ErrorBox.h"
#include "FileDialogs.h"
#include "PrinServices.h"
#include "Printing.h"

class TDesktopServices {
 public:
  /// errors: where errors go; nothing for the desktop's message box.
  TDesktopServices(TWavePlayer& sound, TMediaPlayer& music, TErrorBox* errors = nullptr);
  TDesktopServices(const TDesktopServices&) = delete;
  TDesktopServices& operator=(const TDesktopServices&) = delete;

  TPrinServices Services();

 private:
  TMessageErrorBox messageBox_;
  TQtFileDialog openDialog_{TQtFileDialog::Kind::Open, nullptr};
  TQtFileDialog saveDialog_{TQtFileDialog::Kind::Save, nullptr};
  TQtPrinter printer_;
  TWavePlayer& sound_;
  TMediaPlayer& music_;
  TErrorBox& errors_;
};
