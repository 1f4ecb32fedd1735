#pragma once
// Game files in PGN on disk and on the clipboard: their bytes as the UTF-8 text the game
// reader takes, and the text written back. Older files in Latin-1 are read as well.

#include <QByteArray>
#include <QString>
#include <string>

namespace pgnfile {

/// Files larger than this are refused rather than read into memory: far beyond the largest
/// game collections a player opens in a desktop program.
inline constexpr qint64 kSizeLimit = qint64{256} * 1024 * 1024;

/// The bytes as UTF-8 text: bytes that are not valid UTF-8 are taken as Latin-1, in which
/// game files were long written.
std::string TextOfBytes(const QByteArray& bytes);

struct ReadResult {
  bool Ok = false;
  std::string Text;  // when Ok: the file's text in UTF-8
  QString Error;     // when not Ok: the message for the error box
};

ReadResult Read(const QString& path);

/// Writes the text (UTF-8) to path, replacing an existing file only once the new content is
/// complete. Returns an empty string, or the message for the error box.
QString Write(const QString& path, const std::string& text);

}  // namespace pgnfile
