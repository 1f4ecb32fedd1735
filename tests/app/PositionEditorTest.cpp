// The position editor: setting up a position with the mouse and the keyboard, the castling
// rights and en passant squares it offers, the core's refusals, and playing from the position.
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTimer>

#include "AppTestSupport.h"
#include "Fen.h"
#include "PiecePalette.h"
#include "PositionEditor.h"
#include "Translations.h"

namespace {

constexpr int kWaitMs = 30000;  // the computer's reply at the lowest level comes long before

class PositionEditorTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    Open(rules::Setup{});  // the initial position
  }

  void Open(const rules::Setup& current) {
    Editor = std::make_unique<TPositionEditor>(current, *Board, Errors);
    Editor->show();
    QApplication::setActiveWindow(Editor.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(Editor.get()));
  }

  /// Sets the editor to a position read from FEN, as "Posição Atual" would.
  void Start(const char* text) {
    const fen::ReadResult read = fen::Read(text);
    ASSERT_TRUE(read.Ok) << text;
    Editor.reset();
    Open(read.Setup);
  }

  std::string Fen() const { return fen::Write(Editor->Setup()); }

  QPoint SquareCentre(Square square) const {
    int x = 0;
    int y = 0;
    Editor->Board->SquareOrigin(square, x, y);
    const int half = Editor->Board->SizeOfSquare() / 2;
    return {x + half, y + half};
  }

  QPoint CellCentre(char piece) const {
    const int half = Editor->Palette->CellSize() / 2;
    return Editor->Palette->CellOrigin(piece) + QPoint(half, half);
  }

  /// Presses on `from` in `source`, carries well past the drag threshold and releases over
  /// `to` in `target`; every event goes to the pressed widget, as the mouse's grab sends them.
  static void DragBetween(QWidget* source, QPoint from, QWidget* target, QPoint to) {
    const QPoint end = source->mapFromGlobal(target->mapToGlobal(to));
    QTest::mousePress(source, Qt::LeftButton, {}, from);
    QTest::mouseMove(source, from + QPoint(10, 10));
    QTest::mouseMove(source, end);
    QTest::mouseRelease(source, Qt::LeftButton, {}, end);
  }

  void Keys(std::initializer_list<int> keys) const {
    for (const int key : keys) QTest::keyClick(Editor->Board, static_cast<Qt::Key>(key));
  }
  void Type(char letter) const { QTest::keyClick(Editor->Board, letter); }

  /// Alt and a button's access letter; the button answers once it has shown itself pressed.
  void PressAccessKey(QPushButton* button, Qt::Key letter) const {
    QSignalSpy clicked(button, &QPushButton::clicked);
    QTest::keyClick(Editor.get(), letter, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return clicked.count() == 1; }));
  }

  std::unique_ptr<TPositionEditor> Editor;
};

TEST_F(PositionEditorTest, RefusesAnEmptyBoardWithTheReasonAndStaysOpen) {
  Editor->ClearBoard->click();
  Editor->PlayFromHere->click();

  EXPECT_EQ(Errors.Shown,
            QStringList{QStringLiteral("Posição inválida: cada lado precisa de exatamente um rei")});
  EXPECT_TRUE(Editor->isVisible());
  EXPECT_EQ(Editor->result(), QDialog::Rejected);
  EXPECT_EQ(Fen(), "8/8/8/8/8/8/8/8 w - - 0 1");
  EXPECT_EQ(Editor->Board->Position(), std::string(64, ' '));
}

TEST_F(PositionEditorTest, RefusesTheSideNotToMoveInCheckAndKeepsThePosition) {
  Start("k3r3/8/8/8/8/8/8/4K3 w - - 0 1");
  Editor->BlackToMove->click();
  const std::string before = Fen();
  Editor->PlayFromHere->click();
  Editor->CopyFen->click();

  const QString reason = QStringLiteral("Posição inválida: o rei do lado que não tem a vez está em xeque");
  EXPECT_EQ(Errors.Shown, QStringList({reason, reason}));
  EXPECT_TRUE(Editor->isVisible());
  EXPECT_EQ(Fen(), before);

  Editor->WhiteToMove->click();  // white to move: white's king may stand in check
  Editor->PlayFromHere->click();
  EXPECT_EQ(Errors.Shown.size(), 2);
  EXPECT_EQ(Editor->result(), QDialog::Accepted);
}

