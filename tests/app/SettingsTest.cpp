// The options kept between runs: written when the window goes, read back by the next one
// before it is shown; a store that cannot be read, or values of another kind, leave the
// program's defaults.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <map>

#include "AppTestSupport.h"
#include "FakeEngine.h"

namespace {

/// Every check mark of the window, by item name.
std::map<QString, bool> Marks(const TfrmPrin& window) {
  std::map<QString, bool> marks;
  for (const QAction* item : window.findChildren<QAction*>())
    if (item->isCheckable()) marks[item->objectName()] = item->isChecked();
  return marks;
}

using KeptSettings = KeptSettingsTest;

TEST_F(KeptSettings, AreWrittenWhenTheWindowGoesAndReadBackByTheNext) {
  for (QAction* item :
       {Window->Experiente1, Window->Humano2, Window->Normal1, Window->Coordenadas1, Window->Linhas1,
        Window->BrancasemCima1, Window->RealarltimoLance1, Window->PromoverSempreaDama1, Window->S1})
    item->trigger();
  ASSERT_TRUE(QDir(Folder.path()).mkdir(QStringLiteral("jogos")));
  OpenDialog.InitialDir = Folder.filePath(QStringLiteral("jogos"));
  SaveDialog.InitialDir = Folder.path();
  ASSERT_TRUE(QDir(Folder.path()).mkdir(QStringLiteral("partidas")));
  const QString games = Folder.filePath(QStringLiteral("partidas"));
  SaveDialog.Answer = games + QStringLiteral("/uma.pgn");
  Window->SalvarPartida1->trigger();
  SaveDialog.Answer.clear();
  const std::map<QString, bool> chosen = Marks(*Window);

  Window.reset();  // writes the settings
  OpenDialog.InitialDir.clear();
  SaveDialog.InitialDir.clear();
  RecordingMusic.Calls.clear();
  BuildWindow();

  EXPECT_EQ(Marks(*Window), chosen);
  EXPECT_EQ(Board->SearchDepth(), 4);
  EXPECT_FALSE(Board->ComputerPlaysBlack());
  EXPECT_EQ(Board->StandardSize(), StandardSet::Size40);
  EXPECT_EQ(Board->DisplayCoords(),
            (CoordSet{DisplayCoords::West, DisplayCoords::North, DisplayCoords::East, DisplayCoords::South}));
  EXPECT_TRUE(Board->BoardLines());
  EXPECT_TRUE(Board->WhiteOnTop());
  EXPECT_FALSE(Board->HighlightLastMove());
  EXPECT_TRUE(Board->HighlightCheck());
  EXPECT_FALSE(Board->ChoosePromotion());
  EXPECT_EQ(RecordingMusic.Calls, QStringList()) << "the tune kept off is not even opened";
  EXPECT_EQ(OpenDialog.InitialDir, Folder.filePath(QStringLiteral("jogos")));
  EXPECT_EQ(SaveDialog.InitialDir, Folder.path());
  Window->S1->trigger();  // switched on, the tune opens and plays
  EXPECT_EQ(RecordingMusic.Calls,
            QStringList({QStringLiteral("Open corlbmin.mid"), QStringLiteral("Play, notify")}));
  Window->AbrirPartida1->trigger();  // the PGN folder is offered again
  EXPECT_EQ(OpenDialog.Presets.last(), games + QLatin1Char('/'));
}

TEST_F(KeptSettings, TheChosenEngineIsKeptWhileItsProgramIsThere) {
  const QString program = ScriptProgram(Folder, "exit 3");
  const ExternalEngine chosen{program.toStdString(), "Falso", 1500, 2500};
  Board->SetChosenEngine(chosen);
  BuildWindow();  // the window before writes the settings as it goes
  EXPECT_EQ(Board->ChosenEngine(), chosen);

  ASSERT_TRUE(QFile::remove(program));
  BuildWindow();
  EXPECT_EQ(Board->ChosenEngine(), (ExternalEngine{"", "", 1500, 2500}));
}

struct StoredText {
  const char* name;
  QByteArray text;
};

void PrintTo(const StoredText& row, std::ostream* out) { *out << row.name; }

class UnusableSettings : public KeptSettings, public ::testing::WithParamInterface<StoredText> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Folder.isValid());
    QFile file(Folder.filePath(QStringLiteral("zarquel.ini")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(GetParam().text);
    file.close();
    KeptSettings::SetUp();
  }
};

TEST_P(UnusableSettings, LeaveTheDefaults) {
  const std::map<QString, bool> marks = Marks(*Window);
  const QString openFolder = OpenDialog.InitialDir;
  const ExternalEngine engine = Board->ChosenEngine();
  SettingsStore = nullptr;
  BuildWindow();
  EXPECT_EQ(marks, Marks(*Window));
  EXPECT_EQ(engine, Board->ChosenEngine());
  EXPECT_TRUE(openFolder.isEmpty());
}

const StoredText kUnusable[] = {
    {"FirstStart", ""},
    {"NotASettingsFile", QByteArray("\x7f"
                                    "ELF\x00\x01[[=\n\xff\xfe]]",
                                    14)},
    {"ValuesOfAnotherKind",
     "[Options]\nPrincipiante1=false\nMestre1=banana\nS1=7\nHumano1=\nComputador1=1\nFutureItem=true\n"
     "[Files]\nOpenFolder=/no/such/folder/anywhere\n"
     "[Engine]\nProgram=/no/such/program\nName=7\nStrength=banana\nMoveTime=-5\n"},
};
INSTANTIATE_TEST_SUITE_P(Settings, UnusableSettings, ::testing::ValuesIn(kUnusable), RowName());

}  // namespace

namespace {

// A custom strength is a level of its own: it takes the place of the depth levels' marks, plays
// the timed search at its rating, and comes back at the next start.
TEST_F(KeptSettings, RemembersTheCustomStrengthAsALevel) {
  Window->SetCustomStrength(900);
  EXPECT_TRUE(Window->ForcaPersonalizada1->isChecked());
  for (const QAction* level : Window->LevelItems())
    EXPECT_FALSE(level->isChecked()) << level->objectName().toStdString();
  EXPECT_EQ(Board->Rating(), 900);
  EXPECT_GT(Board->MoveTime(), 0);

  BuildWindow();
  EXPECT_TRUE(Window->ForcaPersonalizada1->isChecked());
  EXPECT_EQ(Board->Rating(), 900);

  Window->Mestre1->trigger();
  EXPECT_FALSE(Window->ForcaPersonalizada1->isChecked());
  EXPECT_EQ(Board->Rating(), 0);
  EXPECT_EQ(Board->MoveTime(), 0);
}

}  // namespace
