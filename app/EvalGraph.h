#pragma once
// The evaluation of a whole game as a graph: white's expected score at each position, from the
// start on the left to the last position on the right, white's share below the curve. The
// level line is the even game (evaluation zero); the move numbers stand under the graph, each
// below the position after white's move; the moves the review marked "?!", "?" and "??" are
// dots in their colours on the curve. The position on the board is a line across the graph; a
// click, or the arrow keys, choose a position.

#include <QColor>
#include <QWidget>
#include <optional>
#include <vector>

#include "ReviewMarks.h"

class TEvalGraph final : public QWidget {
  Q_OBJECT

 public:
  explicit TEvalGraph(QWidget* parent = nullptr);

  /// White's expected score (0 to 1) of each position, none where not yet known.
  void SetScores(std::vector<std::optional<double>> scores);
  /// The mark of each move, by the position it leads to (the start has none); missing marks
  /// are none.
  void SetMarks(std::vector<review::Mark> marks);
  /// The number of the game's first move and whether white plays it (the move numbers).
  void SetFirstMove(int number, bool white);
  /// The position shown on the board (index into the scores), -1 for none.
  void SetCurrent(int index);
  int Current() const { return current_; }
  /// The position under x, in pixels from the left edge.
  int IndexAt(int x) const;
  /// The x of a position's point.
  double XOf(int index) const;
  /// Where the curve is drawn: the move numbers stand below it.
  QRectF PlotArea() const;
  /// The colour of a mark's dots; the level line's for none.
  static QColor MarkColor(review::Mark mark);
  /// The moves numbered under the graph, as many as have room: each number with the index of
  /// the position after white's move.
  struct Numbered {
    int Index;
    int Number;
    bool operator==(const Numbered&) const = default;
  };
  std::vector<Numbered> NumberedMoves() const;

  QSize sizeHint() const override;

 signals:
  /// The user chose the position at that index.
  void PositionChosen(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  double YOf(double score) const;
  /// The width a move number takes, with room between numbers.
  int NumberWidth() const;
  void DrawMoveNumbers(QPainter& painter) const;
  void DrawMarks(QPainter& painter) const;
  void Choose(int index);

  std::vector<std::optional<double>> scores_;
  std::vector<review::Mark> marks_;
  int firstMove_ = 1;
  bool whiteFirst_ = true;
  int current_ = -1;
};