TEST_F(PositionEditorTest, APositionPlacedByKeyboardAloneGivesItsFen) {
  PressAccessKey(Editor->ClearBoard, Qt::Key_M);  // "Li&mpar"
  Keys({Qt::Key_Down});                           // the cursor starts on e2
  Type('R');                                      // rei branco on e1
  Keys({Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left});
  Type('T');  // torre branca on a1
  Keys({Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Right});
  Type('p');  // peão preto on b7
  Keys({Qt::Key_Up, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right});
  Type('r');  // rei preto on e8
  Keys({Qt::Key_Right});
  Type('d');               // dama preta on f8 ...
  Keys({Qt::Key_Delete});  // ... taken off again
  Type('x');               // no piece's letter
  EXPECT_EQ(Editor->Board->accessibleDescription(), QStringLiteral("f8, vazio"));

  PressAccessKey(Editor->CopyFen, Qt::Key_F);  // "Copiar Posição (&FEN)"
  EXPECT_EQ(Errors.Shown, QStringList());
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("4k3/1p6/8/8/8/8/8/R3K3 w - - 0 1"));
  EXPECT_TRUE(Editor->isVisible());
}

// The letters of the pieces' names in the language of the menus: in Portuguese "R" is the
// king (rei), in English the rook.
struct LetterRow {
  const char* name;
  const char* language;  // the desktop's
  const char* letters;   // typed for a king, queen, rook, bishop, knight and pawn
};

void PrintTo(const LetterRow& row, std::ostream* out) { *out << row.name; }

class TypedLetters : public PositionEditorTest, public ::testing::WithParamInterface<LetterRow> {
 protected:
  void SetUp() override {
    translations_ = std::make_unique<TTranslations>(QStringList{QString::fromLatin1(GetParam().language)});
    PositionEditorTest::SetUp();
  }
  void TearDown() override {
    Editor.reset();
    Window.reset();
    translations_.reset();
  }

 private:
  std::unique_ptr<TTranslations> translations_;
};

TEST_P(TypedLetters, PlaceThePieceOfTheMenusLanguageInTheColourOfTheirCase) {
  const std::string letters = GetParam().letters;
  const std::string pieces = "KQRBNP";
  for (std::size_t i = 0; i < letters.size(); ++i)
    for (const bool white : {true, false}) {
      Type(white ? letters[i] : rules::LowerLetter(letters[i]));
      EXPECT_EQ(Editor->Setup().Position.Board[SquareNumber(Square::E2)],
                white ? pieces[i] : rules::LowerLetter(pieces[i]))
          << letters[i] << (white ? " white" : " black");
    }
  EXPECT_TRUE(Editor->KeysHint->text().contains(
      QString::fromLatin1(GetParam().letters).split(QString(), Qt::SkipEmptyParts).join(' ')));
}

INSTANTIATE_TEST_SUITE_P(Languages, TypedLetters,
                         ::testing::Values(LetterRow{"Portuguese", "pt-BR", "RDTBCP"},
                                           LetterRow{"English", "en-US", "KQRBNP"}),
                         RowName());

