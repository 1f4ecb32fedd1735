#include "PgnFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

namespace pgnfile {
namespace {

QString Problem(const char* what, const QString& path, const QString& reason) {
  return QStringLiteral("%1 o arquivo \"%2\": %3")
      .arg(QString::fromUtf8(what), QDir::toNativeSeparators(path), reason);
}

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
    return {
        false, {}, QStringLiteral("\"%1\" é uma pasta, não um arquivo.").arg(QDir::toNativeSeparators(path))};
  if (info.size() > kSizeLimit)
    return {false, {}, Problem("Não foi possível abrir", path, QStringLiteral("o arquivo é grande demais."))};
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return {false, {}, Problem("Não foi possível abrir", path, file.errorString())};
  const QByteArray bytes = file.read(kSizeLimit + 1);
  if (file.error() != QFileDevice::NoError)
    return {false, {}, Problem("Não foi possível ler", path, file.errorString())};
  return {true, TextOfBytes(bytes), {}};
}

QString Write(const QString& path, const std::string& text) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return Problem("Não foi possível criar", path, file.errorString());
  const auto size = static_cast<qint64>(text.size());
  if (file.write(text.data(), size) != size || !file.commit())
    return Problem("Não foi possível gravar", path, file.errorString());
  return {};
}

}  // namespace pgnfile
