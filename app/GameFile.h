#pragma once
// The game file: the board's 64-character position text and nothing else, in a single-byte
// code page. Reading accepts any file and gives the text the board is handed; writing never
// leaves a half-written file behind.

#include <QByteArray>
#include <QString>

namespace gamefile {

/// How much of a file is read. The board looks at no more than the first 64 characters
/// (and at the whole text only to recognise the two short start words), so a few KiB give
/// the same position as the whole file, and a huge or endless file cannot exhaust memory.
inline constexpr qint64 kReadLimit = 4096;

/// The text read from a file: line breaks made uniform (a lone CR or a lone LF becomes
/// CR LF) and the text cut at the first character of code 0. Bytes are taken as Latin-1.
QString TextOfBytes(const QByteArray& bytes);

struct ReadResult {
  bool Ok = false;
  QString Text;   // when Ok: the text to hand to the board's position
  QString Error;  // when not Ok: the message for the error box
};

/// Reads the first kReadLimit bytes of the file at path. Only a regular file is read: a
/// folder, a named pipe or a device gives a message at once, without waiting on it.
ReadResult Read(const QString& path);

/// Writes text unchanged (Latin-1, nothing added) to path, replacing an existing file only
/// once the new content is complete. Returns an empty string, or the message for the error
/// box when the file could not be written (the old file, if any, is then left as it was). A
/// path that holds anything but a regular file (a folder, a named pipe, a device) is left
/// alone.
QString Write(const QString& path, const QString& text);

}  // namespace gamefile