TEST_F(PositionEditorTest, TheMouseDragsPlacesAndTakesOffPieces) {
  TChessBrd* board = Editor->Board;
  Editor->ClearBoard->click();
  DragBetween(Editor->Palette, CellCentre('K'), board, SquareCentre(Square::G1));
  DragBetween(Editor->Palette, CellCentre('k'), board, SquareCentre(Square::C6));
  DragBetween(Editor->Palette, CellCentre('q'), board, SquareCentre(Square::D4));
  DragBetween(Editor->Palette, CellCentre('n'), Editor.get(), QPoint(2, 2));  // dropped beside the board
  EXPECT_EQ(Fen(), "8/8/2k5/8/3q4/8/8/6K1 w - - 0 1");

  DragBetween(board, SquareCentre(Square::D4), board, SquareCentre(Square::D2));  // moved
  DragBetween(board, SquareCentre(Square::C6), Editor->Palette, QPoint(1, 1));    // off the board
  EXPECT_EQ(Fen(), "8/8/8/8/8/8/3q4/6K1 w - - 0 1");

  // A chosen piece goes on every square clicked; a right click empties one.
  QTest::mouseClick(Editor->Palette, Qt::LeftButton, {}, CellCentre('p'));
  EXPECT_EQ(Editor->Palette->Chosen(), 'p');
  for (const Square square : {Square::A7, Square::B7})
    QTest::mouseClick(board, Qt::LeftButton, {}, SquareCentre(square));
  QTest::mouseClick(board, Qt::RightButton, {}, SquareCentre(Square::D2));
  EXPECT_EQ(Fen(), "8/pp6/8/8/8/8/8/6K1 w - - 0 1");
  QTest::mouseClick(Editor->Palette, Qt::LeftButton, {}, CellCentre('p'));
  EXPECT_EQ(Editor->Palette->Chosen(), ' ');  // let go: clicks place nothing now
  QTest::mouseClick(board, Qt::LeftButton, {}, SquareCentre(Square::H8));
  EXPECT_EQ(Fen(), "8/pp6/8/8/8/8/8/6K1 w - - 0 1");
}

TEST_F(PositionEditorTest, OffersACastlingRightOnlyWhileItsKingAndRookStandAtHome) {
  const auto offered = [this] {
    std::string shown;
    for (const QCheckBox* box : Editor->Castling)
      shown += box->isEnabled() ? (box->isChecked() ? 'X' : 'o') : '-';
    return shown;
  };
  EXPECT_EQ(offered(), "XXXX");  // the initial position
  QTest::mouseClick(Editor->Board, Qt::RightButton, {}, SquareCentre(Square::H8));
  EXPECT_EQ(offered(), "XX-X");
  QTest::mouseClick(Editor->Board, Qt::RightButton, {}, SquareCentre(Square::E1));
  EXPECT_EQ(offered(), "---X");
  EXPECT_EQ(Fen(), "rnbqkbn1/pppppppp/8/8/8/8/PPPPPPPP/RNBQ1BNR w q - 0 1");

  // A king back home offers its rights again, but does not take them by itself.
  Editor->Palette->SetChosen('K');
  QTest::mouseClick(Editor->Board, Qt::LeftButton, {}, SquareCentre(Square::E1));
  EXPECT_EQ(offered(), "oo-X");
  Editor->Castling[0]->click();
  EXPECT_EQ(offered(), "Xo-X");
  EXPECT_EQ(Fen(), "rnbqkbn1/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w Kq - 0 1");
}

TEST_F(PositionEditorTest, OffersAnEnPassantSquareOnlyWhereACaptureIsPossible) {
  const auto squares = [this] {
    QStringList shown;
    for (int i = 1; i < Editor->EnPassant->count(); ++i) shown << Editor->EnPassant->itemText(i);
    return shown;
  };
  // Black's d- and f-pawns stand where a double step leaves them, beside white's e-pawn; the
  // h-pawn has nothing beside it.
  Start("4k3/8/8/3pPp1p/8/8/8/4K3 w - - 0 1");
  EXPECT_EQ(squares(), QStringList({"d6", "f6"}));
  Editor->EnPassant->setCurrentIndex(2);
  emit Editor->EnPassant->activated(2);
  EXPECT_EQ(Fen(), "4k3/8/8/3pPp1p/8/8/8/4K3 w - f6 0 1");

  Editor->BlackToMove->click();  // white did not just double-step
  EXPECT_EQ(squares(), QStringList());
  EXPECT_FALSE(Editor->EnPassant->isEnabled());
  EXPECT_EQ(Fen(), "4k3/8/8/3pPp1p/8/8/8/4K3 b - - 0 1");

  // A pawn that may not take, its king behind it on the rank, is no capture.
  Start("8/8/8/K2pP2r/8/8/8/4k3 w - d6 0 1");
  EXPECT_EQ(squares(), QStringList());
  EXPECT_EQ(Fen(), "8/8/8/K2pP2r/8/8/8/4k3 w - - 0 1");
}

