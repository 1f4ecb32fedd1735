#pragma once
// Where the program's sound and music files are found. A bare file name is looked up in
// the current folder first (a user may drop their own files there), then in the data
// folder installed beside the program (<prefix>/share/zarquel for <prefix>/bin/zarquel;
// the build tree has the same shape), so a program started from any folder has its data.

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QString>

namespace platform {

/// The installed data folder: share/zarquel next to the program's bin folder.
inline QString InstalledDataDir() {
  return QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/zarquel")).absolutePath();
}

/// The path under which `name` is found, or an empty string when it is nowhere. A name
/// with a folder part is taken as it is.
inline QString FindDataFile(const QString& name) {
  const QFileInfo given(name);
  if (name.isEmpty()) return {};
  if (given.isAbsolute() || name.contains(QLatin1Char('/')))
    return given.isFile() ? given.absoluteFilePath() : QString();
  if (given.isFile()) return given.absoluteFilePath();
  const QFileInfo installed(QDir(InstalledDataDir()).filePath(name));
  return installed.isFile() ? installed.absoluteFilePath() : QString();
}

}  // namespace platform
