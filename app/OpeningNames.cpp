/*
 * Loads the opening tables into one shared book when constructed and afterwards looks positions up
 * in it. A table that can't be opened or added leaves a message in problems_ and loading goes on
 * with the next. Caption translates the name it finds through Shown, while OfGame returns the
 * book's own entry, untranslated.
 */
#include "OpeningNames.h"

#include <QCoreApplication>
#include <QFile>

#include "DataFiles.h"

namespace {
constexpr const char* kTables[] = {"a.tsv", "b.tsv", "c.tsv", "d.tsv", "e.tsv"};
}

TOpeningNames::TOpeningNames(const QString& folder) {
  for (const char* name : kTables) {
    QFile table(folder + QLatin1Char('/') + QLatin1String(name));
    if (!table.open(QIODevice::ReadOnly)) {
      problems_ << QCoreApplication::translate("TOpeningNames", "Falta o arquivo de aberturas %1.")
                       .arg(table.fileName());
      continue;
    }
    const QByteArray text = table.readAll();
    std::string error;
    if (!book_->AddTable(std::string_view(text.constData(), static_cast<std::size_t>(text.size())), error))
      problems_ << QCoreApplication::translate("TOpeningNames",
                                               "O arquivo de aberturas %1 está danificado (%2).")
                       .arg(table.fileName(), QString::fromStdString(error));
  }
}

QString TOpeningNames::Caption(const TChessGame& game) const {
  const openings::Opening* named = book_->Deepest(game);
  if (named == nullptr) return {};
  return QString::fromStdString(named->Eco) + QLatin1Char(' ') + Shown(named->Name);
}

QString TOpeningNames::Shown(const std::string& english) {
  return QCoreApplication::translate("openings", english.c_str());
}

const openings::Opening* TOpeningNames::OfGame(const pgn::Game& game) const {
  // The start position counts too, so a game of two moves gives three positions. Each move is
  // played on a copy of the last position, which leaves the earlier ones intact for Deepest.
  std::vector<rules::Position> positions{game.Start.Position};
  for (const rules::Move& move : game.Moves) {
    positions.push_back(positions.back());
    rules::Play(positions.back(), move);
  }
  return book_->Deepest(positions);
}

QString TOpeningNames::InstalledFolder() {
  return platform::InstalledDataDir() + QStringLiteral("/openings");
}
