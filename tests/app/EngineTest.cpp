// "Opções → Motor de Xadrez...": the dialog greets the program chosen and offers its strength,
// refuses a file that is no UCI program, and a program that fails during a game is named in
// an error box while the built-in engine answers.

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <set>

#include "AppTestSupport.h"
#include "EngineDialog.h"
#include "FakeEngine.h"

namespace {

constexpr int kPatienceMs = 60000;

bool OkEnabled(const TEngineDialog& dialog) {
  return dialog.Buttons->button(QDialogButtonBox::Ok)->isEnabled();
}

TEST(EngineDialog, GreetsTheProgramChosenAndOffersItsStrength) {
  TEngineDialog dialog(ExternalEngine{});
  EXPECT_TRUE(dialog.BuiltIn->isChecked());
  dialog.ChooseProgram(QStringLiteral(ZARQUEL_ENGINE_PROGRAM));
  EXPECT_FALSE(OkEnabled(dialog)) << "accepted before the program was greeted";
  ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.Probing(); }, kPatienceMs));

  EXPECT_TRUE(dialog.External->isChecked());
  EXPECT_TRUE(dialog.ProgramName->text().startsWith(QStringLiteral("Zarquel")))
      << dialog.ProgramName->text().toStdString();
  EXPECT_TRUE(OkEnabled(dialog));
  ASSERT_TRUE(dialog.LimitStrength->isEnabled());
  dialog.LimitStrength->setChecked(true);
  EXPECT_EQ(dialog.Strength->suffix(), QStringLiteral(" Elo"));
  dialog.Strength->setValue(dialog.Strength->minimum());
  dialog.MoveTime->setValue(2.5);

  const ExternalEngine choice = dialog.Choice();
  EXPECT_EQ(choice.Program, ZARQUEL_ENGINE_PROGRAM);
  EXPECT_EQ(QString::fromStdString(choice.Name), dialog.ProgramName->text());
  EXPECT_EQ(choice.Strength, dialog.Strength->minimum());
  EXPECT_EQ(choice.MoveTime, 2500);

  dialog.BuiltIn->setChecked(true);
  EXPECT_EQ(dialog.Choice().Program, "");
}

// Only the program the player picks is run: opening the dialog on the built-in engine asks
// none of the programs found, and picking "Programa UCI" greets the one shown.
TEST(EngineDialog, GreetsNoProgramBeforeThePlayerPicksOne) {
  TEngineDialog dialog(ExternalEngine{});
  ASSERT_GT(dialog.Programs->count(), 0) << "zarquel-engine lies beside the tests";
  EXPECT_FALSE(dialog.Probing());
  EXPECT_EQ(dialog.ProgramName->text(), QString());

  dialog.External->setChecked(true);
  EXPECT_TRUE(dialog.Probing());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.Probing(); }, kPatienceMs));
  EXPECT_TRUE(OkEnabled(dialog)) << dialog.ProgramName->text().toStdString();
  EXPECT_EQ(dialog.Choice().Program, dialog.Programs->currentText().toStdString());
}

struct UnusableCase {
  const char* name;
  const char* answerToUci;  // the whole script; nullptr: a file that cannot be run
  const char* said;
};

const UnusableCase kUnusableCases[] = {
    {"NotAProgram", nullptr, "não pôde ser executado"},
    {"NotUci", "#!/bin/sh\necho 'Ola'\n", "não respondeu como um motor UCI"},
};

class UnusableProgram : public ::testing::TestWithParam<UnusableCase> {};

TEST_P(UnusableProgram, CannotBeAcceptedAndTheDialogSaysWhy) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString program = folder.filePath(QStringLiteral("programa"));
  QFile file(program);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  if (GetParam().answerToUci != nullptr) {
    file.write(GetParam().answerToUci);
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  file.close();

  TEngineDialog dialog(ExternalEngine{});
  dialog.ChooseProgram(program);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.Probing(); }, kPatienceMs));
  EXPECT_FALSE(OkEnabled(dialog));
  EXPECT_TRUE(dialog.ProgramName->text().contains(QString::fromUtf8(GetParam().said)))
      << dialog.ProgramName->text().toStdString();
  EXPECT_FALSE(dialog.LimitStrength->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(EngineDialog, UnusableProgram, ::testing::ValuesIn(kUnusableCases), RowName());

TEST_F(AppTest, EveryItemOfTheOptionsMenuHasALetterOfItsOwn) {
  std::set<QKeySequence> letters;
  for (const QAction* item : Window->Opes1->actions()) {
    if (item->isSeparator()) continue;
    const QKeySequence letter = QKeySequence::mnemonic(item->text());
    ASSERT_FALSE(letter.isEmpty()) << item->text().toStdString();
    EXPECT_TRUE(letters.insert(letter).second) << item->text().toStdString();
  }
  EXPECT_TRUE(Window->Opes1->actions().contains(Window->MotordeXadrez1));
}

/// Whether the "Nível" menu, opened, offers its levels: all of them, or none.
::testing::AssertionResult LevelsOffered(TfrmPrin& window) {
  window.Nvel1->popup(window.mapToGlobal(QPoint(0, 0)));
  int offered = 0;
  for (const QAction* level : window.LevelItems()) offered += level->isEnabled() ? 1 : 0;
  window.Nvel1->hide();
  if (offered == 0) return ::testing::AssertionFailure() << "no level offered";
  if (offered == 6) return ::testing::AssertionSuccess() << "every level offered";
  return ::testing::AssertionFailure() << offered << " levels offered";
}

// While the program plays, the levels govern only the built-in engine standing by, and are out
// of use; once the program has failed, they are the computer's own again.
TEST_F(AppTest, AProgramThatFailsIsNamedInAnErrorBoxAndTheBuiltInEngineAnswers) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  EXPECT_TRUE(LevelsOffered(*Window));
  Board->SetChosenEngine({ScriptProgram(folder, "exit 3").toStdString(), "", -1, 100});
  EXPECT_FALSE(LevelsOffered(*Window));
  Drag(Square::E2, Square::E4);
  ASSERT_TRUE(QTest::qWaitFor([&] { return MoveList().size() == 2; }, kPatienceMs));

  ASSERT_EQ(Errors.Shown.size(), 1);
  EXPECT_TRUE(Errors.Shown[0].contains(QStringLiteral("\"Falso\" terminou inesperadamente")))
      << Errors.Shown[0].toStdString();
  EXPECT_EQ(Board->ChosenEngine().Program, "");
  EXPECT_TRUE(Board->WhiteToMove());
  EXPECT_TRUE(LevelsOffered(*Window));
}

TEST_F(AppTest, AGameAgainstAProgramIsSavedUnderItsName) {
  Board->SetChosenEngine({ZARQUEL_ENGINE_PROGRAM, "Zarquel 1.0", -1, 100});
  Window->CopiarPartida1->trigger();
  const QString game = QApplication::clipboard()->text();
  EXPECT_TRUE(game.contains(QStringLiteral("[White \"Humano\"]"))) << game.toStdString();
  EXPECT_TRUE(game.contains(QStringLiteral("[Black \"Zarquel 1.0\"]"))) << game.toStdString();
}

}  // namespace
