#include "RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>

namespace regularfile {
namespace {

QString Shown(const QString& path) { return QDir::toNativeSeparators(path); }

}  // namespace

QString Problem(const char* what, const QString& path, const QString& reason) {
  return QStringLiteral("%1 o arquivo \"%2\": %3").arg(QString::fromUtf8(what), Shown(path), reason);
}

QString OpenForReading(const QString& path, QFile& file) {
  // Opened without waiting and looked at before anything is read.
  const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (handle < 0) return Problem("Não foi possível abrir", path, qt_error_string(errno));
  struct stat status {};
  const bool statted = ::fstat(handle, &status) == 0;
  if (!statted || !S_ISREG(status.st_mode) ||
      !file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(handle);
    if (statted && S_ISDIR(status.st_mode))
      return QStringLiteral("\"%1\" é uma pasta, não um arquivo.").arg(Shown(path));
    return QStringLiteral("Não foi possível abrir \"%1\": não é um arquivo comum.").arg(Shown(path));
  }
  return {};
}

QString CheckReplaceable(const QString& path) {
  const QFileInfo existing(path);
  if (existing.exists() && !existing.isFile())
    return QStringLiteral("Não foi possível criar o arquivo \"%1\": não é um arquivo comum.")
        .arg(Shown(path));
  return {};
}

}  // namespace regularfile
