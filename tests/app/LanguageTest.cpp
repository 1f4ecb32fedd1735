// The window in the desktop's language: English where the desktop is English, Portuguese (the
// language of the sources) where it is Portuguese or a language without a translation. What
// the program writes for other programs stays the same in every language.
#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

#include "AppTestSupport.h"
#include "SpeedButton.h"
#include "Translations.h"

namespace {

struct LanguageRow {
  const char* name;
  QStringList languages;  // the desktop's, most wanted first
  QStringList menus;
  const char* title;
  const char* illegalMove;  // the status line after an illegal move
  const char* pgnError;     // a game whose second move is illegal, pasted
};

void PrintTo(const LanguageRow& row, std::ostream* out) { *out << row.name; }

class Language : public AppTest, public ::testing::WithParamInterface<LanguageRow> {
 protected:
  void SetUp() override {
    translations_ = std::make_unique<TTranslations>(GetParam().languages);
    AppTest::SetUp();
  }
  void TearDown() override {
    Window.reset();
    translations_.reset();
  }

  /// Every menu's items, the menu bar's titles, and the buttons whose letters work.
  std::vector<std::pair<QString, QList<const QAction*>>> LetterGroups() const {
    std::vector<std::pair<QString, QList<const QAction*>>> groups;
    for (const QMenu* menu : Window->menuBar()->findChildren<QMenu*>()) {
      QList<const QAction*> items;
      for (const QAction* item : menu->actions())
        if (!item->isSeparator()) items << item;
      groups.emplace_back(menu->title(), items);
    }
    return groups;
  }

 private:
  std::unique_ptr<TTranslations> translations_;
};

TEST_P(Language, ShowsTheMenusTheCaptionAndTheStatusInTheDesktopsLanguage) {
  const LanguageRow& row = GetParam();
  QStringList menus;
  for (const QAction* title : Window->menuBar()->actions()) menus << title->text();
  EXPECT_EQ(menus, row.menus);
  EXPECT_EQ(Window->windowTitle(), QString::fromUtf8(row.title));

  TwoPlayers();
  Drag(Square::E2, Square::E5);
  EXPECT_EQ(Status(), QString::fromUtf8(row.illegalMove));

  // A message of the chess core, put together from its parts in the language shown.
  QApplication::clipboard()->setText(QStringLiteral("1. e4 e5 2. Ke3 *"));
  Window->ColarPosicao1->trigger();
  EXPECT_EQ(Errors.Shown, QStringList{QString::fromUtf8(row.pgnError)});
}

TEST_P(Language, GivesEveryItemOneAccessLetterUniqueInItsMenu) {
  for (const auto& [menu, items] : LetterGroups()) {
    QSet<QKeySequence> letters;
    for (const QAction* item : items) {
      const QKeySequence letter = QKeySequence::mnemonic(item->text());
      EXPECT_FALSE(letter.isEmpty()) << menu.toStdString() << ": " << item->text().toStdString();
      EXPECT_FALSE(letters.contains(letter)) << menu.toStdString() << ": " << item->text().toStdString();
      letters << letter;
    }
  }
  // The menu titles and the buttons share the window's letters.
  QSet<QKeySequence> windowLetters;
  for (const QAction* title : Window->menuBar()->actions()) {
    const QKeySequence letter = QKeySequence::mnemonic(title->text());
    EXPECT_FALSE(windowLetters.contains(letter)) << title->text().toStdString();
    windowLetters << letter;
  }
  for (const TSpeedButton* button : Window->findChildren<TSpeedButton*>()) {
    if (button->shortcut().isEmpty()) continue;
    EXPECT_FALSE(windowLetters.contains(button->shortcut())) << button->text().toStdString();
    windowLetters << button->shortcut();
  }
}

TEST_P(Language, WritesTheGameForOtherProgramsInPortuguese) {
  Window->Mestre1->trigger();
  Window->CopiarPartida1->trigger();
  const QString game = QApplication::clipboard()->text();
  EXPECT_TRUE(game.contains(QStringLiteral("[White \"Humano\"]"))) << game.toStdString();
  EXPECT_TRUE(game.contains(QStringLiteral("[Black \"Zarquel (Mestre)\"]"))) << game.toStdString();
}

const QStringList kPortugueseMenus = {"&Jogo", "&Nível", "&Opções"};
const LanguageRow kLanguages[] = {
    {"English",
     {"en-GB", "en-Latn-GB"},
     {"&Game", "&Level", "&Options"},
     "Zarquel - New Game",
     "Illegal move!",
     "Illegal move in game 1, move 2: Ke3"},
    {"GermanThenEnglish",
     {"de-DE", "de", "en-US", "en"},
     {"&Game", "&Level", "&Options"},
     "Zarquel - New Game",
     "Illegal move!",
     "Illegal move in game 1, move 2: Ke3"},
    {"Portuguese",
     {"pt-BR", "pt"},
     kPortugueseMenus,
     "Zarquel - Novo Jogo",
     "Lance ilegal!",
     "Lance ilegal no jogo 1, lance 2: Ke3"},
    // Portuguese first: the English after it is only the desktop's fallback.
    {"PortugueseThenEnglish",
     {"pt-BR", "pt", "en", "en-US"},
     kPortugueseMenus,
     "Zarquel - Novo Jogo",
     "Lance ilegal!",
     "Lance ilegal no jogo 1, lance 2: Ke3"},
    {"GermanHasNoTranslation",
     {"de-DE", "de"},
     kPortugueseMenus,
     "Zarquel - Novo Jogo",
     "Lance ilegal!",
     "Lance ilegal no jogo 1, lance 2: Ke3"},
    {"BareEnvironment",
     {"C"},
     kPortugueseMenus,
     "Zarquel - Novo Jogo",
     "Lance ilegal!",
     "Lance ilegal no jogo 1, lance 2: Ke3"},
};
INSTANTIATE_TEST_SUITE_P(Window, Language, ::testing::ValuesIn(kLanguages), RowName());

}  // namespace
