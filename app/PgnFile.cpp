/*
 * Turns the bytes of a game file into UTF-8 text and writes such text back. Failures come back as
 * a ready message: in the result's Error when reading, as the returned string when writing.
 */
#include "PgnFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

#include "RegularFile.h"

namespace pgnfile {

std::string TextOfBytes(const QByteArray& bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8);
  static_cast<void>(utf8.decode(bytes));  // only to learn whether the bytes are valid UTF-8
  if (!utf8.hasError()) return bytes.toStdString();
  // Latin-1 has a character for each byte value, so this step cannot fail: a lone E9 becomes
  // U+00E9, stored as the two bytes C3 A9.
  return QString::fromLatin1(bytes).toUtf8().toStdString();
}

ReadResult Read(const QString& path) {
  QFile file;
  if (QString error = regularfile::OpenForReading(path, file); !error.isEmpty()) return {false, {}, error};
  if (file.size() > kSizeLimit)
    return {false,
            {},
            regularfile::Problem(regularfile::kCannotOpen, path,
                                 QCoreApplication::translate("files", "o arquivo é grande demais."))};
  // The bound holds memory down even if the file grows after the size check.
  const QByteArray bytes = file.read(kSizeLimit + 1);
  if (file.error() != QFileDevice::NoError)
    return {false, {}, regularfile::Problem(regularfile::kCannotRead, path, file.errorString())};
  return {true, TextOfBytes(bytes), {}};
}

QString Write(const QString& path, const std::string& text) {
  if (QString refused = regularfile::CheckReplaceable(path); !refused.isEmpty()) return refused;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly))
    return regularfile::Problem(regularfile::kCannotCreate, path, file.errorString());
  const auto size = static_cast<qint64>(text.size());
  // Up to commit() the old file is untouched; returning early discards the temporary one.
  if (file.write(text.data(), size) != size || !file.commit())
    return regularfile::Problem(regularfile::kCannotWrite, path, file.errorString());
  return {};
}

}  // namespace pgnfile
