#pragma once
// The evaluation bar beside the board: white's share of it grows from white's side of the
// board, black's from the other; its description is the score in words of figures.

#include <QWidget>

class TEvalBar final : public QWidget {
  Q_OBJECT

 public:
  explicit TEvalBar(QWidget* parent);

  /// White's share, 0 to 1 (clamped), with the score it stands for.
  void SetShare(double whiteShare, const QString& score);
  double WhiteShare() const { return share_; }
  /// White's part at the top, as the board shows white on top.
  void SetWhiteOnTop(bool whiteOnTop);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  double share_ = 0.5;
  bool whiteOnTop_ = false;
};
