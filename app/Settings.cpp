/*
 * Reads remembered settings, looking at the type of the stored value before converting it, because
 * QVariant would otherwise turn unfitting values into false or 0. Text is accepted for flags and
 * numbers too, since settings kept in INI form come back as strings.
 */
#include "Settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace settings {

bool Readable(const QSettings& store) {
  // The store reads its file on first use; only then does its status tell.
  static_cast<void>(store.allKeys());
  return store.status() == QSettings::NoError;
}

std::optional<bool> Flag(const QSettings& store, const QString& key) {
  const QVariant value = store.value(key);
  if (value.typeId() == QMetaType::Bool) return value.toBool();
  if (value.typeId() != QMetaType::QString) return std::nullopt;
  const QString text = value.toString().trimmed();
  if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
  if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return false;
  return std::nullopt;
}

QString Folder(const QSettings& store, const QString& key) {
  const QVariant value = store.value(key);
  if (value.typeId() != QMetaType::QString) return {};
  const QString folder = value.toString();
  // An empty path must be ruled out first: QDir takes it for the current folder, which would
  // exist.
  return !folder.isEmpty() && QDir(folder).exists() ? folder : QString();
}

std::optional<int> Number(const QSettings& store, const QString& key, int min, int max) {
  const QVariant value = store.value(key);
  bool ok = false;
  int number = 0;
  if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong) number = value.toInt(&ok);
  if (value.typeId() == QMetaType::QString) number = value.toString().trimmed().toInt(&ok);
  // ok starts as false, so a value of a type that neither line above takes is refused as well.
  // With a range of 1 to 10, "12" gives none.
  if (!ok || number < min || number > max) return std::nullopt;
  return number;
}

QString Text(const QSettings& store, const QString& key) {
  const QVariant value = store.value(key);
  return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

QString Program(const QSettings& store, const QString& key) {
  const QString program = Text(store, key);
  const QFileInfo file(program);
  // isFile is needed beside isExecutable, because folders can carry the execute permission too.
  return !program.isEmpty() && file.isFile() && file.isExecutable() ? program : QString();
}

}  // namespace settings
