/*
 * Builds the position editor's window and keeps it in step with one edited position. A change made
 * in a control goes into position_, and ShowPosition then rewrites the board and the controls from
 * it with their signals blocked, so the widgets only mirror that state. The room holding the board
 * and the palette scales both to the space the layout gives it, while FitScreen picks the square
 * size to open with. Playing from the position and copying it both pass through Acceptable first.
 */
#include "PositionEditor.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>
#include <functional>

#include "BoardAccessible.h"
#include "ChessBrd.h"
#include "ErrorBox.h"
#include "MessageText.h"
#include "PiecePalette.h"

namespace {

constexpr int kHighestMoveNumber = 9999;
// Taken off the screen's available area: 1366 by 728 leaves 1334 by 664 for the dialog's own size.
constexpr QSize kWindowFrame(32, 64);  // the title bar and frame the desktop adds, and a margin

struct CastlingItem {
  CanStillCastle Right;
  const char* Caption;
};
// An index into this table is also the index into Castling, when the boxes are made, connected and
// shown. The captions are only marked for translation here; tr() translates them when the boxes
// are made.
constexpr std::array<CastlingItem, 4> kCastlingItems{{
    {CanStillCastle::WhiteKingSide, QT_TRANSLATE_NOOP("TPositionEditor", "Brancas O-O")},
    {CanStillCastle::WhiteQueenSide, QT_TRANSLATE_NOOP("TPositionEditor", "Brancas O-O-O")},
    {CanStillCastle::BlackKingSide, QT_TRANSLATE_NOOP("TPositionEditor", "Pretas O-O")},
    {CanStillCastle::BlackQueenSide, QT_TRANSLATE_NOOP("TPositionEditor", "Pretas O-O-O")},
}};

/// The editing board looks like the board it edits for: squares, border, pieces and orientation.
/// Its size is the room's (TBoardRoom).
void CopyLook(const TChessBrd& from, TChessBrd& to) {
  to.SetSizeOfBorder(from.SizeOfBorder());
  to.SetSizeOfSquare(from.SizeOfSquare());
  to.SetBorderColor(from.BorderColor());
  to.SetBorderBitmap(&from.BorderBitmap());
  to.SetSquareColorDark(from.SquareColorDark());
  to.SetSquareColorLight(from.SquareColorLight());
  to.SetSquareDark(&from.SquareDark());
  to.SetSquareLight(&from.SquareLight());
  to.SetCoordFont(from.CoordFont());
  to.SetDisplayCoords(from.DisplayCoords());
  to.SetBoardLines(from.BoardLines());
  to.SetLineStyle(from.LineStyle());
  to.SetWhiteOnTop(from.WhiteOnTop());
  to.SetStandardSize(from.StandardSize());
  to.SetCustomPieceSet(from.CustomPieceSet().Empty() ? nullptr : &from.CustomPieceSet());
  to.SetNativeSquare(from.NativeSquare());
}

}  // namespace

/// The board and the palette beside it, as large as the room the dialog gives them: the
/// board's border, coordinates and lines keep the proportions the main board has to its
/// squares, and the palette's cells are its squares.
class TBoardRoom final : public QWidget {
 public:
  // The floor for the size hints. resizeEvent goes below it, down to 1, when the room is smaller
  // still.
  static constexpr int kSmallestSquare = 20;

  TBoardRoom(TChessBrd& board, TPiecePalette& palette, const TChessBrd& look, QWidget* parent)
      : QWidget(parent),
        board_(board),
        palette_(palette),
        square_(std::max(1, look.SizeOfSquare())),
        border_(look.SizeOfBorder()),
        coordHeight_(look.CoordFont().Height()),
        lineWidth_(look.LineStyle().Width),
        preferred_(square_) {
    // Both were made as children of the dialog; as children of the room their geometry is in its
    // coordinates.
    board.setParent(this);
    palette.setParent(this);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  }

  int PreferredSquare() const { return preferred_; }
  // Changes the size hint alone; the board's squares follow when the layout resizes the room.
  void SetPreferredSquare(int square) {
    preferred_ = std::max(kSmallestSquare, square);
    updateGeometry();
  }
  QSize sizeHint() const override { return Extent(preferred_); }
  QSize minimumSizeHint() const override { return Extent(kSmallestSquare); }

 protected:
  void resizeEvent(QResizeEvent* /*event*/) override {
    // Eight squares must fit the height, which gives the first guess; it then counts down until
    // board, gap and palette fit both ways. For a main board with 40-pixel squares and a 24-pixel
    // border, a room of 500 by 368 starts at 46 and stops at 40, where the board's side is 368 and
    // the whole is 464 wide.
    int square = std::max(1, height() / 8);
    while (square > 1 && !QRect(QPoint(), size()).contains(QRect(QPoint(), Extent(square)))) --square;
    Fit(square);
  }

