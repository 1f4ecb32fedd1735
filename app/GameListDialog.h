#pragma once
// The list of the games in a file of several, to pick the one to open: number, White, Black,
// event, date and result of each, with a filter box; a game of another variant is marked as
// one that cannot be opened. The list is a model shown by one view, so a file of ten thousand
// games lists at once.

#include <QDialog>
#include <vector>

#include "Pgn.h"

class QLabel;
class QLineEdit;
class QSortFilterProxyModel;
class QTableView;

class TGameListDialog : public QDialog {
  Q_OBJECT

 public:
  TGameListDialog(const std::vector<pgn::GameText>& games, QWidget* parent);

  /// The index in the games of the game chosen (the current line), or -1 when no line is.
  int ChosenGame() const;

  /// Shows the list modally; the index of the game chosen, or -1 when the user cancelled.
  static int Choose(const std::vector<pgn::GameText>& games, QWidget* parent);

  QLineEdit* Filter;  // keeps the lines whose any column contains its text
  QTableView* List;
  QLabel* Count;  // how many games the list shows

 private:
  void FilterChanged(const QString& text);

  QSortFilterProxyModel* shown_;
  int total_;
};
