// The window's game files and print commands: Save, Save As and Open with the dialogs
// answered by the test, the files on disk, and the print jobs the printer receives.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include "AppTestSupport.h"
#include "NamedPipe.h"
#include "PdfText.h"
#include "SpeedButton.h"
#include "TimeStamps.h"

namespace {

// Drives a real game window with key presses, menu actions and dragged pieces, then checks what
// reaches the board, the caption, the status line, the disk and the printer. A test sets the
// dialogs' Answer first, triggers the command, and afterwards reads what the dialogs, Errors and
// Printer recorded. FilesWindowTest gives each test its own temporary folder, and the
// parameterized classes derived from it run one scenario over a table of paths or file contents.
// PrintedWindow swaps the recording printer for one that writes a PDF, which is then read back.
QByteArray Contents(const QString& path) {
  QFile file(path);
  // A file that cannot be opened gives the same empty array as an empty one, so a comparison with
  // non-empty text also fails when the file was never written.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Pads an expected position to the board's 64 squares: one piece letter needs Blanks(63) after it.
std::string Blanks(std::size_t count) { return std::string(count, ' '); }

class FilesWindowTest : public AppTest {
 protected:
  void SetUp() override {
    // A fatal failure here leaves SetUp before the base class is set up, and GoogleTest then skips
    // the test body.
    ASSERT_TRUE(Dir.isValid());
    AppTest::SetUp();
  }
  QString Path(const char* name) const { return Dir.filePath(QString::fromLatin1(name)); }

  /// Opens the file at path through the menu, the dialog answering with it.
  void OpenFile(const QString& path) {
    // The answer has to be in place before the key press, because the dialog is answered while
    // keyClick is still running.
    OpenDialog.Answer = path;
    QTest::keyClick(Window.get(), Qt::Key_F3);
  }

  // Constructed before the constructor body of a derived fixture runs, so PrintedWindow can
  // already build a path in it. The folder and its files are removed with the fixture.
  QTemporaryDir Dir;
};

// The file holds 64 squares and nothing else, so the side to move, castling rights, en passant
// square and move list cannot come back from it. The test pins the values they take after opening.
TEST_F(FilesWindowTest, SaveThenOpenRestoresThePiecesWithWhiteToMoveAndAnEmptyList) {
  TwoPlayers();
  Drag(Square::E2, Square::E4);
  Drag(Square::E7, Square::E5);
  Drag(Square::G1, Square::F3);
  // Three half-moves leave Black to move. Without that, finding White to move after opening would
  // prove nothing.
  ASSERT_FALSE(Board->WhiteToMove());
  const std::string saved = Board->Position();

  SaveDialog.Answer = Path("partida.rtf");
  QTest::keyClick(Window.get(), Qt::Key_F5);
  EXPECT_EQ(Contents(Path("partida.rtf")), QByteArray::fromStdString(saved)) << "exactly 64 bytes";
  EXPECT_EQ(Window->FileName(), Path("partida.rtf"));
  EXPECT_EQ(Window->windowTitle(), QStringLiteral("Zarquel - ") + Path("partida.rtf"));
  EXPECT_EQ(Status(), "Salvando o Jogo!");

  // A new game and a different first move take the board away from the saved position, so the
  // match below can only come from the file.
  Window->NovoJogo1->trigger();
  Drag(Square::D2, Square::D4);
  // Five minutes later than the start, so the stamp checked at the end differs from the one the
  // window began with.
  Now = kGameStart.addSecs(300);
  OpenFile(Path("partida.rtf"));

  EXPECT_EQ(Board->Position(), saved);
  EXPECT_TRUE(Board->WhiteToMove());
  // Full castling rights and no en passant square are what a position without history gets.
  EXPECT_EQ(Board->CastlingAllowed(), CastleSet::All());
  EXPECT_EQ(Board->EnPassant(), Square::None);
  EXPECT_TRUE(MoveList().isEmpty());
  EXPECT_FALSE(Board->Thinking()) << "the computer waits for the think command or a move";
  EXPECT_EQ(Window->FileName(), Path("partida.rtf"));
  EXPECT_EQ(Window->windowTitle(), QStringLiteral("Zarquel - ") + Path("partida.rtf"));
  EXPECT_EQ(Status(), "Abrindo Jogo existente!");
  EXPECT_EQ(Window->Edit1->text(), timestamps::StampText(Now)) << "the game's time runs from the opening";
}

TEST_F(FilesWindowTest, SaveAsksForANameOnceAndThenWritesWithoutAsking) {
  SaveDialog.Answer = Path("primeira.rtf");
  QTest::keyClick(Window.get(), Qt::Key_F4);
  // One entry, and an empty one: the dialog came up once and had no current name to offer.
  ASSERT_EQ(SaveDialog.Presets, QStringList{QString()});
  EXPECT_EQ(Contents(Path("primeira.rtf")), QByteArray(kInitialPosition));

  TwoPlayers();
  Drag(Square::E2, Square::E4);
  QTest::keyClick(Window.get(), Qt::Key_F4);
  // The count is still 1 after the second F4, so that save went straight to the known file. The
  // contents below show that it was written again.
  EXPECT_EQ(SaveDialog.Presets.size(), 1) << "no dialog once the game has a file";
  EXPECT_EQ(Contents(Path("primeira.rtf")), QByteArray(kAfterE4));

  SaveDialog.Answer = Path("segunda.rtf");
  QTest::keyClick(Window.get(), Qt::Key_F5);
  // The preset is the name held before this dialog was answered; the answer becomes the window's
  // name only afterwards.
  EXPECT_EQ(SaveDialog.Presets.back(), Path("primeira.rtf")) << "Save As offers the current name";
  EXPECT_EQ(Window->FileName(), Path("segunda.rtf"));
  EXPECT_EQ(Contents(Path("segunda.rtf")), QByteArray(kAfterE4));
}

// No Answer is set here, which the dialogs take as a cancel. The state is captured first and
// compared after all three commands.
TEST_F(FilesWindowTest, CancelledDialogsChangeNothing) {
  TwoPlayers();
  Drag(Square::E2, Square::E4);
  const QString title = Window->windowTitle();
  const QString status = Status();
  const QString clock = Window->Edit1->text();
  // Moves the time on by a minute, so that a cancelled command that restarted the game's time
  // would show in Edit1.
  Now = kGameStart.addSecs(60);

  QTest::keyClick(Window.get(), Qt::Key_F4);  // no name yet: the save dialog, cancelled
  QTest::keyClick(Window.get(), Qt::Key_F5);
  QTest::keyClick(Window.get(), Qt::Key_F3);

  // F4 and F5 each bring up the save dialog, F4 because the game has no name yet.
  EXPECT_EQ(SaveDialog.Presets.size(), 2);
  EXPECT_EQ(OpenDialog.Presets.size(), 1);
  EXPECT_TRUE(QDir(Dir.path()).isEmpty());
  EXPECT_EQ(Board->Position(), kAfterE4);
  EXPECT_EQ(MoveList().size(), 1);
  EXPECT_TRUE(Window->FileName().isEmpty());
  EXPECT_EQ(Window->windowTitle(), title);
  EXPECT_EQ(Status(), status);
  EXPECT_EQ(Window->Edit1->text(), clock);
  EXPECT_TRUE(Errors.Shown.isEmpty());
}

TEST_F(FilesWindowTest, AFileThatCannotBeWrittenShowsTheErrorAndKeepsTheOldCaption) {
  // The folder falta does not exist, so the file cannot be created in it.
  SaveDialog.Answer = Path("falta/partida.rtf");
  QTest::keyClick(Window.get(), Qt::Key_F5);
  EXPECT_EQ(Errors.Shown.size(), 1);
  // The chosen name is kept although the write failed; only the caption waits for a write that
  // succeeds.
  EXPECT_EQ(Window->FileName(), Path("falta/partida.rtf"));
  EXPECT_EQ(Window->windowTitle(), "Zarquel - Novo Jogo");
  EXPECT_EQ(Status(), "Salvando o Jogo!");
}

// ---- What is not a game file ------------------------------------------------------------------

struct NotAFileRow {
  const char* name;
  const char* path;  // in the test's folder unless absolute
  bool pipe;         // made a named pipe there; otherwise a folder unless absolute
};

// GoogleTest finds this overload by the row's type and prints the name in place of the struct's
// raw bytes.
void PrintTo(const NotAFileRow& row, std::ostream* out) { *out << row.name; }

class ChosenNotAFile : public FilesWindowTest, public ::testing::WithParamInterface<NotAFileRow> {};

TEST_P(ChosenNotAFile, ShowsTheErrorWithoutWaitingAfterTheNewGameHasBegun) {
  const NotAFileRow& row = GetParam();
  // QDir::filePath returns an absolute path unchanged, so /dev/zero stays itself while pasta.rtf
  // lands in the temporary folder.
  const QString path = QDir(Dir.path()).filePath(QString::fromLatin1(row.path));
  if (row.pipe) {
    ASSERT_TRUE(MakeNamedPipe(path));
  } else if (!QDir::isAbsolutePath(QString::fromLatin1(row.path))) {
    // Reached for a relative path that is not a pipe. An absolute path names something that
    // already exists, so nothing is made for it.
    ASSERT_TRUE(QDir().mkdir(path));
  }
  TwoPlayers();
  Drag(Square::E2, Square::E4);
  // Opening a pipe that has no writer can block, and reading /dev/zero never meets an end, so the
  // open runs under a guard against waiting.
  WithoutWaitingOn(path, [&] { OpenFile(path); });
  EXPECT_EQ(Errors.Shown.size(), 1);
  // The move to e4 is gone: the new game starts before the file is read, and the failed read does
  // not bring the old game back. The name is already the chosen one, while the caption still says
  // Novo Jogo.
  EXPECT_EQ(Board->Position(), kInitialPosition);
  EXPECT_TRUE(MoveList().isEmpty());
  EXPECT_EQ(Window->FileName(), path);
  EXPECT_EQ(Window->windowTitle(), "Zarquel - Novo Jogo");
  EXPECT_NE(Status(), "Abrindo Jogo existente!");
}

const NotAFileRow kNotAFile[] = {
    {"Folder", "pasta.rtf", false},
    {"NamedPipe", "fila.rtf", true},
    {"Device", "/dev/zero", false},
};
INSTANTIATE_TEST_SUITE_P(Files, ChosenNotAFile, ::testing::ValuesIn(kNotAFile), RowName());

// ---- What the board makes of a file --------------------------------------------------------

struct OpenRow {
  const char* name;
  QByteArray bytes;
  qint64 size;  // the file is filled up with code 0 to this size (0: as it is)
  std::string position;
};

void PrintTo(const OpenRow& row, std::ostream* out) { *out << row.name; }

class OpenedFiles : public FilesWindowTest, public ::testing::WithParamInterface<OpenRow> {};

TEST_P(OpenedFiles, GiveThePositionTheBoardReadsFromTheirText) {
  const OpenRow& row = GetParam();
  {
    // The inner block closes the file, so all its bytes are on disk before the window opens it.
    QFile file(Path("jogo.rtf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(row.bytes);
    if (row.size > 0) {
      ASSERT_TRUE(file.resize(row.size));
    }
  }
  TwoPlayers();
  // Takes the board off the initial position, so the rows that expect it cannot pass on a board
  // left untouched.
  Drag(Square::E2, Square::E4);
  OpenFile(Path("jogo.rtf"));
  EXPECT_EQ(Board->Position(), row.position);
  EXPECT_TRUE(Board->WhiteToMove());
  EXPECT_EQ(Status(), "Abrindo Jogo existente!");
  EXPECT_TRUE(Errors.Shown.isEmpty());
}

// Expected positions have 64 squares, and a character that is no piece letter leaves its square
// blank. In "INIT\r\n" the N is the second character, giving one blank, N and 62 blanks. Two rows
// of eight with a line break between them fill 8 + 2 + 8 = 18 squares, leaving 46. Text after the
// 64th square, such as the "\r\nKQ", is ignored.
const OpenRow kOpenedFiles[] = {
    {"NewgameWord", "newgame", 0, kInitialPosition},
    {"InitInCapitals", "INIT", 0, kInitialPosition},
    // Followed by a line break the words are read square by square: only the knights count.
    {"NewgameAndLineBreak", "newgame\n", 0, "n" + Blanks(63)},
    {"InitAndLineBreak", "INIT\r\n", 0, " N" + Blanks(62)},
    // A line break takes two squares, as the file's text has CR LF.
    {"RowsOnTwoLines", "rnbqkbnr\npppppppp", 0, "rnbqkbnr  pppppppp" + Blanks(46)},
    {"LineBreakAfterThePosition", QByteArray(kAfterE4) + "\r\nKQ", 0, kAfterE4},
    {"Junk", "\x01\x02\xff\xfe<html>", 0, Blanks(64)},
    {"HundredMegabytes", kAfterE4E5, 100LL * 1024 * 1024, kAfterE4E5},
    {"Empty", "", 0, Blanks(64)},
};
INSTANTIATE_TEST_SUITE_P(Files, OpenedFiles, ::testing::ValuesIn(kOpenedFiles), RowName());

// ---- Printing -----------------------------------------------------------------------------

TEST_F(FilesWindowTest, BothPrintCommandsPrintTheMoveListUnderTheFileName) {
  TwoPlayers();
  Drag(Square::E2, Square::E4);
  Drag(Square::E7, Square::E5);
  QTest::keyClick(Window.get(), Qt::Key_P, Qt::ControlModifier);
  SaveDialog.Answer = Path("aberta.rtf");
  Window->SalvarComo1->trigger();
  // The second print command, given after Save As so that its title is the file name. The first
  // ran while the game had no file and has an empty title.
  QTest::mouseClick(Window->btoutro, Qt::LeftButton);

  ASSERT_EQ(Printer.Titles, QStringList({QString(), Path("aberta.rtf")}));
  EXPECT_EQ(Printer.Documents, QStringList({MoveList().join('\n'), MoveList().join('\n')}));
  // The printed text is also left in RichEdit1, centred, with one move-list line per row.
  EXPECT_EQ(Window->RichEdit1->toPlainText(), MoveList().join('\n'));
  EXPECT_EQ(Window->RichEdit1->alignment(), Qt::AlignHCenter);
}

TEST_F(FilesWindowTest, TheWindowPrintsItsClientAreaAndTheSetupGoesToThePrinter) {
  Window->ImprimirFormulrio1->trigger();
  // The central widget is what gets printed, so the frame and menu bar stay off the paper.
  ASSERT_EQ(Printer.Widgets, QList<QWidget*>{Window->centralWidget()});
  Window->ConfigurarImpresso1->trigger();
  EXPECT_EQ(Printer.Setups, 1);
}

TEST_F(FilesWindowTest, APrinterErrorIsShownAndTheGameGoesOn) {
  // Makes the printer report this message for each job, so the two commands below must show it
  // twice.
  Printer.Failure = QStringLiteral("sem impressora");
  TwoPlayers();
  Drag(Square::E2, Square::E4);
  Window->Imprimir2->trigger();
  Window->ImprimirFormulrio1->trigger();
  EXPECT_EQ(Errors.Shown, QStringList({Printer.Failure, Printer.Failure}));
  EXPECT_EQ(Board->Position(), kAfterE4);
  EXPECT_EQ(MoveList().size(), 1);
}

/// The window printing for real, into a PDF file.
class PrintedWindow : public FilesWindowTest {
 protected:
  // The constructor runs before SetUp, so the PDF printer is in place before the base fixture is
  // set up. The .pdf suffix makes Qt write a PDF file.
  PrintedWindow() {
    Pdf.Printer().setOutputFileName(Dir.filePath(QStringLiteral("impresso.pdf")));
    PrinterService = &Pdf;
  }
  TQtPrinter Pdf;
};

TEST_F(PrintedWindow, TheMoveListPrintsOnOnePageAndTheWindowAtItsScreenSize) {
  TwoPlayers();
  Drag(Square::E2, Square::E4);
  Drag(Square::E7, Square::E5);
  Window->Imprimir2->trigger();
  PdfContents printed = ReadPdf(Dir.filePath(QStringLiteral("impresso.pdf")));
  ASSERT_EQ(printed.Pages.size(), 1u);
  QStringList lines = MoveList();
  for (QString& line : lines) line = line.simplified();  // read back without the aligning blanks
  EXPECT_EQ(printed.Pages[0].Lines, lines);

  // Both jobs go to the same output file, so it must be read again. The earlier contents describe
  // only the move list.
  Window->ImprimirFormulrio1->trigger();
  printed = ReadPdf(Dir.filePath(QStringLiteral("impresso.pdf")));
  ASSERT_EQ(printed.Pages.size(), 1u);
  ASSERT_EQ(printed.Pages[0].Images.size(), 1u);
  // Converts pixels at 96 per inch to PDF points at 72 per inch: 633 pixels give 474.75 points,
  // and the height of 407 gives 305.25. Half a point is allowed for rounding.
  EXPECT_NEAR(printed.Pages[0].Images[0].width(), 633 * 72.0 / 96.0, 0.5);
  EXPECT_NEAR(printed.Pages[0].Images[0].height(), 407 * 72.0 / 96.0, 0.5);
  EXPECT_TRUE(Errors.Shown.isEmpty());
}

}  // namespace