 private:
  /// A length of the main board's, on squares of another size.
  int Scaled(int length, int square) const { return (length * square + square_ / 2) / square_; }
  // Scaled rounds to the nearest pixel: a border of 24 on 40-pixel squares becomes 15 on 25-pixel
  // ones, for a side of 230.
  int BoardSide(int square) const { return 8 * square + 2 * Scaled(border_, square); }
  // The palette can be the taller of the two: without a border, 10-pixel squares make a board of
  // 80 but six cells of 14, which is 84.
  QSize Extent(int square) const {
    const QSize palette = TPiecePalette::SizeFor(square);
    return {BoardSide(square) + kPaletteGap + palette.width(), std::max(BoardSide(square), palette.height())};
  }

  void Fit(int square) {
    const int border = Scaled(border_, square);
    const int side = BoardSide(square);
    const int left = (width() - Extent(square).width()) / 2;
    // Placed first: the board derives its square from its size when it paints.
    board_.SetBounds(left, 0, side, side);
    // From here on values that are already right are left alone, so a resize that keeps the square
    // size resets none of them.
    if (board_.SizeOfBorder() != border) board_.SetSizeOfBorder(border);
    if (board_.SizeOfSquare() != square) board_.SetSizeOfSquare(square);
    TFont coords = board_.CoordFont();
    // Font heights may be negative, so the amount is scaled and the sign put back: -9 on 40-pixel
    // squares becomes -5 on 20-pixel ones. The minimum of 1 keeps small squares from rounding it
    // to 0.
    const int coordHeight = std::max(1, Scaled(std::abs(coordHeight_), square));
    coords.SetHeight(coordHeight_ < 0 ? -coordHeight : coordHeight);
    if (coords.Height() != board_.CoordFont().Height()) board_.SetCoordFont(coords);
    TPen lines = board_.LineStyle();
    lines.Width = std::max(1, Scaled(lineWidth_, square));
    if (lines.Width != board_.LineStyle().Width) board_.SetLineStyle(lines);
    board_.Paint();  // the palette shows the pieces drawn for the new square
    const int cell = TPiecePalette::CellSizeFor(square);
    // Lines the king's picture area up with the board's top row: with a border of 24 the palette
    // starts at 22, and its two-pixel frame brings the first picture area to 24. A border thinner
    // than the frame would give a negative top, hence the 0.
    palette_.setGeometry(QRect(QPoint(left + side + kPaletteGap, std::max(0, border - (cell - square) / 2)),
                               TPiecePalette::SizeFor(square)));
    // Needed even where the geometry stays the same, since setGeometry then repaints nothing.
    palette_.update();
  }

  static constexpr int kPaletteGap = 8;
  TChessBrd& board_;
  TPiecePalette& palette_;
  // The main board's proportions.
  const int square_;
  const int border_;
  const int coordHeight_;
  const int lineWidth_;
  int preferred_;  // the square of the size hint
};

// position_ is the copy being edited; current_ stays as given, for the button that returns to it.
TPositionEditor::TPositionEditor(const rules::Setup& current, const TChessBrd& look, TErrorBox& errors,
                                 QWidget* parent)
    : QDialog(parent), position_(current), current_(current), errors_(errors) {
  setWindowTitle(tr("Editar Posição"));
  setAccessibleName(tr("Editar Posição"));
  Board = new TChessBrd(this, true);  // no thinking thread: nothing is played here
  Board->SetName(QStringLiteral("EditBoard"));
  Board->setAccessibleName(tr("Tabuleiro"));
  CopyLook(look, *Board);
  Palette = new TPiecePalette(*Board, this);
  room_ = new TBoardRoom(*Board, *Palette, look, this);
  QStringList letters;
  for (const QChar letter : PieceLetters()) letters << letter;
  //: How the editor's board is used from the keyboard; %1 are the piece letters.
  KeysHint = new QLabel(tr("As setas movem o cursor; %1 põem rei, dama, torre, bispo, cavalo ou peão "
                           "(maiúscula: peça branca, minúscula: preta); Delete esvazia a casa, como o "
                           "botão direito do mouse.")
                            .arg(letters.join(QLatin1Char(' '))),
                        this);
  KeysHint->setWordWrap(true);
  setAccessibleDescription(KeysHint->text());
  // CreateControls makes the widgets that ConnectControls and ShowPosition reach through their
  // pointers, so the three calls keep this order.
  setLayout(CreateControls(room_));
  ConnectControls();
  // The dialog gets the events of both widgets before they do, and eventFilter decides which ones
  // go no further.
  for (QWidget* input : {static_cast<QWidget*>(Board), static_cast<QWidget*>(Palette)})
    input->installEventFilter(this);
  ShowPosition();
  Board->setFocus();
}

