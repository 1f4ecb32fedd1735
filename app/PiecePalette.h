#pragma once
// The twelve pieces beside the position editor's board, in the board's piece set and on cells
// the size of its squares: white in the left column, black in the right, king on top. A click
// chooses a piece to put on the squares clicked next (a second click on it lets it go); a piece
// may also be dragged to a square. The editor reads the presses through PieceAt and sets the
// choice.

#include <QWidget>

class TChessBrd;

class TPiecePalette : public QWidget {
  Q_OBJECT

 public:
  /// The pictures are the board's, read when painting: the board must outlive the palette.
  explicit TPiecePalette(const TChessBrd& board, QWidget* parent = nullptr);

  /// The order of the cells, white then black.
  static constexpr const char* kPieces = "KQRBNPkqrbnp";

  /// The piece letter of the cell under a point, or a blank between and beside the cells.
  char PieceAt(QPoint point) const;
  /// The top-left corner of a piece's cell.
  QPoint CellOrigin(char piece) const;
  /// The chosen piece letter; a blank while none is chosen.
  char Chosen() const { return chosen_; }
  void SetChosen(char piece);

  /// The side of a cell: the board's square and a frame for the chosen piece around it.
  int CellSize() const;
  static int CellSizeFor(int square);
  /// The palette beside a board of squares of that size.
  static QSize SizeFor(int square);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const TChessBrd& board_;
  char chosen_ = ' ';
};
