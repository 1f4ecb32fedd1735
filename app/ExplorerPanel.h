#pragma once
// The explorer beside the board: the moves played next from the position shown in the games of
// "Minhas Partidas", most played first, each with how many games, the share white won, drew and
// black won, and the average rating of the players who chose it where known. A click on a move
// hands it to the window, which plays it or shows where it leads.

#include <QFrame>
#include <functional>
#include <optional>
#include <vector>

#include "Library.h"
#include "LocalizedSan.h"

class QLabel;
class QTableWidget;

class TExplorerPanel final : public QFrame {
  Q_OBJECT

 public:
  enum Columns : int { kMove, kGames, kWhite, kDraw, kBlack, kRating, kColumnCount };

  explicit TExplorerPanel(QWidget* parent);

  /// The moves played next from `position`, as the library gives them.
  void Show(const rules::Position& position, const std::vector<library::NextMove>& moves,
            std::optional<san::Letters> letters);
  /// The table, one row a move in the order shown.
  QTableWidget* Table() const { return table_; }

  /// A move of the table was chosen (clicked, or Enter on its row).
  std::function<void(const rules::Move&)> OnMoveClicked;

 private:
  QLabel* title_;
  QTableWidget* table_;
  std::vector<rules::Move> moves_;
};