TEST_F(PositionEditorTest, TheButtonsSetUpTheEmptyInitialAndCurrentPositions) {
  Start("r3k2r/8/8/8/8/8/8/R3K2R b Kq - 3 41");
  Editor->ClearBoard->click();
  EXPECT_EQ(Fen(), "8/8/8/8/8/8/8/8 b - - 3 41");
  Editor->InitialPosition->click();
  EXPECT_EQ(Fen(), "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
  Editor->MoveNumber->setValue(12);
  Editor->CurrentPosition->click();
  EXPECT_EQ(Fen(), "r3k2r/8/8/8/8/8/8/R3K2R b Kq - 3 41");
  EXPECT_EQ(Editor->MoveNumber->value(), 41);
}

// ---- The size of the board and its pieces -------------------------------------------------------

/// The share of its height that a piece covers in `square`: from the first to the last of the
/// rows where `covered` finds it.
double Share(const QRect& square, const std::function<bool(int x, int y)>& covered) {
  int top = square.height();
  int bottom = -1;
  for (int row = 0; row < square.height(); ++row)
    for (int column = 0; column < square.width(); ++column)
      if (covered(square.left() + column, square.top() + row)) {
        top = std::min(top, row);
        bottom = std::max(bottom, row);
      }
  return bottom < top ? 0 : static_cast<double>(bottom - top + 1) / square.height();
}

/// The share of e1 the king standing there covers: where e1 differs from e1 without it.
double KingShare(TChessBrd& board) {
  const std::string position = board.Position();
  board.Paint();
  const QImage with = board.Image().copy();
  std::string without = position;
  without[static_cast<std::size_t>(SquareNumber(Square::E1) - 1)] = ' ';
  board.SetPosition(without);
  board.Paint();
  const QImage empty = board.Image().copy();
  board.SetPosition(position);
  int x = 0;
  int y = 0;
  board.SquareOrigin(Square::E1, x, y);
  return Share(QRect(x, y, board.SizeOfSquare(), board.SizeOfSquare()),
               [&](int px, int py) { return with.pixel(px, py) != empty.pixel(px, py); });
}

/// The share of its square the white king covers on the editor's palette.
double PaletteKingShare(const TPositionEditor& editor) {
  const QImage image = editor.Palette->grab().toImage();
  const int square = editor.Board->SizeOfSquare();
  const int frame = (editor.Palette->CellSize() - square) / 2;
  const QRgb base = editor.Palette->palette().base().color().rgb();
  return Share(QRect(editor.Palette->CellOrigin('K') + QPoint(frame, frame), QSize(square, square)),
               [&](int x, int y) { return image.pixel(x, y) != base; });
}

// ---- From the main window ----------------------------------------------------------------------

class EditorWindowTest : public AppTest {
 protected:
  /// Runs `edit` on the editor once "Editar Posição..." has opened it.
  void Edit(std::function<void(TPositionEditor&)> edit) {
    QTimer::singleShot(0, [edit] {
      auto* editor = qobject_cast<TPositionEditor*>(QApplication::activeModalWidget());
      ASSERT_NE(editor, nullptr);
      edit(*editor);
    });
    Window->EditarPosicao1->trigger();
  }
};

TEST_F(EditorWindowTest, CancellingLeavesTheGameUntouched) {
  TwoPlayers();
  Drag(Square::E2, Square::E4);
  Edit([](TPositionEditor& editor) {
    EXPECT_EQ(editor.windowTitle(), QStringLiteral("Editar Posição"));
    EXPECT_EQ(editor.accessibleName(), QStringLiteral("Editar Posição"));
    EXPECT_EQ(fen::Write(editor.Setup()), "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1");
    editor.ClearBoard->click();
    editor.Cancel->click();
  });
  EXPECT_EQ(Board->Position(), kAfterE4);
  EXPECT_EQ(MoveList(), QStringList{"1. E2-E4"});
}

TEST_F(EditorWindowTest, PlayingFromHereStartsAGameAtItsMoveNumber) {
  TwoPlayers();
  Edit([](TPositionEditor& editor) {
    editor.ClearBoard->click();
    for (const auto& [piece, square] : {std::pair{'K', Square::E1}, {'k', Square::E8}, {'Q', Square::D1}}) {
      editor.Palette->SetChosen(piece);
      int x = 0;
      int y = 0;
      editor.Board->SquareOrigin(square, x, y);
      QTest::mouseClick(editor.Board, Qt::LeftButton, {}, QPoint(x + 5, y + 5));
    }
    editor.MoveNumber->setValue(30);
    editor.PlayFromHere->click();
  });
  EXPECT_EQ(Errors.Shown, QStringList());
  EXPECT_EQ(Window->windowTitle(), QStringLiteral("Zarquel - Posição editada"));
  EXPECT_EQ(Status(), QStringLiteral("Posição editada"));
  EXPECT_EQ(Board->Position(), std::string(4, ' ') + "k" + std::string(54, ' ') + "QK" + std::string(3, ' '));
  Window->CopiarPosicao1->trigger();
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("4k3/8/8/8/8/8/8/3QK3 w - - 0 30"));
}

