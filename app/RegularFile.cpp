/*
 * Opens files for reading on condition that they are regular, and checks whether a new file may
 * take a path's place. Both checks answer with text: an empty string means go ahead, and anything
 * else is a translated message ready to show.
 */
#include "RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace regularfile {
namespace {

QString Shown(const QString& path) { return QDir::toNativeSeparators(path); }

QString Refusal(const char* pattern, const QString& path) {
  return QCoreApplication::translate("files", pattern).arg(Shown(path));
}

}  // namespace

QString Problem(const char* pattern, const QString& path, const QString& reason) {
  return QCoreApplication::translate("files", pattern).arg(Shown(path), reason);
}

QString OpenForReading(const QString& path, QFile& file) {
  // Opened without waiting and looked at before anything is read.
  const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (handle < 0) return Problem(kCannotOpen, path, qt_error_string(errno));
  struct stat status {};
  // The type is asked of the open handle, not of the path, so it describes the very file that will
  // be read even if the path is replaced in between.
  const bool statted = ::fstat(handle, &status) == 0;
  if (!statted || !S_ISREG(status.st_mode) ||
      !file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(handle);
    if (statted && S_ISDIR(status.st_mode))
      return Refusal(QT_TRANSLATE_NOOP("files", "\"%1\" é uma pasta, não um arquivo."), path);
    return Refusal(QT_TRANSLATE_NOOP("files", "Não foi possível abrir \"%1\": não é um arquivo comum."),
                   path);
  }
  return {};
}

QString CheckReplaceable(const QString& path) {
  // QFileInfo follows symbolic links: a link to a regular file passes, and one whose target is
  // gone counts as nothing there.
  const QFileInfo existing(path);
  if (existing.exists() && !existing.isFile())
    return Refusal(
        QT_TRANSLATE_NOOP("files", "Não foi possível criar o arquivo \"%1\": não é um arquivo comum."), path);
  return {};
}

}  // namespace regularfile
