#pragma once
// The one way game files of either kind are opened and replaced: only regular files. A named
// pipe would make the window wait for a writer, a device may never end, and a file saved
// over either would take its place.

#include <QFile>
#include <QObject>  // QT_TRANSLATE_NOOP
#include <QString>

namespace regularfile {

/// Opens path into file for reading without waiting on it. Returns an empty string, or the
/// message for the error box (a folder, a pipe, a device, a missing or unreadable file).
QString OpenForReading(const QString& path, QFile& file);

/// Whether a new file may take path's place: there is nothing there, or a regular file.
/// Returns an empty string, or the message for the error box.
QString CheckReplaceable(const QString& path);

/// The message for the error box: the pattern (marked for translation in the context
/// "files") with the path for %1 and the reason for %2.
QString Problem(const char* pattern, const QString& path, const QString& reason);

/// The patterns the two game files share.
inline const char* const kCannotOpen =
    QT_TRANSLATE_NOOP("files", "Não foi possível abrir o arquivo \"%1\": %2");
inline const char* const kCannotRead =
    QT_TRANSLATE_NOOP("files", "Não foi possível ler o arquivo \"%1\": %2");
inline const char* const kCannotCreate =
    QT_TRANSLATE_NOOP("files", "Não foi possível criar o arquivo \"%1\": %2");
inline const char* const kCannotWrite =
    QT_TRANSLATE_NOOP("files", "Não foi possível gravar o arquivo \"%1\": %2");

}  // namespace regularfile
