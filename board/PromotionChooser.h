#pragma once
// The promotion chooser: when a human's pawn reaches the last rank, the four pieces it may
// become stand on its file, the queen on the promotion square and the rook, bishop and knight
// on the next squares toward the mover's side. The move waits until one is picked.

#include <array>
#include <cstdint>

#include "Square.h"

struct TPromotionChooser {
  /// The promotion letters in the order of the cells.
  static constexpr std::array<char, 4> kPieces = {'q', 'r', 'b', 'n'};

  Square From = Square::None;
  Square To = Square::None;
  std::uint64_t Stamp = 0;  // the board's position stamp when it opened
  bool Open = false;

  /// The squares of the cells, in the order of kPieces.
  std::array<Square, 4> Cells() const {
    const int towardMover = RankOf(To) == 8 ? -1 : 1;
    std::array<Square, 4> cells{};
    for (std::size_t i = 0; i < cells.size(); ++i)
      cells[i] = SquareAt(FileOf(To), RankOf(To) + static_cast<int>(i) * towardMover);
    return cells;
  }
  /// The cell on a square, or -1.
  int CellAt(Square square) const {
    const std::array<Square, 4> cells = Cells();
    for (int i = 0; i < static_cast<int>(cells.size()); ++i)
      if (cells[static_cast<std::size_t>(i)] == square) return i;
    return -1;
  }
};
