/*
 * Presents the library's games as a table that grows as the view scrolls. Reload empties the rows,
 * counts the games that pass the filter and reads the first batch; the view then calls
 * canFetchMore and fetchMore for the rest. A new filter or sort order goes through Reload as well,
 * because the rows held are the start of one particular ordered list. The library does the
 * filtering and sorting, and this model only keeps what it has read.
 */
#include "LibraryModel.h"

#include <QLocale>
#include <algorithm>
#include <array>

namespace {

// The list's columns and the library's order each sorts by.
constexpr std::array<library::Column, TLibraryModel::kColumnCount> kSortBy = {
    library::Column::Date,    library::Column::White, library::Column::Black,   library::Column::Result,
    library::Column::Opening, library::Column::Plies, library::Column::Accuracy};

// In the order of the Columns enum, as kSortBy must be too, since both are indexed by column.
const char* const kHeaders[TLibraryModel::kColumnCount] = {
    QT_TRANSLATE_NOOP("TLibraryModel", "Data"),     QT_TRANSLATE_NOOP("TLibraryModel", "Brancas"),
    QT_TRANSLATE_NOOP("TLibraryModel", "Pretas"),   QT_TRANSLATE_NOOP("TLibraryModel", "Resultado"),
    QT_TRANSLATE_NOOP("TLibraryModel", "Abertura"), QT_TRANSLATE_NOOP("TLibraryModel", "Lances"),
    QT_TRANSLATE_NOOP("TLibraryModel", "Precisão")};

QString Utf8(const std::string& text) { return QString::fromStdString(text); }

/// The opening as the list names it: its code and its name, either when the other is unknown.
QString OpeningText(const library::GameSummary& game) {
  if (game.Eco.empty()) return Utf8(game.Opening);
  if (game.Opening.empty()) return Utf8(game.Eco);
  return QStringLiteral("%1 %2").arg(Utf8(game.Eco), Utf8(game.Opening));
}

}  // namespace

// The library is held by reference and must outlive the model.
TLibraryModel::TLibraryModel(library::TGameLibrary& games, QObject* parent)
    : QAbstractTableModel(parent), games_(games) {
  // Newest first until a column is chosen.
  order_ = {library::Column::Added, true};
  // Reads rows in order_, so the order has to be set first.
  Reload();
}

int TLibraryModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TLibraryModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumnCount;
}

QVariant TLibraryModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const library::GameSummary& game = rows_[static_cast<std::size_t>(index.row())].Summary;
  if (role == Qt::TextAlignmentRole && (index.column() == kMoves || index.column() == kAccuracy))
    return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
  if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
  switch (index.column()) {
    case kDate:
      return Utf8(game.Date);
    case kWhite:
      return Utf8(game.White);
    case kBlack:
      return Utf8(game.Black);
    case kResult:
      return Utf8(std::string(library::TokenOf(game.Outcome)));
    case kOpening:
      return OpeningText(game);
    case kMoves:
      // Plies are half moves, and a last move by White alone counts as a whole one: 40 plies give
      // 20 moves, 41 give 21.
      return (game.Plies + 1) / 2;
    case kAccuracy:
      // The locale chooses the decimal sign: 87.46 shows as 87,5% in Portuguese. A game without an
      // accuracy shows an empty cell.
      return game.Accuracy ? QLocale().toString(*game.Accuracy, 'f', 1) + QLatin1Char('%') : QString();
    default:
      return {};
  }
}

QVariant TLibraryModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= kColumnCount)
    return QAbstractTableModel::headerData(section, orientation, role);
  return tr(kHeaders[section]);
}

bool TLibraryModel::canFetchMore(const QModelIndex& parent) const {
  return !parent.isValid() && rowCount() < total_;
}

void TLibraryModel::fetchMore(const QModelIndex& parent) {
  if (!canFetchMore(parent)) return;
  // The rows held are the start of the list, so their number is the place to read on from: 450
  // games arrive as 200, 200 and 50.
  std::vector<library::GameRow> more = games_.Rows(filter_, order_, rowCount(), kBatch);
  // The library changed under the list (another window kept a game): read it afresh later.
  if (more.empty()) {
    // Lowering the total makes canFetchMore false; otherwise the view would keep asking for rows
    // that do not come.
    total_ = rowCount();
    return;
  }
  // Never goes past the total counted: with 200 rows held of 210, a batch of 12 adds only 10.
  const int count = std::min(static_cast<int>(more.size()), total_ - rowCount());
  // The last row is inclusive, hence the -1, and the rows may change only between the begin and
  // end calls.
  beginInsertRows({}, rowCount(), rowCount() + count - 1);
  rows_.insert(rows_.end(), more.begin(), more.begin() + count);
  endInsertRows();
}

void TLibraryModel::sort(int column, Qt::SortOrder order) {
  // A header can report -1 for no sorted column, and kSortBy has no entry for that.
  if (column < 0 || column >= kColumnCount) return;
  order_ = {kSortBy[static_cast<std::size_t>(column)], order == Qt::DescendingOrder};
  Reload();
}

void TLibraryModel::SetFilter(const library::Filter& filter) {
  filter_ = filter;
  Reload();
}

void TLibraryModel::Reload() {
  // The rows and the total change inside the reset, so views see both at once. The first fetch
  // comes after it, as it announces an insertion of its own.
  beginResetModel();
  rows_.clear();
  total_ = games_.Count(filter_);
  endResetModel();
  fetchMore({});  // the first rows at once: the list is never blank while the view settles
}

library::GameId TLibraryModel::IdAt(int row) const {
  // Callers take 0 as no game, so they may pass -1 or a row not read yet.
  return row >= 0 && row < rowCount() ? rows_[static_cast<std::size_t>(row)].Id : 0;
}