TEST_F(EditorWindowTest, TheComputerMovesAtOnceWhenItIsItsTurn) {
  Edit([](TPositionEditor& editor) {  // the computer plays black
    editor.BlackToMove->click();
    editor.PlayFromHere->click();
  });
  EXPECT_TRUE(QTest::qWaitFor([this] { return Board->WhiteToMove(); }, kWaitMs));
  ASSERT_EQ(MoveList().size(), 2);
  EXPECT_EQ(MoveList().front(), QStringLiteral("1. -----"));
}

// The main window as it opens, then stretched far beyond the screen, its board with it: the editor
// opens on the screen, with the main board's squares while they fit, and its pieces fill its
// squares and its palette's cells as the main board's fill its squares, also once resized.
TEST_F(EditorWindowTest, OpensOnTheScreenWithItsPiecesFillingTheSquaresAsOnTheMainBoard) {
  for (const bool stretched : {false, true}) {
    if (stretched) {
      Window->resize(1800, 1400);
      QApplication::processEvents();
    }
    const int mainSquare = Board->SizeOfSquare();
    const double mainShare = KingShare(*Board);
    Edit([&](TPositionEditor& editor) {
      const QRect screen = editor.screen()->availableGeometry();
      const QSize frame = editor.frameGeometry().size();
      EXPECT_TRUE(frame.width() <= screen.width() && frame.height() <= screen.height()) << stretched;
      for (const QPushButton* button : editor.findChildren<QPushButton*>())
        EXPECT_TRUE(screen.contains(QRect(button->mapToGlobal(QPoint()), button->size())))
            << button->text().toStdString();
      if (!stretched) {
        EXPECT_EQ(editor.Board->SizeOfSquare(), mainSquare);
      }
      for (const int grown : {0, -60, 120}) {
        const int before = editor.Board->SizeOfSquare();
        editor.resize(editor.size() + QSize(grown, grown));
        QApplication::processEvents();
        if (grown != 0) {
          EXPECT_EQ(editor.Board->SizeOfSquare() > before, grown > 0) << grown;
        }
        EXPECT_TRUE(
            editor.rect().contains(QRect(editor.Palette->mapTo(&editor, QPoint()), editor.Palette->size())));
        EXPECT_NEAR(KingShare(*editor.Board), mainShare, 0.05) << stretched << ' ' << grown;
        EXPECT_NEAR(PaletteKingShare(editor), mainShare, 0.05) << stretched << ' ' << grown;
      }
      editor.Cancel->click();
    });
  }
}

}  // namespace
