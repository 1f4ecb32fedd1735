#pragma once
// The real main window on Qt's offscreen platform, with recording fakes for its services and
// clocks that only move when a test moves them.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QListWidget>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <memory>
#include <string>

#include "ChessBrd.h"
#include "ErrorBox.h"
#include "FileDialogs.h"
#include "MediaPlayer.h"
#include "Panel.h"
#include "Prin.h"
#include "Printing.h"
#include "RowName.h"
#include "WavePlayer.h"

class TRecordingWavePlayer final : public TWavePlayer {
 public:
  void Play(const QString& fileName) override { Played << fileName; }
  QStringList Played;
};

class TRecordingErrorBox final : public TErrorBox {
 public:
  void ShowError(const QString& text) override { Shown << text; }
  QStringList Shown;
};

/// Answers as the user would: chooses Answer, or cancels while Answer is empty.
class TScriptedFileDialog final : public TFileDialog {
 public:
  bool Execute() override {
    Presets << FileName;
    if (Answer.isEmpty()) return false;
    FileName = Answer;
    return true;
  }
  QString Answer;
  QStringList Presets;  // the name preset at each run
};

class TRecordingPrinter final : public TPrinter {
 public:
  QString PrintDocument(const QString& title, const QTextDocument& document) override {
    Titles << title;
    Documents << document.toPlainText();
    return Failure;
  }
  QString PrintWidget(QWidget& widget) override {
    Widgets << &widget;
    return Failure;
  }
  void Setup(QWidget* /*parent*/) override { ++Setups; }
  QStringList Titles;     // of each printed document
  QStringList Documents;  // their text
  QList<QWidget*> Widgets;
  int Setups = 0;
  QString Failure;  // what every print returns
};

/// Records the requests; a test delivers the reports (Report) as the player would.
class TRecordingMediaPlayer final : public TMediaPlayer {
 public:
  QString Open() override { return Record(QStringLiteral("Open ") + FileName); }
  QString Play() override { return Record(Notify ? QStringLiteral("Play, notify") : QStringLiteral("Play")); }
  QString Stop() override { return Record(QStringLiteral("Stop")); }
  void Report(TMPNotifyValue value) {
    if (OnNotify) OnNotify(value);
  }
  QStringList Calls;
  QString Failure;  // what every request returns

 private:
  QString Record(const QString& call) {
    Calls << call;
    return Failure;
  }
};

inline const QDateTime kGameStart(QDate(2026, 3, 14), QTime(9, 30, 0));

class AppTest : public ::testing::Test {
 protected:
  void SetUp() override { BuildWindow(); }

  /// Builds the window (again, after the last one is gone) with the services as they are set.
  void BuildWindow() {
    Window.reset();
    Window = std::make_unique<TfrmPrin>(TPrinServices{.Sound = &Sounds,
                                                      .Errors = &Errors,
                                                      .Now = [this] { return Now; },
                                                      .Ticks = [this] { return Ticks; },
                                                      .OpenDialog1 = &OpenDialog,
                                                      .SaveDialog1 = &SaveDialog,
                                                      .Printer = PrinterService,
                                                      .MediaPlayer1 = Music,
                                                      .Settings = SettingsStore,
                                                      .LibraryPath = LibraryPath});
    Window->show();
    QApplication::setActiveWindow(Window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
    Board = Window->ChessBrd1;
  }

  /// Black is handed to a human: no search runs, every move comes from the test.
  void TwoPlayers() { Window->Humano2->trigger(); }

  /// Sets up a position by its 64 piece letters (rank 8 first) and the side to move.
  void SetUpPosition(const char* position, bool whiteToMove) {
    Board->SetPosition(position);
    Board->SetWhiteToMove(whiteToMove);
  }

  /// Presses on a square's centre, moves the pointer well past the drag threshold and
  /// releases on the other square's centre.
  void Drag(Square from, Square to) {
    const QPoint start = Centre(from);
    const QPoint end = Centre(to);
    QTest::mousePress(Board, Qt::LeftButton, {}, start);
    QTest::mouseMove(Board, start + QPoint(8, 8));
    QTest::mouseMove(Board, end);
    QTest::mouseRelease(Board, Qt::LeftButton, {}, end);
  }

  QPoint Centre(Square square) const {
    int x = 0;
    int y = 0;
    Board->SquareOrigin(square, x, y);
    return {x + Board->SizeOfSquare() / 2, y + Board->SizeOfSquare() / 2};
  }

  QStringList MoveList() const {
    QStringList lines;
    for (int i = 0; i < Window->ListBox1->count(); ++i) lines << Window->ListBox1->item(i)->text();
    return lines;
  }

  QString Status() const { return Window->Panel1->Caption(); }

  /// A line of the move list as a screen reader sees it.
  QAccessibleInterface* AccessibleMoveLine(int row) const {
    // Qt renews the lines' accessible objects after a change of the list only while an
    // assistive technology is connected, and none is on the offscreen platform: take a
    // fresh view of the list, as a connected one would have.
    QAccessible::deleteAccessibleInterface(
        QAccessible::uniqueId(QAccessible::queryAccessibleInterface(Window->ListBox1)));
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(Window->ListBox1);
    return list == nullptr ? nullptr : list->child(row);
  }

  QDateTime Now = kGameStart;
  std::chrono::steady_clock::time_point Ticks{};  // the chess clocks' time
  TRecordingWavePlayer Sounds;
  TRecordingErrorBox Errors;
  TScriptedFileDialog OpenDialog;
  TScriptedFileDialog SaveDialog;
  TRecordingPrinter Printer;
  TPrinter* PrinterService = &Printer;  // a test may hand the window another printer
  TRecordingMediaPlayer RecordingMusic;
  TMediaPlayer* Music = &RecordingMusic;  // a test may hand the window another player
  QSettings* SettingsStore = nullptr;     // none: nothing is kept between windows
  QString LibraryPath{};                  // none: no game is kept in a library
  std::unique_ptr<TfrmPrin> Window;
  TChessBrd* Board = nullptr;
};

/// The window with a settings store of its own in a temporary folder, kept from one window
/// to the next as between runs.
class KeptSettingsTest : public AppTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Folder.isValid());
    Store = std::make_unique<QSettings>(Folder.filePath(QStringLiteral("zarquel.ini")), QSettings::IniFormat);
    SettingsStore = Store.get();
    AppTest::SetUp();
  }
  void TearDown() override { Window.reset(); }  // it writes to the store, which goes first

  QTemporaryDir Folder;
  std::unique_ptr<QSettings> Store;
};

// Positions as 64 piece letters, rank 8 first, file a first.
inline constexpr const char* kAfterE4 =
    "rnbqkbnr"
    "pppppppp"
    "        "
    "        "
    "    P   "
    "        "
    "PPPP PPP"
    "RNBQKBNR";
inline constexpr const char* kAfterE4E5 =
    "rnbqkbnr"
    "pppp ppp"
    "        "
    "    p   "
    "    P   "
    "        "
    "PPPP PPP"
    "RNBQKBNR";
