#pragma once
// The names of the openings as the window shows them: the tables read once at start from the
// data folder, and the caption of the position a board shows ("B50 Defesa Siciliana"), in the
// language shown (the tables write them in English; OpeningTranslator.h puts them in
// Portuguese).

#include <QString>
#include <QStringList>
#include <memory>

#include "Openings.h"
#include "Pgn.h"

class TChessGame;

class TOpeningNames {
 public:
  /// Reads the five tables from `folder` (share/zarquel/openings beside the program). A table
  /// that is missing or damaged is left out and named in Problem(); the others still name.
  explicit TOpeningNames(const QString& folder);

  /// "B50 Defesa Siciliana: Variantes Modernas" for the deepest named position of the game up
  /// to the point shown; empty when none is named.
  QString Caption(const TChessGame& game) const;

  /// A name of the tables ("Sicilian Defense: Modern Variations") in the language shown.
  static QString Shown(const std::string& english);

  /// The opening of a whole game, for its ECO and Opening tags (names in English, as game
  /// files write them); nullptr when no position of it is named.
  const openings::Opening* OfGame(const pgn::Game& game) const;

  /// Why some names are missing, in the language shown; empty when every table was read.
  QString Problem() const { return problems_.join(QLatin1Char('\n')); }

  static QString InstalledFolder();

  /// The named lines themselves, shared with the computer's thinking thread.
  std::shared_ptr<const openings::Book> Book() const { return book_; }

 private:
  std::shared_ptr<openings::Book> book_ = std::make_shared<openings::Book>();
  QStringList problems_;
};
