#pragma once
// The evaluation of a whole game as a graph: white's expected score at each position, from the
// start on the left to the last position on the right, white's share below the line. The
// position on the board is marked; a click, or the arrow keys, choose a position.

#include <QWidget>
#include <optional>
#include <vector>

class TEvalGraph final : public QWidget {
  Q_OBJECT

 public:
  explicit TEvalGraph(QWidget* parent = nullptr);

  /// White's expected score (0 to 1) of each position, none where not yet known.
  void SetScores(std::vector<std::optional<double>> scores);
  /// The position shown on the board (index into the scores), -1 for none.
  void SetCurrent(int index);
  /// The position under x, in pixels from the left edge.
  int IndexAt(int x) const;

 signals:
  /// The user chose the position at that index.
  void PositionChosen(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  double XOf(int index) const;
  void Choose(int index);

  std::vector<std::optional<double>> scores_;
  int current_ = -1;
};
