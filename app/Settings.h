#pragma once
// Reading the program's remembered settings strictly: a value of another kind than expected
// (written by another version, or edited by hand) counts as absent, so it leaves the
// program's default in place instead of turning into a wrong choice.

#include <QString>
#include <optional>

class QSettings;

namespace settings {

/// Whether the store could be read; a store that does not exist yet reads as empty.
bool Readable(const QSettings& store);
/// A yes/no: a bool, or the text "true" or "false" in any case; anything else is none.
std::optional<bool> Flag(const QSettings& store, const QString& key);
/// A folder that still exists; empty when none is kept or it has gone.
QString Folder(const QSettings& store, const QString& key);
/// A whole number within min..max: a number, or a text of one; anything else is none.
std::optional<int> Number(const QSettings& store, const QString& key, int min, int max);
/// A text; empty when none is kept or the value is of another kind.
QString Text(const QSettings& store, const QString& key);
/// A program file that still exists and may be run; empty when none is kept or it has gone.
QString Program(const QSettings& store, const QString& key);

}  // namespace settings
