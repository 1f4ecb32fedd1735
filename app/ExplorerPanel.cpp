/*
 * Shows the moves played next from a position in a titled table and reports the one the user
 * picks. The constructor builds the widgets once, and each call of Show then rewrites the table's
 * rows and moves_ together, so that row r of the table stands for moves_[r]. A click or an
 * activation looks its row up in moves_ and hands the move to OnMoveClicked. Reordering the table
 * alone would break that match.
 */
#include "ExplorerPanel.h"

#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QTableWidget>
#include <QVBoxLayout>

#include "San.h"

namespace {

// In the order of the Columns enum, which also orders the cells in Show. The texts are only marked
// for translation here; the constructor's tr() looks them up.
const char* const kHeaders[TExplorerPanel::kColumnCount] = {
    QT_TRANSLATE_NOOP("TExplorerPanel", "Lance"),   QT_TRANSLATE_NOOP("TExplorerPanel", "Partidas"),
    QT_TRANSLATE_NOOP("TExplorerPanel", "Brancas"), QT_TRANSLATE_NOOP("TExplorerPanel", "Empates"),
    QT_TRANSLATE_NOOP("TExplorerPanel", "Pretas"),  QT_TRANSLATE_NOOP("TExplorerPanel", "Rating médio")};

/// A share of the games with a result, in whole percent; empty when none has one.
QString Share(int part, int whole) {
  // Each share is rounded by itself, so a row need not add up to 100: one win, one draw and one
  // loss give 33% three times.
  return whole == 0 ? QString() : QStringLiteral("%1%").arg(qRound(100.0 * part / whole));
}

}  // namespace

TExplorerPanel::TExplorerPanel(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("ExplorerPanel"));
  setFrameShape(QFrame::StyledPanel);
  title_ = new QLabel(tr("Explorador"), this);
  table_ = new QTableWidget(0, kColumnCount, this);
  table_->setObjectName(QStringLiteral("ExplorerMoves"));
  table_->setAccessibleName(tr("Lances jogados nesta posição"));
  title_->setBuddy(table_);
  QStringList headers;
  for (const char* header : kHeaders) headers << tr(header);
  table_->setHorizontalHeaderLabels(headers);
  table_->verticalHeader()->hide();
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // An empty std::function throws when called, so a panel without a handler ignores the choice.
  auto choose = [this](int row) {
    if (row >= 0 && row < static_cast<int>(moves_.size()) && OnMoveClicked)
      OnMoveClicked(moves_[static_cast<std::size_t>(row)]);
  };
  connect(table_, &QTableWidget::cellClicked, this, [choose](int row, int) { choose(row); });
  connect(table_, &QTableWidget::activated, this,
          [choose](const QModelIndex& index) { choose(index.row()); });
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->addWidget(title_);
  layout->addWidget(table_, 1);
}

void TExplorerPanel::Show(const rules::Position& position, const std::vector<library::NextMove>& moves,
                          std::optional<san::Letters> letters) {
  // The moves are copied, so the caller's vector need not outlive this call.
  moves_.clear();
  // The rows must exist before setItem can fill them.
  table_->setRowCount(static_cast<int>(moves.size()));
  int row = 0;
  for (const library::NextMove& next : moves) {
    moves_.push_back(next.Move);
    const std::string written = san::Write(position, next.Move);
    // Games without a result count in the games column but not here: 6 games with 3 white wins, 1
    // draw and 1 black win show 60%, 20% and 20%.
    const int results = next.WhiteWins + next.Draws + next.BlackWins;
    const QString cells[kColumnCount] = {
        QString::fromStdString(letters ? san::WithLetters(written, *letters) : written),
        QString::number(next.Games),
        Share(next.WhiteWins, results),
        Share(next.Draws, results),
        Share(next.BlackWins, results),
        next.RatedGames == 0 ? QString() : QString::number(qRound(next.AverageRating))};
    for (int column = 0; column < kColumnCount; ++column) {
      auto* item = new QTableWidgetItem(cells[column]);
      if (column != kMove) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // The table takes ownership of the item and deletes the one it replaces.
      table_->setItem(row, column, item);
    }
    ++row;
  }
  title_->setText(moves.empty() ? tr("Explorador: nenhuma partida nesta posição")
                                : tr("Explorador: %1 lances").arg(moves.size()));
}
