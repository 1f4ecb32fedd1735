#pragma once
// The open and save dialogs of the game files. The window sets the filter, default extension
// and preset name, runs Execute() and reads FileName back. Tests hand the window a fake that
// chooses a path or cancels without showing anything.

#include <QString>

class QFileDialog;
class QWidget;

class TFileDialog {
 public:
  virtual ~TFileDialog() = default;

  /// Entries as "description|patterns|description|patterns…"; patterns are separated by ';'.
  QString Filter;
  /// Extension (without the dot) given to a typed name that has none; empty adds nothing.
  QString DefaultExt;
  /// Preset name before Execute; after a confirmed Execute, the chosen file's full path.
  QString FileName;
  /// The folder shown first when FileName names none; a confirmed Execute makes it the
  /// chosen file's folder, so the dialog comes back where it was last used.
  QString InitialDir;

  /// Shows the dialog modally. True when the user chose a file (FileName then holds it);
  /// false when cancelled, leaving FileName as it was.
  virtual bool Execute() = 0;
};

/// The file dialogs of the program, on Qt.
class TQtFileDialog final : public TFileDialog {
 public:
  enum class Kind {
    Open,  // the folder and the file must exist
    Save,  // the folder must exist; replacing an existing file asks first
  };
  /// parent: the window the dialog belongs to; none: the window active when it is shown.
  TQtFileDialog(Kind kind, QWidget* parent);

  bool Execute() override;
  /// Sets up dialog as Execute shows it (for Execute, and for checking the setup).
  void Configure(QFileDialog& dialog) const;

 private:
  Kind kind_;
  QWidget* parent_;
};
