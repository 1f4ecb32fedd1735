#pragma once
// "Editar Posição": a board on which the player sets up any position (from a book, a puzzle, a
// game remembered) with the pieces of the palette, the mouse or the keyboard, then the side to
// move, the castling rights, the en passant square and the move number. The position is judged
// by the chess core when the player is done: a position that cannot arise in play is refused
// with the reason, and the editor stays open with it as it was.
//
// The board is the program's own board control in the main board's look, without a thinking
// thread; the editor takes its mouse and keys (PositionEditorInput.cpp). It opens with the main
// board's squares where the screen has room for them and follows the window's size, its pieces
// drawn for its squares as the main board's are.

#include <QDialog>
#include <QPoint>
#include <array>

#include "EditedPosition.h"

class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLabel;
class QMouseEvent;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TChessBrd;
class TBoardRoom;
class TErrorBox;
class TPiecePalette;

class TPositionEditor : public QDialog {
  Q_OBJECT

 public:
  /// Starts from `current`, the position the window shows ("Posição Atual" returns to it), on a
  /// board that looks like `look`. A refused position is told through `errors`.
  TPositionEditor(const rules::Setup& current, const TChessBrd& look, TErrorBox& errors,
                  QWidget* parent = nullptr);
  ~TPositionEditor() override;

  /// The position as set up; once the editor is accepted, one that can arise in play.
  const rules::Setup& Setup() const { return position_.Setup(); }

  /// The letters typed for a king, queen, rook, bishop, knight and pawn, in the language of
  /// the menus: upper case places a white piece, lower case a black one.
  static QString PieceLetters();

  /// Opens at the size FitScreen finds, unless a size was given.
  void setVisible(bool visible) override;

  TChessBrd* Board;
  TPiecePalette* Palette;
  QLabel* KeysHint;
  QRadioButton* WhiteToMove;
  QRadioButton* BlackToMove;
  std::array<QCheckBox*, 4> Castling;  // in the order of CanStillCastle
  QComboBox* EnPassant;                // "nenhuma", then the squares offered
  QSpinBox* MoveNumber;
  QPushButton* ClearBoard;
  QPushButton* InitialPosition;
  QPushButton* CurrentPosition;
  QPushButton* PlayFromHere;
  QPushButton* CopyFen;
  QPushButton* Cancel;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  /// The board and the palette stand in boardRoom, the settings beside them.
  QLayout* CreateControls(QWidget* boardRoom);
  /// The size with the main board's squares, or with smaller ones where the screen has no room
  /// for them: the whole window, its frame too, stays on the screen.
  void FitScreen();
  void ConnectControls();
  /// Shows the position on the board and in the controls.
  void ShowPosition();
  void Place(Square square, char letter);
  /// The core's judgement; a refusal is shown with its reason. True when it can arise in play.
  bool Acceptable();
  void CopyPosition();

  // Input (PositionEditorInput.cpp)
  bool BoardKey(const QKeyEvent& event);
  void Press(QWidget* source, const QMouseEvent& event);
  void Carry(QWidget* source, const QMouseEvent& event);
  void Release(const QMouseEvent& event);
  /// The board's square under a point of the screen; None off the board.
  Square SquareUnder(QPointF global) const;

  TBoardRoom* room_;  // the board and the palette
  TEditedPosition position_;
  const rules::Setup current_;
  TErrorBox& errors_;

  /// A press of the left button on the board or the palette, until its release.
  struct PressState {
    QWidget* Source = nullptr;   // nullptr: no press
    char Piece = ' ';            // what it pressed on
    Square From = Square::None;  // on the board; None on the palette
    QPointF At;                  // on the screen
    bool Lifted = false;         // the piece is being carried
  } press_;
};
