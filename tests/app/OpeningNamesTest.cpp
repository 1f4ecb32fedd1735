// The opening tables read at start: a missing or damaged table leaves out its names and says
// which, and the other tables still name the game.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "ChessGame.h"
#include "OpeningNames.h"

namespace {

TEST(OpeningNames, AMissingOrDamagedTableIsNamedAndTheOthersStillName) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const auto write = [&](const char* name, const char* text) {
    QFile file(folder.filePath(QString::fromLatin1(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  };
  write("b.tsv", "eco\tname\tpgn\nB20\tSicilian Defense\t1. e4 c5\n");
  write("c.tsv", "C20\tKing's Pawn Game\t1. e4 e5\nC2\u0001\tbroken\n");
  // a.tsv, d.tsv and e.tsv are missing.

  const TOpeningNames names(folder.path());
  const QStringList problems = names.Problem().split(QLatin1Char('\n'));
  EXPECT_EQ(problems.size(), 4) << names.Problem().toStdString();
  EXPECT_TRUE(names.Problem().contains(QStringLiteral("a.tsv")));
  EXPECT_TRUE(names.Problem().contains(QStringLiteral("c.tsv")));

  TChessGame game;
  game.NewGame();
  EXPECT_EQ(names.Caption(game), QString());
  ASSERT_TRUE(game.MakeMove(Square::E2, Square::E4));
  ASSERT_TRUE(game.MakeMove(Square::E7, Square::E5));
  EXPECT_TRUE(names.Caption(game).startsWith(QStringLiteral("C20 ")));  // the row before the damage
  ASSERT_TRUE(game.GotoMove(1, false));
  EXPECT_EQ(names.Caption(game), QString());
}

}  // namespace
