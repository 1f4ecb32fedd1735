#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

#include "DataFiles.h"

TTranslations::TTranslations(const QStringList& languages) {
  for (const QString& name : languages) {
    const QLocale language(name);
    // Portuguese is the sources' own; the "C" locale of a bare environment names no language.
    if (language.language() == QLocale::Portuguese || language.language() == QLocale::C) break;
    if (own_.load(language, QStringLiteral("zarquel"), QStringLiteral("_"), Folder())) {
      QCoreApplication::installTranslator(&own_);
      language_ = QLocale(own_.language()).language();
      break;
    }
  }
  if (language_ == QLocale::Portuguese) {
    // The parts of names chosen by hand; without them the rules still name every opening.
    static_cast<void>(openings_.load(QStringLiteral("openings_pt"), Folder()));
    QCoreApplication::installTranslator(&openings_);
  }
  const QLocale shown =
      language_ == QLocale::Portuguese ? QLocale(QLocale::Portuguese, QLocale::Brazil) : QLocale(language_);
  // Qt's catalogue of all its modules' texts (Debian's qt6-translations-l10n).
  if (qt_.load(shown, QStringLiteral("qt"), QStringLiteral("_"),
               QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&qt_);
}

TTranslations::~TTranslations() {
  QCoreApplication::removeTranslator(&qt_);
  QCoreApplication::removeTranslator(&openings_);
  QCoreApplication::removeTranslator(&own_);
}

QString TTranslations::Folder() { return platform::InstalledDataDir() + QStringLiteral("/translations"); }
