// The Qt file dialogs: what the user is offered, and the name the window gets back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include "FileDialogs.h"
#include "RowName.h"

namespace {

const QString kFilter = QStringLiteral("Arquivo Righ Text (*.rtf)|*.rtf|Todos Arquivos (*.*)|*.*");

/// Answers every window Execute brings up, in turn, as the user would: each file dialog with
/// the next of the names typed (relative to the folder it shows, or absolute) and confirmed,
/// cancelled once none is left; each message box read and closed.
class Answerer {
 public:
  explicit Answerer(QStringList names) : names_(std::move(names)) { Next(); }
  QStringList Messages;
  int Dialogs = 0;  // file dialogs shown

 private:
  void Next() {
    QTimer::singleShot(10, &context_, [this] { Answer(); });
  }
  void Answer() {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      Messages << box->text();
      Next();
      box->accept();
    } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
      ++Dialogs;
      Next();
      auto* nameField = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      if (names_.isEmpty() || nameField == nullptr) {
        EXPECT_NE(nameField, nullptr) << "the dialog's name field";
        dialog->reject();
      } else {
        nameField->setText(names_.takeFirst());
        static_cast<QDialog*>(dialog)->accept();  // the file dialog's own check of the name
      }
    }  // nothing up: Execute has returned
  }

  QStringList names_;
  QObject context_;  // no answer outlives the test
};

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
  Answerer user({Dir.filePath(QStringLiteral("partida"))});
  ASSERT_TRUE(Dialog.Execute());
  EXPECT_EQ(Dialog.FileName, Dir.filePath(QStringLiteral("partida.rtf")));
}

TEST_F(FileDialogTest, ComesBackToTheFolderOfTheLastFileChosen) {
  ASSERT_TRUE(QDir(Dir.path()).mkdir(QStringLiteral("jogos")));
  const QString folder = Dir.filePath(QStringLiteral("jogos"));
  Answerer user({folder + QStringLiteral("/partida.rtf")});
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
  Answerer user({});
  EXPECT_FALSE(Dialog.Execute());
  EXPECT_EQ(Dialog.FileName, preset);
}

// ---- A name the save dialog refuses ---------------------------------------------------------

struct RefusedName {
  const char* name;
  const char* typed;  // in the test's folder, which holds the file "jogo.rtf"
};

void PrintTo(const RefusedName& row, std::ostream* out) { *out << row.name; }

class SaveDialogRefuses : public FileDialogTest, public ::testing::WithParamInterface<RefusedName> {};

TEST_P(SaveDialogRefuses, ANameOutsideAnExistingFolderAndAsksAgain) {
  QFile existing(Dir.filePath(QStringLiteral("jogo.rtf")));
  ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
  existing.close();
  Dialog.FileName = Dir.filePath(QStringLiteral("antigo.rtf"));  // the dialog shows the test's folder
  const QString refused = QString::fromLatin1(GetParam().typed);
  Answerer user({refused, QStringLiteral("partida")});
  ASSERT_TRUE(Dialog.Execute()) << user.Dialogs
                                << " dialogs, messages: " << user.Messages.join(' ').toStdString();
  EXPECT_EQ(Dialog.FileName, Dir.filePath(QStringLiteral("partida.rtf")));
  EXPECT_EQ(user.Dialogs, 2) << "asked again after the refusal";
  ASSERT_EQ(user.Messages.size(), 1);
  const QString folder = QFileInfo(Dir.filePath(refused)).absolutePath();
  EXPECT_TRUE(user.Messages[0].contains(QStringLiteral("\"%1\"").arg(folder)))
      << user.Messages[0].toStdString();
  EXPECT_FALSE(QFileInfo(folder).isDir()) << "no folder made";
}

const RefusedName kRefusedNames[] = {
    {"MissingFolder", "falta/partida.rtf"},
    {"FolderIsAFile", "jogo.rtf/partida.rtf"},
    {"MissingFolderTwoDeep", "falta/mais/partida"},
};
INSTANTIATE_TEST_SUITE_P(Files, SaveDialogRefuses, ::testing::ValuesIn(kRefusedNames), RowName());

TEST_F(FileDialogTest, ARefusedNameThenCancelKeepsThePresetName) {
  const QString preset = Dir.filePath(QStringLiteral("antigo.rtf"));
  Dialog.FileName = preset;
  Answerer user({QStringLiteral("falta/partida.rtf")});
  EXPECT_FALSE(Dialog.Execute());
  EXPECT_EQ(Dialog.FileName, preset);
  EXPECT_EQ(user.Messages.size(), 1);
}

}  // namespace
