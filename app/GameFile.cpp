#include "GameFile.h"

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
  // A folder opens on some systems and then fails to read; say what it is instead.
  if (QFileInfo(path).isDir())
    return {false, {}, QStringLiteral("\"%1\" é uma pasta, não um arquivo.").arg(Shown(path))};
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return {
        false,
        {},
        QStringLiteral("Não foi possível abrir o arquivo \"%1\": %2").arg(Shown(path), file.errorString())};
  }
  const QByteArray bytes = file.read(kReadLimit);
  if (file.error() != QFileDevice::NoError) {
    return {false,
            {},
            QStringLiteral("Não foi possível ler o arquivo \"%1\": %2").arg(Shown(path), file.errorString())};
  }
  return {true, TextOfBytes(bytes), {}};
}

QString Write(const QString& path, const QString& text) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    return QStringLiteral("Não foi possível criar o arquivo \"%1\": %2").arg(Shown(path), file.errorString());
  }
  const QByteArray bytes = text.toLatin1();
  if (file.write(bytes) != bytes.size() || !file.commit()) {
    return QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2")
        .arg(Shown(path), file.errorString());
  }
  return {};
}

}  // namespace gamefile
