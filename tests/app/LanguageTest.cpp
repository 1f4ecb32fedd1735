// The window in the desktop's language: English where the desktop is English, Portuguese (the
// language of the sources) where it is Portuguese or a language without a translation. What
// the program writes for other programs stays the same in every language.
#include <QAction>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>

#include "AppTestSupport.h"
#include "BoardAccessible.h"
#include "OpeningNames.h"
#include "SpeedButton.h"
#include "Translations.h"

namespace {

/// What the window shows in one language.
struct Texts {
  QStringList menus;
  const char* title;
  const char* illegalMove;  // the status line after an illegal move
  const char* pgnError;     // a game whose second move is illegal, pasted
  const char* square;       // what a screen reader hears of a square
  const char* opening;      // the name of the opening after 1. e4 c5 2. Nf3 g6
  const char* cancel;       // Qt's own button, in every dialog
  const char* lookIn;       // the file dialog's folder box
};

const Texts kEnglish = {{"&Game", "&Level", "&Options", "&View"},
                        "Zarquel - New Game",
                        "Illegal move!",
                        "Illegal move in game 1, move 2: Ke3",
                        "e4, black rook",
                        "B27 Sicilian Defense: Hyperaccelerated Dragon",
                        "Cancel",
                        "Look in:"};
const Texts kPortuguese = {{"&Jogo", "&Nível", "&Opções", "E&xibir"},
                           "Zarquel - Novo Jogo",
                           "Lance ilegal!",
                           "Lance ilegal no jogo 1, lance 2: Ke3",
                           "e4, torre preta",
                           "B27 Defesa Siciliana: Dragão Hiperacelerado",
                           "Cancelar",
                           "Procurar em:"};

struct LanguageRow {
  const char* name;
  QStringList languages;  // the desktop's, most wanted first
  const Texts* shown;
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

  /// Every drop-down menu (its title) with its items.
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
  const Texts& row = *GetParam().shown;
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

  EXPECT_EQ(boardtext::SquareDescription(Square::E4, 'r'), QString::fromUtf8(row.square));
}

TEST_P(Language, ShowsQtsOwnDialogTextsInTheLanguageShown) {
  const QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text().toStdString(), GetParam().shown->cancel);
  QFileDialog files(Window.get());
  files.setOption(QFileDialog::DontUseNativeDialog);
  const auto* lookIn = files.findChild<QLabel*>(QStringLiteral("lookInLabel"));
  ASSERT_NE(lookIn, nullptr);
  EXPECT_EQ(lookIn->text().toStdString(), GetParam().shown->lookIn);
}

TEST_P(Language, NamesTheOpeningWithItsFamilyInTheLanguageShown) {
  const TOpeningNames names(TOpeningNames::InstalledFolder());
  EXPECT_EQ(names.Problem(), QString());
  TChessGame game;
  game.NewGame();
  for (const auto& [from, to] : {std::pair{Square::E2, Square::E4},
                                 {Square::C7, Square::C5},
                                 {Square::G1, Square::F3},
                                 {Square::G7, Square::G6}})
    ASSERT_TRUE(game.MakeMove(from, to));
  EXPECT_EQ(names.Caption(game), QString::fromUtf8(GetParam().shown->opening));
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

const LanguageRow kLanguages[] = {
    {"English", {"en-GB", "en-Latn-GB"}, &kEnglish},
    {"GermanThenEnglish", {"de-DE", "de", "en-US", "en"}, &kEnglish},
    {"Portuguese", {"pt-BR", "pt"}, &kPortuguese},
    // Portuguese first: the English after it is only the desktop's fallback.
    {"PortugueseThenEnglish", {"pt-BR", "pt", "en", "en-US"}, &kPortuguese},
    {"GermanHasNoTranslation", {"de-DE", "de"}, &kPortuguese},
    {"BareEnvironment", {"C"}, &kPortuguese},
};
INSTANTIATE_TEST_SUITE_P(Window, Language, ::testing::ValuesIn(kLanguages), RowName());

}  // namespace
