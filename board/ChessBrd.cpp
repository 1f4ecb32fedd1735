// Construction, destruction and the property writes of the board control.

#include "ChessBrd.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "ChessThread.h"
#include "DrawnPieces.h"
#include "OpeningVariety.h"

namespace {
constexpr int kDefaultPieceSize = 40;

// Assistive technology sees the board as a picture the user works on with the mouse.
QAccessibleInterface* BoardAccessible(const QString& /*className*/, QObject* object) {
  auto* board = dynamic_cast<TChessBrd*>(object);
  return board != nullptr ? new QAccessibleWidget(board, QAccessible::Canvas) : nullptr;
}
}  // namespace

TChessBrd::TChessBrd(QWidget* parent, bool designing)
    : TGraphicControl(parent),
      TChessGame(this),
      FDesigning(designing),
      FPieceImages(kDefaultPieceSize, kDefaultPieceSize) {
  [[maybe_unused]] static const bool factoryInstalled = (QAccessible::installFactory(BoardAccessible), true);
  // The owned image list, bitmaps, pen and font exist from here, all empty or default.
  FStandardSize = StandardSet::Size40;
  FResizeMinSize = 100;
  FResizeMaxSize = 1000;
  FAnimateMoves = true;
  FAnimationDelay = 0;
  LoadStandardSet();
  BuildPieceImages();

  FCoordFont.SetColor(clWhite);
  FCoordFont.SetName(QStringLiteral("Arial"));
  FCoordFont.SetSize(7);
  FCoordFont.SetPitch(TFontPitch::fpDefault);

  FSizeOfSquare = 40;
  FSizeOfBorder = 24;
  FBorderColor = clBlack;
  FSquareColorDark = clGray;
  FSquareColorLight = clSilver;
  BoardLeft = FSizeOfBorder;
  BoardTop = FSizeOfBorder;

  FComputerPlaysWhite = false;
  FComputerPlaysBlack = false;
  FSearchDepth = 1;
  FThinkingPriority = tpNormal;

  const int side = 8 * FSizeOfSquare + 2 * FSizeOfBorder;
  SetSizeQuietly(side, side);

  ResetGame();  // no thread yet, so its stop-thinking step does nothing
  openingVariety_ = std::make_unique<TOpeningVariety>();
  if (!FDesigning) CreateThread();
  setFocusPolicy(Qt::StrongFocus);  // keyboard play (ChessBrdKeyboard.cpp)
  DescribeCursor();
}

// The thread goes first, before anything it links to; the owned drawing objects follow
// with the members.
TChessBrd::~TChessBrd() { thread_.reset(); }

void TChessBrd::SetBoardLines(bool value) {
  FBoardLines = value;
  Paint();
}

void TChessBrd::SetBorderBitmap(const TBitmap* value) {
  FBorderBitmap.Assign(value);
  Paint();
}

void TChessBrd::SetBorderColor(TColor value) {
  FBorderColor = value;
  Paint();
}

void TChessBrd::SetCoordFont(const TFont& value) {
  FCoordFont = value;
  Paint();
}

void TChessBrd::SetDisplayCoords(CoordSet value) {
  FDisplayCoords = value;
  Paint();
}

void TChessBrd::SetLineStyle(const TPen& value) {
  FLineStyle = value;
  Paint();
}

void TChessBrd::SetSquareColorDark(TColor value) {
  FSquareColorDark = value;
  Paint();
}

void TChessBrd::SetSquareColorLight(TColor value) {
  FSquareColorLight = value;
  Paint();
}

void TChessBrd::SetSquareDark(const TBitmap* value) {
  FSquareDark.Assign(value);
  Paint();
}

void TChessBrd::SetSquareLight(const TBitmap* value) {
  FSquareLight.Assign(value);
  Paint();
}

void TChessBrd::SetWhiteOnTop(bool value) {
  FWhiteOnTop = value;
  Paint();
}
