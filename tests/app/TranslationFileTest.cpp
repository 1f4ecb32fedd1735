// The translations' sources as kept in the repository: every text finished, none left over
// from texts the program no longer has, and each translation keeping what the program fills
// in or acts on: the numbered places, the access letter, the "|" fields of a file filter.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

struct Entry {
  QString Context;
  QString Source;
  QString Translation;
  QString Type;  // "unfinished", "vanished", "obsolete", or empty when finished
};

std::vector<Entry> Entries(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  QXmlStreamReader xml(&file);
  std::vector<Entry> entries;
  QString context;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == QLatin1String("name")) {
      context = xml.readElementText();
    } else if (xml.name() == QLatin1String("message")) {
      entries.push_back({context, {}, {}, {}});
    } else if (xml.name() == QLatin1String("source")) {
      entries.back().Source = xml.readElementText();
    } else if (xml.name() == QLatin1String("translation")) {
      entries.back().Type = xml.attributes().value(QLatin1String("type")).toString();
      entries.back().Translation = xml.readElementText();
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return entries;
}

QStringList Places(const QString& text) {
  QStringList places;
  for (const QRegularExpressionMatch& match : QRegularExpression(QStringLiteral("%\\d")).globalMatch(text))
    places << match.captured();
  places.sort();
  return places;
}

/// Single ampersands: an access letter each ("&&" is an ampersand shown as it is).
qsizetype AccessLetters(QString text) { return text.remove(QStringLiteral("&&")).count(QLatin1Char('&')); }

TEST(TranslationFiles, AreFinishedAndKeepWhatTheProgramFillsIn) {
  const QStringList files =
      QDir(QStringLiteral(ZARQUEL_TRANSLATIONS_DIR)).entryList({QStringLiteral("*.ts")});
  ASSERT_FALSE(files.isEmpty());
  for (const QString& name : files) {
    const std::vector<Entry> entries = Entries(QStringLiteral(ZARQUEL_TRANSLATIONS_DIR "/") + name);
    EXPECT_FALSE(entries.empty()) << name.toStdString();
    for (const Entry& entry : entries) {
      const std::string where =
          (name + QLatin1Char(' ') + entry.Context + QStringLiteral(": ") + entry.Source).toStdString();
      EXPECT_TRUE(entry.Type.isEmpty()) << where << " is " << entry.Type.toStdString();
      EXPECT_FALSE(entry.Translation.isEmpty()) << where;
      EXPECT_EQ(Places(entry.Translation), Places(entry.Source)) << where;
      EXPECT_EQ(AccessLetters(entry.Translation) > 0, AccessLetters(entry.Source) > 0) << where;
      EXPECT_LE(AccessLetters(entry.Translation), 1) << where;
      EXPECT_EQ(entry.Translation.count(QLatin1Char('|')), entry.Source.count(QLatin1Char('|'))) << where;
    }
  }
}

}  // namespace