void TPositionEditor::setVisible(bool visible) {
  // Qt sets WA_Resized on an explicit resize, and the one in FitScreen counts too: the fitting is
  // done at the first show and a size the user chose later is kept.
  if (visible && !testAttribute(Qt::WA_Resized)) FitScreen();
  QDialog::setVisible(visible);
}

void TPositionEditor::FitScreen() {
  const QScreen* screen =
      parentWidget() != nullptr ? parentWidget()->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  // Style and font must be settled before the size hints are measured.
  ensurePolished();
  const QSize available = screen->availableGeometry().size() - kWindowFrame;
  // Gives up a pixel of square per round until the window fits. It ends at the smallest square
  // even if the window is still too large, so the loop is finite: from 40 it takes at most 21
  // rounds.
  for (;;) {
    // Hidden, the layouts learn of no change of the room's size: each is told.
    for (QLayout* part : findChildren<QLayout*>()) part->invalidate();
    QSize size = sizeHint();
    // The keys hint wraps, so the height needed depends on the width.
    size.setHeight(std::max(size.height(), layout()->totalHeightForWidth(size.width())));
    if ((size.width() <= available.width() && size.height() <= available.height()) ||
        room_->PreferredSquare() <= TBoardRoom::kSmallestSquare) {
      resize(size);
      return;
    }
    room_->SetPreferredSquare(room_->PreferredSquare() - 1);
  }
}

TPositionEditor::~TPositionEditor() = default;

// A translation must keep upper case and order: PieceOfLetter looks up the typed letter's upper
// case here and takes its index as the kind of piece, so T, at index 2, is the rook.
QString TPositionEditor::PieceLetters() {
  //: The letters typed on the position editor's board for a king, queen, rook, bishop, knight
  //: and pawn, in this order, six different letters.
  return tr("RDTBCP");
}

QLayout* TPositionEditor::CreateControls(QWidget* boardRoom) {
  WhiteToMove = new QRadioButton(tr("&Brancas"), this);
  BlackToMove = new QRadioButton(tr("&Pretas"), this);
  auto* side = new QGroupBox(tr("Vez de jogar"), this);
  auto* sideRow = new QHBoxLayout(side);
  sideRow->addWidget(WhiteToMove);
  sideRow->addWidget(BlackToMove);

  auto* castling = new QGroupBox(tr("Roque"), this);
  auto* castlingGrid = new QGridLayout(castling);
  for (std::size_t i = 0; i < kCastlingItems.size(); ++i) {
    Castling[i] = new QCheckBox(tr(kCastlingItems[i].Caption), this);
    // White's rights fill the first row and Black's the second: item 2, Black's king side, lands
    // in row 1, column 0.
    castlingGrid->addWidget(Castling[i], static_cast<int>(i / 2), static_cast<int>(i % 2));
  }

  EnPassant = new QComboBox(this);
  MoveNumber = new QSpinBox(this);
  MoveNumber->setRange(1, kHighestMoveNumber);
  auto* form = new QFormLayout;
  form->addRow(tr("&En passant:"), EnPassant);
  form->addRow(tr("&Lance número:"), MoveNumber);

  ClearBoard = new QPushButton(tr("Li&mpar"), this);
  InitialPosition = new QPushButton(tr("Posição &Inicial"), this);
  CurrentPosition = new QPushButton(tr("Posição A&tual"), this);
  auto* setups = new QHBoxLayout;
  for (QPushButton* button : {ClearBoard, InitialPosition, CurrentPosition}) setups->addWidget(button);

  PlayFromHere = new QPushButton(tr("&Jogar Daqui"), this);
  // Enter presses this button, except on the board, where BoardKey takes the key, and on another
  // focused button, which presses itself.
  PlayFromHere->setDefault(true);
  CopyFen = new QPushButton(tr("Copiar Posição (&FEN)"), this);
  Cancel = new QPushButton(tr("Cancelar"), this);
  auto* endings = new QHBoxLayout;
  endings->addStretch();
  for (QPushButton* button : {PlayFromHere, CopyFen, Cancel}) endings->addWidget(button);

  auto* settings = new QVBoxLayout;
  settings->addWidget(side);
  settings->addWidget(castling);
  settings->addLayout(form);
  settings->addLayout(setups);
  settings->addStretch();
  auto* boardColumn = new QVBoxLayout;
  // The stretch here and on the column gives the board the space a larger window adds.
  boardColumn->addWidget(boardRoom, 1);
  boardColumn->addWidget(KeysHint);
  auto* top = new QHBoxLayout;
  top->addLayout(boardColumn, 1);
  top->addLayout(settings);
  auto* whole = new QVBoxLayout;
  whole->addLayout(top);
  whole->addLayout(endings);
  return whole;
}

