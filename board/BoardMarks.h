#pragma once
// What a square may show between its background and its piece: the tints of the last move,
// of a king in check, of the selected piece and of a hinted one, the marks of the squares a selected or
// carried piece may go to, the keyboard cursor, and the cells of the promotion chooser. Each
// is a picture of one square's size, made once for a square size and pixel ratio and then
// only copied, so drawing them keeps a one-square redraw cheap.

#include <QImage>
#include <array>
#include <cstdint>

#include "FlagSet.h"

/// The marks of a square, drawn over its background in this order.
enum class SquareMark : std::uint8_t { LastMove, Check, Selected, Target, Cursor, Hint };
using MarkSet = FlagSet<SquareMark, 6>;

class TMarkPictures {
 public:
  enum class Kind : std::uint8_t {
    LastMove,
    Check,
    Selected,
    TargetEmpty,
    TargetCapture,
    Cursor,
    ChooserCell,
    Hint
  };

  /// The picture of a kind for squares of `size` logical pixels at pixel ratio `ratio`.
  const QImage& Picture(Kind kind, int size, qreal ratio);
  /// The picture a mark draws; a target is a dot on an empty square, a ring around a piece.
  const QImage& Picture(SquareMark mark, bool occupied, int size, qreal ratio);

 private:
  void Build(int size, qreal ratio);

  int size_ = -1;
  qreal ratio_ = 0;
  std::array<QImage, 8> pictures_;
};
