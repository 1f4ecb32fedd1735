/*
 * Turns the bytes of a file into the text handed to the board, and writes such text back. Read
 * opens the file through regularfile and passes a bounded piece to TextOfBytes; Write checks the
 * target before it touches it, then replaces it through QSaveFile.
 */
#include "GameFile.h"

#include <QFile>
#include <QSaveFile>

#include "RegularFile.h"

namespace gamefile {

QString TextOfBytes(const QByteArray& bytes) {
  const qsizetype end = bytes.indexOf('\0');
  const QByteArray kept = end < 0 ? bytes : bytes.left(end);
  QString text;
  // Each CR or LF can add one character at most, so this is enough room.
  text.reserve(kept.size() + kept.count('\n') + kept.count('\r'));
  for (qsizetype i = 0; i < kept.size(); ++i) {
    const char c = kept[i];
    if (c == '\r') {
      text += QLatin1String("\r\n");
      // The LF of a CR LF pair is skipped, or the pair would become two breaks.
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
  QFile file;
  const QString error = regularfile::OpenForReading(path, file);
  if (!error.isEmpty()) return {false, {}, error};
  const QByteArray bytes = file.read(kReadLimit);
  if (file.error() != QFileDevice::NoError)
    return {false, {}, regularfile::Problem(regularfile::kCannotRead, path, file.errorString())};
  return {true, TextOfBytes(bytes), {}};
}

QString Write(const QString& path, const QString& text) {
  if (QString refused = regularfile::CheckReplaceable(path); !refused.isEmpty()) return refused;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly))
    return regularfile::Problem(regularfile::kCannotCreate, path, file.errorString());
  const QByteArray bytes = text.toLatin1();
  // A short write skips commit(), and QSaveFile then drops its temporary file.
  if (file.write(bytes) != bytes.size() || !file.commit())
    return regularfile::Problem(regularfile::kCannotWrite, path, file.errorString());
  return {};
}

}  // namespace gamefile
