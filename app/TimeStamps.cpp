/*
 * Writes and reads stamps through one shared format, so both directions agree; ElapsedText parses
 * two stamps and writes their difference as a clock time.
 */
#include "TimeStamps.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTime>

namespace timestamps {
namespace {

constexpr qint64 kSecondsPerDay = 24 * 60 * 60;

QLocale Brazil() { return QLocale(QLocale::Portuguese, QLocale::Brazil); }

QString DateTimeFormat() {
  return Brazil().dateFormat(QLocale::ShortFormat) + QLatin1Char(' ') + LongTimeFormat();
}

}  // namespace

QString LongTimeFormat() {
  // Drops the zone letters with the blanks before them: "HH:mm:ss t" becomes "HH:mm:ss".
  static const QRegularExpression zoneField(QStringLiteral("\\s*\\bt+\\b"));
  return Brazil().timeFormat(QLocale::LongFormat).remove(zoneField).trimmed();
}

QString StampText(const QDateTime& when) { return Brazil().toString(when, DateTimeFormat()); }

QDateTime ParseStampText(const QString& text) { return Brazil().toDateTime(text, DateTimeFormat()); }

QString ElapsedText(const QString& startText, const QString& endText) {
  const QDateTime start = ParseStampText(startText);
  const QDateTime end = ParseStampText(endText);
  const qint64 seconds = (start.isValid() && end.isValid()) ? start.secsTo(end) : 0;
  // The % of a negative number is negative in C++, so a day is added before the second %: -3600 s
  // gives 82800, shown as 23:00:00.
  const qint64 timeOfDay = ((seconds % kSecondsPerDay) + kSecondsPerDay) % kSecondsPerDay;
  return Brazil().toString(QTime(0, 0).addSecs(static_cast<int>(timeOfDay)), LongTimeFormat());
}

}  // namespace timestamps
