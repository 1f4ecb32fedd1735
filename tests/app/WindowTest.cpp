// The main window as it starts, its menu and shortcuts, the options menus and the about window.
#include <QAction>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QStyleOptionMenuItem>
#include <QTextEdit>
#include <QTimer>

#include "AppTestSupport.h"
#include "Sobre.h"
#include "SpeedButton.h"
#include "TimeStamps.h"

namespace {

// The playing aids and the panels are left out: PlayingAidsTest.cpp and LayoutTest.cpp have
// their marks.
QStringList CheckedItems(const TfrmPrin& window) {
  const QList<const QAction*> aids = {
      window.RealarltimoLance1,    window.RealarXeque1,        window.MostrarLancesVlidos1,
      window.PromoverSempreaDama1, window.VariarAberturas1,    window.Botoes1,
      window.Desenvolvimento1,     window.Situacao1,           window.Relogios1,
      window.BestMoveArrowAction,  window.NotacaoCoordenadas1,  // the list's notation, tested on its own
      window.KeepGamesAction};                                  // keeping the games, in LibraryWindowTest.cpp
  QStringList names;
  // findChildren walks the whole tree of the window, so a new item that starts checked turns up in
  // the expected lists below unless it is added to the aids above.
  for (const QAction* item : window.findChildren<QAction*>())
    if (item->isChecked() && !aids.contains(item) &&
        item != window.BoardColourItems[0])  // colours: on their own
      names << item->objectName();
  // findChildren gives no alphabetical order, so the names are sorted here and the expected lists
  // must be written sorted too. The sort goes by character code: "N3Dimenso1" comes before
  // "Novato1" because '3' precedes 'o'.
  names.sort();
  return names;
}

// These values are also the starting point of the option rows further down, which list the whole
// state after their clicks; a changed default has to be carried into both places.
TEST_F(AppTest, StartsWithANewGameAgainstTheComputerOnBlack) {
  EXPECT_EQ(Window->windowTitle(), "Zarquel - Novo Jogo");
  EXPECT_EQ(Status(), "Iniciando o Jogo!");
  EXPECT_TRUE(MoveList().isEmpty());
  EXPECT_EQ(Window->centralWidget()->size(), QSize(633, 407));
  EXPECT_EQ(CheckedItems(*Window),
            QStringList({"Computador2", "Humano1", "N3Dimenso1", "Principiante1", "S1"}));
  EXPECT_EQ(Board->Position(), kInitialPosition);
  EXPECT_EQ(Board->SearchDepth(), 1);
  EXPECT_TRUE(Board->ComputerPlaysBlack());
  EXPECT_FALSE(Board->ComputerPlaysWhite());
  EXPECT_EQ(Board->StandardSize(), StandardSet::SizeVelmor40);
  EXPECT_EQ(Board->DisplayCoords(), CoordSet{});
  EXPECT_FALSE(Board->BoardLines());
  EXPECT_FALSE(Board->WhiteOnTop());
  EXPECT_EQ(Window->Edit1->text(), timestamps::StampText(kGameStart));
  // The storage controls are never seen and never take the focus.
  for (const QWidget* hidden :
       std::initializer_list<const QWidget*>{Window->Edit1, Window->Edit2, Window->Edit3, Window->Memo1})
    EXPECT_FALSE(hidden->isVisible()) << hidden->metaObject()->className();
  EXPECT_EQ(Window->RichEdit1->width(), 0);
  EXPECT_EQ(Window->RichEdit1->focusPolicy(), Qt::NoFocus);
}

struct MenuItemRow {
  const char* name;
  const char* caption;
  QKeySequence shortcut;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name with a
// failed case, instead of the raw bytes of the struct.
void PrintTo(const MenuItemRow& row, std::ostream* out) { *out << row.name; }

class MenuItems : public AppTest, public ::testing::WithParamInterface<MenuItemRow> {};

TEST_P(MenuItems, CarryTheirCaptionAndShortcut) {
  const auto* item = Window->findChild<QAction*>(QString::fromLatin1(GetParam().name));
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(), QString::fromUtf8(GetParam().caption));
  EXPECT_EQ(item->shortcut(), GetParam().shortcut);
}

const MenuItemRow kMenuItems[] = {
    {"NovoJogo1", "&Novo Jogo", Qt::Key_F2},
    {"Abrir1", "A&brir", Qt::Key_F3},
    {"Salvar1", "Salva&r", Qt::Key_F4},
    {"SalvarComo1", "Salvar Co&mo", Qt::Key_F5},
    {"Imprimir2", "&Imprimir Listagem", Qt::CTRL | Qt::Key_P},
    {"ParardePensar1", "&Parar de Pensar", Qt::Key_F9},
    {"Continuar1", "&Continuar", Qt::Key_F10},
    {"Retroceder1", "&Voltar", Qt::Key_F11},
    {"Avanar1", "&Avançar", Qt::Key_F12},
    {"Sair1", "&Sair", Qt::CTRL | Qt::Key_S},
    {"NvelMdio1", "Ní&vel Médio", {}},
    {"N3Dimenso1", "&3ª Dimensão", {}},
    {"S1", "&Música", Qt::CTRL | Qt::Key_M},
    {"GraoMestre1", "&Grão-Mestre (5 s por lance)", {}},
    {"MotordeXadrez1", "Motor d&e Xadrez...", {}},
};
INSTANTIATE_TEST_SUITE_P(Window, MenuItems, ::testing::ValuesIn(kMenuItems), RowName());

TEST_F(AppTest, F2StartsANewGameAsTheMenuItemDoes) {
  TwoPlayers();
  Drag(Square::E2, Square::E4);
  ASSERT_EQ(MoveList().size(), 1);
  Window->Edit2->setText(QStringLiteral("stale"));
  // The clock is moved on by 90 seconds so that the new stamp in Edit1 must differ from the one
  // set at the start; with an unmoved clock an old stamp would pass as a new one. The "stale" text
  // in Edit2 does the same for the clearing.
  Now = kGameStart.addSecs(90);

  QTest::keyClick(Window.get(), Qt::Key_F2);

  EXPECT_EQ(Board->Position(), kInitialPosition);
  EXPECT_TRUE(Board->WhiteToMove());
  EXPECT_TRUE(MoveList().isEmpty());
  EXPECT_EQ(Status(), "Iniciando o Jogo!");
  EXPECT_EQ(Window->windowTitle(), "Zarquel - Novo Jogo");
  EXPECT_TRUE(Window->FileName().isEmpty());
  EXPECT_EQ(Window->Edit1->text(), timestamps::StampText(Now));
  EXPECT_TRUE(Window->Edit2->text().isEmpty());
  EXPECT_TRUE(Window->Edit3->text().isEmpty());
}

TEST_F(AppTest, F4SavesAndCtrlSClosesTheWindow) {
  QSignalSpy saves(Window->Salvar1, &QAction::triggered);
  QTest::keyClick(Window.get(), Qt::Key_F4);
  EXPECT_EQ(saves.count(), 1);
  EXPECT_TRUE(Window->isVisible());

  // Ctrl+S belongs to Sair1 and closes the window instead of saving, which is why F4 is tried
  // first, while the window is still there to take keys.
  QTest::keyClick(Window.get(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_FALSE(Window->isVisible());
}

TEST_F(AppTest, AltNOpensTheLevelMenuEveryTimeAndStartsNoNewGame) {
  QSignalSpy newGame(Window->btNovo, &QAbstractButton::clicked);
  for (int press = 0; press < 2; ++press) {  // a key claimed twice would alternate
    QTest::keyClick(Window.get(), Qt::Key_N, Qt::AltModifier);
    EXPECT_TRUE(Window->Nvel1->isVisible()) << "press " << press;
    // Hidden so that the second press has to open it again; left open, the check would pass
    // without the key doing anything.
    Window->Nvel1->hide();
  }
  EXPECT_EQ(newGame.count(), 0);
  // The button keeps N as its own access letter, so both it and the menu could answer Alt+N; the
  // spy's zero count shows that the button was not clicked.
  EXPECT_EQ(Window->btNovo->text(), "&Novo");
}

// A sequence of menu clicks and the settings it leaves: the check marks and the board agree.
struct OptionRow {
  const char* name;
  // Object names of actions, triggered in this order on the window the fixture sets up. Each must
  // exist, as the pointer found is used at once.
  std::vector<const char*> clicks;
  // The complete sorted result of CheckedItems, not just the marks that change, so a mark that
  // should have gone away also fails the row.
  QStringList checked;
  int depth;
  bool computerWhite;
  bool computerBlack;
  StandardSet pieces;
  CoordSet coords;
  bool lines;
  bool whiteOnTop;
  // In milliseconds: the level captioned "5 s por lance" gives 5000. It comes last and defaults to
  // 0, so the rows of depth levels can leave it out.
  int moveTime = 0;
};

void PrintTo(const OptionRow& row, std::ostream* out) { *out << row.name; }

class Options : public AppTest, public ::testing::WithParamInterface<OptionRow> {};

TEST_P(Options, KeepTheCheckMarksAndTheBoardInStep) {
  const OptionRow& row = GetParam();
  for (const char* name : row.clicks) Window->findChild<QAction*>(QString::fromLatin1(name))->trigger();
  EXPECT_EQ(CheckedItems(*Window), row.checked);
  EXPECT_EQ(Board->SearchDepth(), row.depth);
  EXPECT_EQ(Board->MoveTime(), row.moveTime);
  EXPECT_EQ(Board->ComputerPlaysWhite(), row.computerWhite);
  EXPECT_EQ(Board->ComputerPlaysBlack(), row.computerBlack);
  EXPECT_EQ(Board->StandardSize(), row.pieces);
  EXPECT_EQ(Board->DisplayCoords(), row.coords);
  EXPECT_EQ(Board->BoardLines(), row.lines);
  EXPECT_EQ(Board->WhiteOnTop(), row.whiteOnTop);
}

using enum DisplayCoords;
const CoordSet kAllSides{West, North, East, South};
// For the players, a click on an item already checked gives that side to the other kind of player.
// In CheckedWhiteHumanHandsWhiteOver, Humano2 first takes Black from the computer, then Humano1,
// already checked, hands White over: Computador1 and Humano2 end up checked, computerWhite is true
// and computerBlack false. Levels and piece styles behave differently: a click on the checked one
// leaves it checked.
const OptionRow kOptions[] = {
    {"MestreThenNovato",
     {"Mestre1", "Novato1"},
     {"Computador2", "Humano1", "N3Dimenso1", "Novato1", "S1"},
     2,
     false,
     true,
     StandardSet::SizeVelmor40,
     {},
     false,
     false},
    {"CheckedLevelAgain",
     {"Principiante1"},
     {"Computador2", "Humano1", "N3Dimenso1", "Principiante1", "S1"},
     1,
     false,
     true,
     StandardSet::SizeVelmor40,
     {},
     false,
     false},
    {"BlackHandedToTheHuman",
     {"Humano2"},
     {"Humano1", "Humano2", "N3Dimenso1", "Principiante1", "S1"},
     1,
     false,
     false,
     StandardSet::SizeVelmor40,
     {},
     false,
     false},
    {"CheckedBlackComputerHandsBlackBack",
     {"Computador2"},
     {"Humano1", "Humano2", "N3Dimenso1", "Principiante1", "S1"},
     1,
     false,
     false,
     StandardSet::SizeVelmor40,
     {},
     false,
     false},
    {"CheckedWhiteHumanHandsWhiteOver",
     {"Humano2", "Humano1"},
     {"Computador1", "Humano2", "N3Dimenso1", "Principiante1", "S1"},
     1,
     true,
     false,
     StandardSet::SizeVelmor40,
     {},
     false,
     false},
    {"SmallPieces",
     {"TamanhoPequeno1"},
     {"Computador2", "Humano1", "Principiante1", "S1", "TamanhoPequeno1"},
     1,
     false,
     true,
     StandardSet::SizeCm36,
     {},
     false,
     false},
    {"CheckedPieceStyleStays",
     {"Normal1", "Normal1"},
     {"Computador2", "Humano1", "Normal1", "Principiante1", "S1"},
     1,
     false,
     true,
     StandardSet::Size40,
     {},
     false,
     false},
    {"CoordinatesOn",
     {"Coordenadas1"},
     {"Computador2", "Coordenadas1", "Humano1", "N3Dimenso1", "Principiante1", "S1"},
     1,
     false,
     true,
     StandardSet::SizeVelmor40,
     kAllSides,
     false,
     false},
    {"CoordinatesTwice",
     {"Coordenadas1", "Coordenadas1"},
     {"Computador2", "Humano1", "N3Dimenso1", "Principiante1", "S1"},
     1,
     false,
     true,
     StandardSet::SizeVelmor40,
     {},
     false,
     false},
    {"LinesAndWhiteOnTop",
     {"Linhas1", "BrancasemCima1"},
     {"BrancasemCima1", "Computador2", "Humano1", "Linhas1", "N3Dimenso1", "Principiante1", "S1"},
     1,
     false,
     true,
     StandardSet::SizeVelmor40,
     {},
     true,
     true},
    // The timed level and the depth levels replace each other: the board thinks either for a
    // time per move or to a depth.
    {"GrandMaster",
     {"GraoMestre1"},
     {"Computador2", "GraoMestre1", "Humano1", "N3Dimenso1", "S1"},
     8,
     false,
     true,
     StandardSet::SizeVelmor40,
     {},
     false,
     false,
     5000},
    {"GrandMasterThenMestre",
     {"GraoMestre1", "Mestre1"},
     {"Computador2", "Humano1", "Mestre1", "N3Dimenso1", "S1"},
     5,
     false,
     true,
     StandardSet::SizeVelmor40,
     {},
     false,
     false,
     0},
};
INSTANTIATE_TEST_SUITE_P(Window, Options, ::testing::ValuesIn(kOptions), RowName());

/// Reaches QMenu's protected drawing option through the member's address.
struct MenuOption : QMenu {
  // A protected member may be named through the derived class, and the pointer got this way still
  // has QMenu as its class, because the function is declared there. It can therefore be applied to
  // an ordinary QMenu, and no MenuOption object has to be made.
  static constexpr auto kOf = &MenuOption::initStyleOption;
};

/// The mark the menu draws beside item: Qt's own drawing option for it.
QStyleOptionMenuItem::CheckType DrawnMark(const QMenu& menu, const QAction* item) {
  // Qt fills checkType from the action: not checkable, exclusive when its action group is
  // exclusive, otherwise non-exclusive. The mark thus tells how items are grouped without drawing
  // anything.
  QStyleOptionMenuItem option;
  (menu.*MenuOption::kOf)(&option, item);
  return option.checkType;
}

// The alternatives of one setting are drawn as radio items, the switches as check items.
TEST_F(AppTest, TheAlternativesOfASettingAreRadioItems) {
  // Every action of these three menus is checked, so a separator or a plain command added to one
  // of them fails here: neither is checkable.
  for (const QMenu* menu : {Window->Nvel1, Window->TiposdePeas1, Window->Notacao1})
    for (const QAction* item : menu->actions())
      EXPECT_EQ(DrawnMark(*menu, item), QStyleOptionMenuItem::Exclusive) << item->objectName().toStdString();
  for (const QAction* item : {Window->Coordenadas1, Window->Linhas1, Window->BrancasemCima1, Window->S1})
    EXPECT_EQ(DrawnMark(*Window->Opes1, item), QStyleOptionMenuItem::NonExclusive)
        << item->objectName().toStdString();
}

// A custom strength asked for and cancelled leaves the level as it was, marks and all.
TEST_F(AppTest, ACancelledCustomStrengthKeepsTheLevel) {
  // A level other than the one set at the start, so that falling back to Principiante1 with depth
  // 1 would not pass for keeping the level.
  Window->Mestre1->trigger();
  // Queued before the trigger, which blocks while the dialog is open: the zero timer fires inside
  // the dialog's own event loop, when it is the active modal widget.
  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    dialog->reject();
  });
  Window->ForcaPersonalizada1->trigger();  // returns when the dialog closes
  EXPECT_EQ(CheckedItems(*Window), QStringList({"Computador2", "Humano1", "Mestre1", "N3Dimenso1", "S1"}));
  EXPECT_EQ(Board->SearchDepth(), 5);
  EXPECT_EQ(Board->Rating(), 0);
}

struct AboutKeyRow {
  const char* name;
  Qt::Key key;
};

void PrintTo(const AboutKeyRow& row, std::ostream* out) { *out << row.name; }

class AboutWindow : public AppTest, public ::testing::WithParamInterface<AboutKeyRow> {};

TEST_P(AboutWindow, ClosesOnTheKey) {
  // Differs from QDialog's own results, 0 for rejected and 1 for accepted, so finding it
  // afterwards means that the ten-second timer closed the window and the key did not.
  constexpr int kNotClosed = 99;
  TfrmSobre* about = Window->frmSobre;
  const Qt::Key key = GetParam().key;
  // Both timers are set before the trigger blocks, and about is their context object: the
  // ten-second one is still pending after the key has closed the window, and Qt drops it if about
  // is destroyed first.
  QTimer::singleShot(0, about, [about, key] { QTest::keyClick(about, key); });
  // Bounds the test should the key not close the window.
  QTimer::singleShot(10000, about, [about] { about->done(kNotClosed); });

  Window->SobreoProduto1->trigger();  // returns when the modal window closes

  EXPECT_NE(about->result(), kNotClosed);
  EXPECT_FALSE(about->isVisible());
}

const AboutKeyRow kAboutKeys[] = {{"Enter", Qt::Key_Return}, {"Escape", Qt::Key_Escape}};
INSTANTIATE_TEST_SUITE_P(Window, AboutWindow, ::testing::ValuesIn(kAboutKeys), RowName());

}  // namespace
