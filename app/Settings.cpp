#include "Settings.h"

#include <QDir>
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
  return !folder.isEmpty() && QDir(folder).exists() ? folder : QString();
}

}  // namespace settings
