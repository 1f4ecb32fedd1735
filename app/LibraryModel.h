#pragma once
// The games of "Minhas Partidas" as a table: the rows are read from the library a window's worth
// at a time as the list scrolls to them, so a library of a hundred thousand games opens as fast
// as one of ten.

#include <QAbstractTableModel>
#include <vector>

#include "Library.h"

class TLibraryModel final : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Columns : int { kDate, kWhite, kBlack, kResult, kOpening, kMoves, kAccuracy, kColumnCount };
  /// The rows read at once.
  static constexpr int kBatch = 200;

  TLibraryModel(library::TGameLibrary& games, QObject* parent);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  bool canFetchMore(const QModelIndex& parent) const override;
  void fetchMore(const QModelIndex& parent) override;
  void sort(int column, Qt::SortOrder order) override;

  /// The games shown: those the filter lets through, read afresh.
  void SetFilter(const library::Filter& filter);
  const library::Filter& Filter() const { return filter_; }
  /// Reads the list afresh, after games were added or taken out.
  void Reload();
  /// The games the filter lets through, read or not.
  int Total() const { return total_; }
  /// The game of a row read; 0 for any other row.
  library::GameId IdAt(int row) const;

 private:
  library::TGameLibrary& games_;
  library::Filter filter_;
  library::Order order_;
  std::vector<library::GameRow> rows_;
  int total_ = 0;
};
