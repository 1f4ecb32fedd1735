#include "FileDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStringList>

namespace {

/// Qt filters from "description|patterns|…". Qt takes the patterns from the parentheses at
/// the end of an entry and shows the whole entry unless told to hide that part. The pattern
/// group is added behind the description and hidden, so the description is shown exactly as
/// given even when it carries its own parentheses; "*.*" (every name, dotted or not, as the
/// description promises) becomes "*".
QStringList QtNameFilters(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList result;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString& p : patterns) {
      p = p.trimmed();
      if (p == QLatin1String("*.*")) p = QStringLiteral("*");
    }
    result << QStringLiteral("%1 (%2)").arg(parts[i], patterns.join(QLatin1Char(' ')));
  }
  return result;
}

}  // namespace

TQtFileDialog::TQtFileDialog(Kind kind, QWidget* parent) : kind_(kind), parent_(parent) {}

void TQtFileDialog::Configure(QFileDialog& dialog) const {
  const bool save = kind_ == Kind::Save;
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  const QStringList filters = QtNameFilters(Filter);
  if (!filters.isEmpty()) dialog.setNameFilters(filters);
  dialog.setDefaultSuffix(DefaultExt);
  if (!FileName.isEmpty()) {
    const QFileInfo preset(FileName);
    dialog.setDirectory(preset.absolutePath());
    dialog.selectFile(preset.fileName());
  } else if (!InitialDir.isEmpty()) {
    dialog.setDirectory(InitialDir);
  }
}

bool TQtFileDialog::Execute() {
  QWidget* parent = parent_ ? parent_ : QApplication::activeWindow();
  QFileDialog dialog(parent);
  Configure(dialog);
  // A name in a folder that does not exist cannot be saved: it is refused with the reason,
  // and the dialog asks again as the user left it.
  for (;;) {
    if (dialog.exec() != QDialog::Accepted) return false;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty()) return false;
    const QFileInfo file(chosen.first());
    if (kind_ == Kind::Open || file.absoluteDir().exists()) {
      FileName = file.absoluteFilePath();
      InitialDir = file.absolutePath();
      return true;
    }
    QMessageBox::warning(parent, QApplication::applicationName(),
                         QCoreApplication::translate(
                             "TQtFileDialog", "A pasta \"%1\" não existe: escolha uma pasta existente.")
                             .arg(QDir::toNativeSeparators(file.absolutePath())));
  }
}
