// The opening tables read at start: a missing or damaged table leaves out its names and says
// which, and the other tables still name the game. With Portuguese shown every name reads in
// Portuguese: the generic words translated, in Portuguese order and agreeing, the proper names
// kept.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "ChessGame.h"
#include "OpeningNames.h"
#include "Translations.h"

namespace {

// Five tables are expected and only two are written, so one run covers a sound table, a damaged
// one and three missing ones.
TEST(OpeningNames, AMissingOrDamagedTableIsNamedAndTheOthersStillName) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // The file is closed, and so flushed, when the lambda returns, which puts the whole text on disk
  // before the names are read. A failed assertion in here leaves only the lambda, not the test.
  const auto write = [&](const char* name, const char* text) {
    QFile file(folder.filePath(QString::fromLatin1(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  };
  write("b.tsv", "eco\tname\tpgn\nB20\tSicilian Defense\t1. e4 c5\n");
  // No heading here, unlike b.tsv: the first row is already a name and must still be read as one.
  // The second row has a control character in its code and no moves column.
  write("c.tsv", "C20\tKing's Pawn Game\t1. e4 e5\nC2\u0001\tbroken\n");
  // a.tsv, d.tsv and e.tsv are missing.

  const TOpeningNames names(folder.path());
  // One line for each table in trouble: a, d and e missing and c damaged make four, so b.tsv must
  // add none.
  const QStringList problems = names.Problem().split(QLatin1Char('\n'));
  EXPECT_EQ(problems.size(), 4) << names.Problem().toStdString();
  EXPECT_TRUE(names.Problem().contains(QStringLiteral("a.tsv")));
  EXPECT_TRUE(names.Problem().contains(QStringLiteral("c.tsv")));

  // No row describes the starting position, so the caption is empty until 1. e4 e5 reaches the C20
  // row.
  TChessGame game;
  game.NewGame();
  EXPECT_EQ(names.Caption(game), QString());
  ASSERT_TRUE(game.MakeMove(Square::E2, Square::E4));
  ASSERT_TRUE(game.MakeMove(Square::E7, Square::E5));
  EXPECT_TRUE(names.Caption(game).startsWith(QStringLiteral("C20 ")));  // the row before the damage
  // Back before 1... e5 neither table has a row that fits, so the name must go: the caption
  // follows where the game stands, not the furthest move played.
  ASSERT_TRUE(game.GotoMove(1, false));
  EXPECT_EQ(names.Caption(game), QString());
}

// A name as the tables spell it, and the whole text expected for it in UTF-8.
struct NameRow {
  const char* english;
  const char* portuguese;
};

TEST(OpeningNames, ReadInPortugueseWithTheNounFirstAndTheAdjectivesAgreeing) {
  // Shown() is given no language, so this object has to stay alive for as long as names are asked
  // for.
  const TTranslations portuguese(QStringList{QStringLiteral("pt-BR")});
  const NameRow rows[] = {
      {"Zukertort Opening: Wade Defense", "Abertura Zukertort: Defesa Wade"},
      {"Philidor Defense: Lion Variation", "Defesa Philidor: Variante do Leão"},
      {"Sicilian Defense: Najdorf Variation, Poisoned Pawn Accepted",
       "Defesa Siciliana: Variante Najdorf, Peão Envenenado Aceito"},
      {"Queen's Gambit Declined: Semi-Tarrasch Defense, Exchange Variation",
       "Gambito da Dama Recusado: Defesa Semi-Tarrasch, Variante das Trocas"},
      {"Italian Game: Two Knights Defense, Fried Liver Attack",
       "Abertura Italiana: Defesa dos Dois Cavalos, Ataque do Fígado Frito"},
      {"King's Indian Defense: Four Pawns Attack", "Defesa Índia do Rei: Ataque dos Quatro Peões"},
      {"Center Game Accepted", "Abertura do Centro Aceita"},
      {"Center Game: Paulsen Attack Variation", "Abertura do Centro: Variante do Ataque Paulsen"},
      {"Nimzo-Indian Defense: Normal Variation, Classical Defense",
       "Defesa Nimzo-Índia: Variante Normal, Defesa Clássica"},
      {"Dutch Defense: Blackmar's Second Gambit", "Defesa Holandesa: Segundo Gambito Blackmar"},
      {"French Defense: St. George Defense, Three Pawn Attack",
       "Defesa Francesa: Defesa São Jorge, Ataque dos Três Peões"},
      {"Vienna Game: Vienna Gambit, with Max Lange Defense",
       "Abertura Vienense: Gambito Vienense, com a Defesa Max Lange"},
      {"Queen's Indian Defense, with e3, Bb4+ Line", "Defesa Índia da Dama, com e3, Linha Bb4+"},
      {"Neo-Grünfeld Defense: with Nf3", "Defesa Neo-Grünfeld: com Cf3"},
      {"English Opening: The Whale", "Abertura Inglesa: A Baleia"},
      {"Indian Defense: Czech-Indian", "Defesa Índia: Tcheco-Índia"},
      // Chosen by hand (translations/openings_pt.ts) over the rules.
      {"Ruy Lopez: Berlin Defense, Closed Wolf Variation",
       "Abertura Espanhola (Ruy López): Defesa Berlim, Variante Fechada do Lobo"},
      {"Queen's Pawn Game: Accelerated London System", "Jogo do Peão da Dama: Sistema de Londres Acelerado"},
  };
  // Expectations rather than assertions, so one wrong name doesn't hide the rows after it.
  for (const NameRow& row : rows)
    EXPECT_EQ(TOpeningNames::Shown(row.english).toStdString(), row.portuguese) << row.english;
}

// Every name of the tables: none keeps a generic English word, whatever proper names it has.
TEST(OpeningNames, EveryNameOfTheTablesIsInPortuguese) {
  const TTranslations portuguese(QStringList{QStringLiteral("pt-BR")});
  // Whole words only, with case counting: "Gambit" is caught while "Gambito" passes. A word
  // spelled the same in Portuguese, such as "Normal", can't be listed, since a correct name would
  // then fail.
  static const QRegularExpression english(QStringLiteral(
      "\\b(Defen[cs]es?|Variations?|Attack|Gambit|Countergambit|Counterattack|Opening|Game|System|Lines?|"
      "Formation|Trap|Accepted|Declined|Refused|Deferred|Delayed|Reversed|Accelerated|Main|Classical|Modern|"
      "Exchange|Advance|Closed|Open|Old|New|Symmetrical|Fianchetto|King|Queen|Knights?|Bishop|Pawns?|Rook|"
      "Two|Three|Four|Six|with|and|The|Sacrifice|Move|Order|Center|Wing|Kingside|Queenside|Castling|Check|"
      "Indian|Sicilian|French|English|Italian|Spanish|Scotch|Dutch|Slav|Russian|Polish|Hungarian|Czech|"
      "Austrian|Danish|Dragon|Lion|Rat)\\b"));
  int names = 0;
  for (const char* table : {"a.tsv", "b.tsv", "c.tsv", "d.tsv", "e.tsv"}) {
    // The installed tables, not samples, so a name added to them is checked here too.
    QFile file(TOpeningNames::InstalledFolder() + QLatin1Char('/') + QLatin1String(table));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << table;
    file.readLine();  // the heading
    while (!file.atEnd()) {
      // The name is the second column: "B20", "Sicilian Defense", "1. e4 c5" gives "Sicilian
      // Defense". value(1) gives an empty name for a line without tabs, which is skipped and not
      // counted.
      const QByteArray name = file.readLine().split('\t').value(1);
      if (name.isEmpty()) continue;
      ++names;
      const QString shown = TOpeningNames::Shown(name.toStdString());
      EXPECT_FALSE(english.match(shown).hasMatch()) << name.toStdString() << " → " << shown.toStdString();
      // Doubled or trailing spaces would betray a word dropped or moved without its space.
      EXPECT_FALSE(shown.contains(QStringLiteral("  ")) || shown.endsWith(QLatin1Char(' ')))
          << shown.toStdString();
    }
  }
  // Without this bound, tables that were empty or split wrongly would pass with nothing checked.
  EXPECT_GT(names, 3000);  // all five tables were read
}

}  // namespace
