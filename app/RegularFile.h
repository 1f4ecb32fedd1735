#pragma once
// The one way game files of either kind are opened and replaced: only regular files. A named
// pipe would make the window wait for a writer, a device may never end, and a file saved
// over either would take its place.

#include <QFile>
#include <QString>

namespace regularfile {

/// Opens path into file for reading without waiting on it. Returns an empty string, or the
/// message for the error box (a folder, a pipe, a device, a missing or unreadable file).
QString OpenForReading(const QString& path, QFile& file);

/// Whether a new file may take path's place: there is nothing there, or a regular file.
/// Returns an empty string, or the message for the error box.
QString CheckReplaceable(const QString& path);

/// The message for the error box: "<what> o arquivo "<path>": <reason>".
QString Problem(const char* what, const QString& path, const QString& reason);

}  // namespace regularfile
