// The Qt file dialogs: what the user is offered, and the name the window gets back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>

#include "FileDialogs.h"

namespace {

const QString kFilter = QStringLiteral("Arquivo Righ Text (*.rtf)|*.rtf|Todos Arquivos (*.*)|*.*");

/// Once the dialog is up, answers it: types `name` and confirms, or cancels when name is empty.
void AnswerDialog(const QString& name) {
  QTimer::singleShot(0, [name] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    if (name.isEmpty()) {
      dialog->reject();
    } else {
      dialog->selectFile(name);
      static_cast<QDialog*>(dialog)->accept();  // the file dialog's own check of the name
    }
  });
}

class FileDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Dir.isValid());
    Dialog.Filter = kFilter;
    Dialog.DefaultExt = QStringLiteral("rtf");
  }
  QTemporaryDir Dir;
  TQtFileDialog Dialog{TQtFileDialog::Kind::Save, nullptr};
};

TEST_F(FileDialogTest, OffersTheTwoEntriesByTheirNamesAndEveryFileUnderTheSecond) {
  QFileDialog shown;
  Dialog.Configure(shown);
  ASSERT_EQ(shown.nameFilters().size(), 2);
  EXPECT_TRUE(shown.nameFilters()[0].startsWith(QStringLiteral("Arquivo Righ Text (*.rtf) ")));
  EXPECT_TRUE(shown.nameFilters()[1].startsWith(QStringLiteral("Todos Arquivos (*.*) ")));
  EXPECT_TRUE(shown.testOption(QFileDialog::HideNameFilterDetails)) << "the names are shown as given";
  EXPECT_TRUE(shown.nameFilters()[1].endsWith(QStringLiteral("(*)"))) << "every name, with a dot or not";
  EXPECT_EQ(shown.defaultSuffix(), QStringLiteral("rtf"));
}

TEST_F(FileDialogTest, ANameTypedWithoutAnExtensionGetsTheDefaultOne) {
  Dialog.FileName = Dir.filePath(QStringLiteral("antigo.rtf"));
  AnswerDialog(Dir.filePath(QStringLiteral("partida")));
  ASSERT_TRUE(Dialog.Execute());
  EXPECT_EQ(Dialog.FileName, Dir.filePath(QStringLiteral("partida.rtf")));
}

TEST_F(FileDialogTest, ComesBackToTheFolderOfTheLastFileChosen) {
  ASSERT_TRUE(QDir(Dir.path()).mkdir(QStringLiteral("jogos")));
  const QString folder = Dir.filePath(QStringLiteral("jogos"));
  AnswerDialog(folder + QStringLiteral("/partida.rtf"));
  ASSERT_TRUE(Dialog.Execute());
  EXPECT_EQ(Dialog.InitialDir, folder);

  Dialog.FileName.clear();  // a new game has no name: the dialog opens where it was last used
  QFileDialog shown;
  Dialog.Configure(shown);
  EXPECT_EQ(shown.directory().absolutePath(), folder);
  Dialog.FileName = Dir.filePath(QStringLiteral("antigo.rtf"));  // a game's own name wins
  Dialog.Configure(shown);
  EXPECT_EQ(shown.directory().absolutePath(), Dir.path());
}

TEST_F(FileDialogTest, CancellingKeepsThePresetName) {
  const QString preset = Dir.filePath(QStringLiteral("antigo.rtf"));
  Dialog.FileName = preset;
  AnswerDialog(QString());
  EXPECT_FALSE(Dialog.Execute());
  EXPECT_EQ(Dialog.FileName, preset);
}

}  // namespace
