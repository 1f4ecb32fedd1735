#include "GameFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace gamefile {
namespace {

QString Shown(const QString& path) { return QDir::toNativeSeparators(path); }

}  // namespace

QString TextOfBytes(const QByteArray& bytes) {
  const qsizetype end = bytes.indexOf('\0');
  const QByteArray kept = end < 0 ? bytes : bytes.left(end);
  QString text;
  text.reserve(kept.size() + kept.count('\n') + kept.count('\r'));
  for (qsizetype i = 0; i < kept.size(); ++i) {
    const char c = kept[i];
    if (c == '\r') {
      text += QLatin1String("\r\n");
      if (i + 1 < kept.size() && kept[i + 1] == '\n') ++i;
    } else if (c == '\n') {
      text += QLatin1String("\r\n");
    } else {
      text += QLatin1Char(c);
    }
  }
  return text;
}

ReadResult Read(const QString& path) {
  // Only a regular file is read: a named pipe would wait for a writer, and a device may
  // never end. The file is opened without waiting and looked at before anything is read.
  const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (handle < 0) {
    return {false,
            {},
            QCoreApplication::translate("files", "Não foi possível abrir o arquivo \"%1\": %2")
                .arg(Shown(path), qt_error_string(errno))};
  }
  struct stat status {};
  const bool statted = ::fstat(handle, &status) == 0;
  QFile file;
  if (!statted || !S_ISREG(status.st_mode) ||
      !file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(handle);
    if (statted && S_ISDIR(status.st_mode))
      return {false,
              {},
              QCoreApplication::translate("files", "\"%1\" é uma pasta, não um arquivo.").arg(Shown(path))};
    return {false,
            {},
            QCoreApplication::translate("files", "Não foi possível abrir \"%1\": não é um arquivo comum.")
                .arg(Shown(path))};
  }
  const QByteArray bytes = file.read(kReadLimit);
  if (file.error() != QFileDevice::NoError) {
    return {false,
            {},
            QCoreApplication::translate("files", "Não foi possível ler o arquivo \"%1\": %2")
                .arg(Shown(path), file.errorString())};
  }
  return {true, TextOfBytes(bytes), {}};
}

QString Write(const QString& path, const QString& text) {
  // The new file takes the old one's place: never that of a pipe, a device or a folder.
  const QFileInfo existing(path);
  if (existing.exists() && !existing.isFile())
    return QCoreApplication::translate("files",
                                       "Não foi possível criar o arquivo \"%1\": não é um arquivo comum.")
        .arg(Shown(path));
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    return QCoreApplication::translate("files", "Não foi possível criar o arquivo \"%1\": %2")
        .arg(Shown(path), file.errorString());
  }
  const QByteArray bytes = text.toLatin1();
  if (file.write(bytes) != bytes.size() || !file.commit()) {
    return QCoreApplication::translate("files", "Não foi possível gravar o arquivo \"%1\": %2")
        .arg(Shown(path), file.errorString());
  }
  return {};
}

}  // namespace gamefile
