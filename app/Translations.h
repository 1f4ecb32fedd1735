#pragma once
// The program's texts in the desktop's language. The sources are written in Portuguese, so
// Portuguese, and any language the program has no translation for, shows them as they are;
// Qt's own texts (standard buttons, the file and print dialogs) follow the language shown.

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include "OpeningTranslator.h"

class TTranslations {
 public:
  /// Installs in the application, before any window is built, the translation for the first
  /// of the desktop's languages (QLocale::uiLanguages(), most wanted first) that the program
  /// has texts in: Portuguese, or a language before it, wins over one after it.
  explicit TTranslations(const QStringList& languages);
  ~TTranslations();
  TTranslations(const TTranslations&) = delete;
  TTranslations& operator=(const TTranslations&) = delete;

  /// Where the compiled translations are: share/zarquel/translations beside the program.
  static QString Folder();

 private:
  QTranslator own_;
  QTranslator qt_;
  TOpeningTranslator openings_;  // the opening names in Portuguese, when Portuguese is shown
  QLocale::Language language_ = QLocale::Portuguese;  // of the texts shown
};
