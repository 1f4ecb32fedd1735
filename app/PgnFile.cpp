#include "PgnFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

namespace pgnfile {
namespace {

/// A pattern (marked for translation in the context "files") with the file and the reason.
QString Problem(const char* pattern, const QString& path, const QString& reason) {
  return QCoreApplication::translate("files", pattern).arg(QDir::toNativeSeparators(path), reason);
}

const char* const kCannotOpen = QT_TRANSLATE_NOOP("files", "Não foi possível abrir o arquivo \"%1\": %2");

}  // namespace

std::string TextOfBytes(const QByteArray& bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8);
  static_cast<void>(utf8.decode(bytes));  // only to learn whether the bytes are valid UTF-8
  if (!utf8.hasError()) return bytes.toStdString();
  return QString::fromLatin1(bytes).toUtf8().toStdString();
}

ReadResult Read(const QString& path) {
  const QFileInfo info(path);
  if (info.isDir())
    return {false,
            {},
            QCoreApplication::translate("files", "\"%1\" é uma pasta, não um arquivo.")
                .arg(QDir::toNativeSeparators(path))};
  if (info.size() > kSizeLimit)
    return {false,
            {},
            Problem(kCannotOpen, path, QCoreApplication::translate("files", "o arquivo é grande demais."))};
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {false, {}, Problem(kCannotOpen, path, file.errorString())};
  const QByteArray bytes = file.read(kSizeLimit + 1);
  if (file.error() != QFileDevice::NoError)
    return {false,
            {},
            Problem(QT_TRANSLATE_NOOP("files", "Não foi possível ler o arquivo \"%1\": %2"), path,
                    file.errorString())};
  return {true, TextOfBytes(bytes), {}};
}

QString Write(const QString& path, const std::string& text) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly))
    return Problem(QT_TRANSLATE_NOOP("files", "Não foi possível criar o arquivo \"%1\": %2"), path,
                   file.errorString());
  const auto size = static_cast<qint64>(text.size());
  if (file.write(text.data(), size) != size || !file.commit())
    return Problem(QT_TRANSLATE_NOOP("files", "Não foi possível gravar o arquivo \"%1\": %2"), path,
                   file.errorString());
  return {};
}

}  // namespace pgnfile