void TPositionEditor::ConnectControls() {
  // One connection serves both buttons: they exclude each other within the group box, so choosing
  // Black toggles this one off and white arrives as false.
  connect(WhiteToMove, &QRadioButton::toggled, this, [this](bool white) {
    position_.SetWhiteToMove(white);
    ShowPosition();
  });
  for (std::size_t i = 0; i < Castling.size(); ++i)
    connect(Castling[i], &QCheckBox::toggled, this, [this, i](bool allowed) {
      position_.SetCastling(kCastlingItems[i].Right, allowed);
      ShowPosition();
    });
  // activated comes from the user's choice and not from code. The square is read from the item's
  // data because the row of a square changes with the squares offered.
  connect(EnPassant, &QComboBox::activated, this, [this] {
    position_.SetEnPassant(SquareFromNumber(EnPassant->currentData().toInt()));
    ShowPosition();
  });
  // No other control depends on the number, so nothing is shown anew.
  connect(MoveNumber, &QSpinBox::valueChanged, this, [this](int number) { position_.SetMoveNumber(number); });
  const std::pair<QPushButton*, std::function<void()>> setups[] = {
      {ClearBoard, [this] { position_.Clear(); }},
      {InitialPosition, [this] { position_ = TEditedPosition(rules::Setup{}); }},
      {CurrentPosition, [this] { position_ = TEditedPosition(current_); }},
  };
  // setUp is captured by value, as the table ends with this method and the clicks come later.
  for (const auto& [button, setUp] : setups)
    connect(button, &QPushButton::clicked, this, [this, setUp] {
      setUp();
      ShowPosition();
    });
  connect(PlayFromHere, &QPushButton::clicked, this, [this] {
    if (Acceptable()) accept();
  });
  connect(CopyFen, &QPushButton::clicked, this, &TPositionEditor::CopyPosition);
  connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TPositionEditor::ShowPosition() {
  const rules::Position& position = position_.Position();
  Board->SetPosition(position_.Text());
  const Square cursor = Board->CursorSquare();
  Board->setAccessibleDescription(boardtext::SquareDescription(cursor, position_.PieceAt(cursor)));

  // The blockers last to the end of the method. Without them setChecked would emit toggled, whose
  // handler writes to position_ and calls ShowPosition again while the controls are half updated.
  const QSignalBlocker quietWhite(WhiteToMove);
  const QSignalBlocker quietBlack(BlackToMove);
  (position.WhiteToMove ? WhiteToMove : BlackToMove)->setChecked(true);
  const CastleSet offered = position_.OfferedCastling();
  for (std::size_t i = 0; i < Castling.size(); ++i) {
    const QSignalBlocker quiet(Castling[i]);
    // Whether a box can be used comes from the rights offered, its tick from the position itself.
    Castling[i]->setEnabled(offered.Contains(kCastlingItems[i].Right));
    Castling[i]->setChecked(position.Castling.Contains(kCastlingItems[i].Right));
  }
  const QSignalBlocker quietSquares(EnPassant);
  // Filled anew each time, since any change on the board can change the squares offered.
  EnPassant->clear();
  EnPassant->addItem(tr("nenhuma"), SquareNumber(Square::None));
  for (const Square square : position_.OfferedEnPassant())
    EnPassant->addItem(boardtext::SquareName(square), SquareNumber(square));
  EnPassant->setCurrentIndex(EnPassant->findData(SquareNumber(position.EnPassant)));
  // One entry is just "nenhuma", which leaves nothing to choose.
  EnPassant->setEnabled(EnPassant->count() > 1);
  const QSignalBlocker quietNumber(MoveNumber);
  MoveNumber->setValue(position_.Setup().FullMoveNumber);
}

// Edits of single squares by mouse and keyboard come through here, so the controls follow at once,
// such as the castling rights offered.
void TPositionEditor::Place(Square square, char letter) {
  position_.Place(square, letter);
  ShowPosition();
}

bool TPositionEditor::Acceptable() {
  // An empty message means that the core found no objection.
  const Message reason = fen::ImpossibilityOf(position_.Position());
  if (reason.Empty()) return true;
  errors_.ShowError(tr("Posição inválida: %1").arg(ShownText(reason)));
  return false;
}

// A refused position leaves the clipboard as it was; the player sees the reason instead.
void TPositionEditor::CopyPosition() {
  if (Acceptable()) QApplication::clipboard()->setText(QString::fromStdString(fen::Write(Setup())));
}
