#pragma once
// The game's time stamps: date and time as the Brazilian Portuguese locale writes them
// (short date, a blank, long time; whole seconds), and the game's duration as a time of day.
// Texts are written and parsed with one and the same format, so every text written parses back
// to the value it was written from.

#include <QDateTime>
#include <QString>

namespace timestamps {

/// The locale's long time format without its time-zone field: the time fields hold local
/// time, and a duration has no time zone.
QString LongTimeFormat();

/// "15/12/2026 03:30:16" for that moment.
QString StampText(const QDateTime& when);

/// The moment a StampText names; an invalid value for any other text.
QDateTime ParseStampText(const QString& text);

/// The time from startText to endText (both time stamps) written in the long time format;
/// whole days are dropped, so 25 hours read as 1 hour. Unparseable texts count as no time.
QString ElapsedText(const QString& startText, const QString& endText);

}  // namespace timestamps
