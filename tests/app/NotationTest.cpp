// Moves as players read, hear and type them in the window: the move list in the notation
// chosen, the opening's name under it, each move in words for a screen reader, and a typed move
// that goes the way a dropped piece goes, or changes nothing.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QRawFont>

#include "AppTestSupport.h"
#include "MoveList.h"
#include "Translations.h"

namespace {

class Notation : public AppTest {
 protected:
  // The window in Portuguese, with the opening families named in Portuguese.
  TTranslations translations_{QStringList{QStringLiteral("pt-BR")}};

  QStringList Lines() const {
    QStringList lines;
    for (int i = 0; i < Window->ListBox1->count(); ++i) lines << Window->ListBox1->item(i)->text().trimmed();
    return lines;
  }
  /// How many pixel rows of the list's line have ink in them, as the line is drawn.
  int InkHeight(int row) const {
    QListWidget& list = *Window->ListBox1;
    const QImage line = list.viewport()->grab(list.visualItemRect(list.item(row))).toImage();
    constexpr int kInk = 160;  // of 255: darker than this is ink on the white list
    int rows = 0;
    for (int y = 0; y < line.height(); ++y)
      for (int x = 0; x < line.width(); ++x)
        if (qGray(line.pixel(x, y)) < kInk) {
          ++rows;
          break;
        }
    return rows;
  }
  QString Spoken() const {
    QAccessibleInterface* said = QAccessible::queryAccessibleInterface(Window->Anuncio1);
    return said == nullptr ? QString() : said->text(QAccessible::Name);
  }
};

TEST_F(Notation, TheListFollowsTheChosenNotationAndTheOpeningIsNamedUnderIt) {
  TwoPlayers();
  Drag(Square::E2, Square::E4);
  Drag(Square::C7, Square::C5);
  Drag(Square::G1, Square::F3);
  EXPECT_EQ(Lines(), (QStringList{"1. E2-E4", "C7-C5", "2. G1-F3"}));  // the default
  Window->NotacaoAlgebrica1->trigger();
  EXPECT_EQ(Lines(), (QStringList{"1. e4", "c5", "2. Cf3"}));
  Window->NotacaoFiguras1->trigger();
  EXPECT_EQ(Lines().last(), QStringLiteral("2. ♘f3"));
  Window->NotacaoInglesa1->trigger();
  EXPECT_EQ(Lines().last(), QStringLiteral("2. Nf3"));

  EXPECT_EQ(Window->Abertura1->text(), QStringLiteral("B27 Defesa Siciliana"));
  // A screen reader hears the name itself, described as the opening.
  const QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(Window->Abertura1);
  ASSERT_NE(heard, nullptr);
  EXPECT_EQ(heard->text(QAccessible::Name), QStringLiteral("B27 Defesa Siciliana"));
  EXPECT_EQ(heard->text(QAccessible::Description), QStringLiteral("Abertura"));
  Window->btVoltarClick();
  Window->btVoltarClick();
  Window->btVoltarClick();
  EXPECT_EQ(Window->Abertura1->text(), QString());
}

// The figurines come from a font that has them and stand taller than the letters of the line,
// instead of specks; the notations' submenu is in its menu's font.
TEST_F(Notation, TheFiguresReadAtTheListsSize) {
  TwoPlayers();
  for (const char* move : {"e4", "c5", "Cf3", "Cc6"})
    ASSERT_TRUE(Window->PlayTypedMove(QString::fromUtf8(move)));
  Window->NotacaoInglesa1->trigger();
  const int letters = InkHeight(2);  // "2. Nf3", not the marked line
  Window->NotacaoFiguras1->trigger();
  ASSERT_EQ(Lines().at(2), QStringLiteral("2. ♘f3"));
  EXPECT_GE(InkHeight(2), letters + 2);
  const QRawFont figurines = QRawFont::fromFont(movelist::FigurineFont(Window->ListBox1->font()));
  for (char16_t piece = u'♔'; piece <= u'♟'; ++piece)
    EXPECT_TRUE(figurines.supportsCharacter(piece)) << figurines.familyName().toStdString();

  EXPECT_EQ(Window->Notacao1->font().toString().toStdString(),
            Window->Opes1->font().toString().toStdString());
}

TEST_F(Notation, EveryMoveAndEveryStepIsSaidInWords) {
  TwoPlayers();
  Drag(Square::G1, Square::F3);
  EXPECT_EQ(Spoken(), QStringLiteral("Cavalo f3"));
  Drag(Square::D7, Square::D5);
  Drag(Square::F3, Square::E5);
  Drag(Square::D5, Square::D4);
  Drag(Square::E5, Square::F7);
  EXPECT_EQ(Spoken(), QStringLiteral("Cavalo captura f7"));
  Window->btVoltarClick();
  EXPECT_EQ(Spoken(), QStringLiteral("Peão d4"));
}

TEST_F(Notation, ATypedMoveIsPlayedOnlyWhenLegal) {
  TwoPlayers();
  const std::string before = Window->ChessBrd1->Position();
  struct Row {
    const char* text;
    const char* status;
  };
  for (const Row& row : {Row{"Cf6", "Lance ilegal!"}, Row{"Rf1", "Lance ilegal!"},
                         Row{"xyz", "Lance ilegal!"}, Row{"e2e5", "Lance ilegal!"}}) {
    EXPECT_FALSE(Window->PlayTypedMove(QString::fromUtf8(row.text))) << row.text;
    EXPECT_EQ(Status(), QString::fromUtf8(row.status)) << row.text;
    EXPECT_EQ(Window->ChessBrd1->Position(), before) << row.text;
  }
  EXPECT_TRUE(Window->PlayTypedMove(QStringLiteral("Cf3")));
  EXPECT_TRUE(Window->PlayTypedMove(QStringLiteral("g8-f6")));
  EXPECT_EQ(Lines(), (QStringList{"1. G1-F3", "G8-F6"}));
  EXPECT_EQ(Spoken(), QStringLiteral("Cavalo f6"));

  // Both knights reach d2 once the pawn has gone: the status names them.
  EXPECT_TRUE(Window->PlayTypedMove(QStringLiteral("d3")));
  EXPECT_TRUE(Window->PlayTypedMove(QStringLiteral("e6")));
  EXPECT_FALSE(Window->PlayTypedMove(QStringLiteral("Cd2")));
  EXPECT_EQ(Status(), QStringLiteral("Lance ambíguo: Cfd2 ou Cbd2"));
}

TEST_F(Notation, ASavedGameCarriesItsOpening) {
  TwoPlayers();
  for (const char* move : {"e4", "c5", "Cf3", "g6"})
    ASSERT_TRUE(Window->PlayTypedMove(QString::fromUtf8(move)));
  Window->CopiarPartida1->trigger();
  const QString game = QApplication::clipboard()->text();
  EXPECT_TRUE(game.contains(QStringLiteral("[ECO \"B27\"]"))) << game.toStdString();
  EXPECT_TRUE(game.contains(QStringLiteral("[Opening \"Sicilian Defense: Hyperaccelerated Dragon\"]")))
      << game.toStdString();
}

}  // namespace
