/*
 * Lists the games of a file in a dialog and gives back the index of the one chosen. The games'
 * texts are copied once into a model, a proxy over it filters and sorts, and the view shows the
 * proxy. The model's own rows stay in the order of the games passed in, so a line of the view
 * becomes an index in that vector by mapping it back through the proxy. Each change of the filter
 * text also renews the count and moves the current line to the first one shown.
 */
#include "GameListDialog.h"

#include <QAbstractTableModel>
#include <QDialogButtonBox>
#include <QFont>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>
#include <array>

#include "MessageText.h"

namespace {

constexpr int kNumberColumn = 0;
// A column of the view, not an index in Tags: the number takes column 0, so column c shows Tags[c
// - 1] and the event is Tags[2].
constexpr int kEventColumn = 3;
// In the order of the columns after the number; kHeaders and kWidths follow the same order with
// the number first.
constexpr std::array<const char*, 5> kTagColumns = {"White", "Black", "Event", "Date", "Result"};
constexpr std::array<const char*, 6> kHeaders = {
    QT_TRANSLATE_NOOP("TGameListDialog", "Nº"),     QT_TRANSLATE_NOOP("TGameListDialog", "Brancas"),
    QT_TRANSLATE_NOOP("TGameListDialog", "Pretas"), QT_TRANSLATE_NOOP("TGameListDialog", "Evento"),
    QT_TRANSLATE_NOOP("TGameListDialog", "Data"),   QT_TRANSLATE_NOOP("TGameListDialog", "Resultado")};
constexpr std::array<int, 6> kWidths = {56, 150, 150, 150, 80, 70};

/// The games' lines, their texts made once: filtering and sorting read them many times.
class GameListModel final : public QAbstractTableModel {
 public:
  // The rows hold copies, so the model does not need the vector after this.
  GameListModel(const std::vector<pgn::GameText>& games, QObject* parent) : QAbstractTableModel(parent) {
    rows_.reserve(games.size());
    for (const pgn::GameText& game : games) {
      Row row{game.Number, {}, {}};
      for (std::size_t c = 0; c < kTagColumns.size(); ++c)
        row.Tags[c] = QString::fromStdString(pgn::TagValue(game.Tags, kTagColumns[c]));
      const Message refusal = pgn::VariantRefusal(game);
      if (!refusal.Empty()) {
        // Its variant is named beside its event, where it is seen and found by the filter.
        row.Refusal = ShownText(refusal);
        QString& event = row.Tags[kEventColumn - 1];
        // An event "Copa" with the variant text "Atomic" is listed as "Copa (Atomic)"; without an
        // event the variant stands alone.
        const QString variant = ShownText(pgn::OtherVariant(game.Tags));
        event = event.isEmpty() ? variant : QStringLiteral("%1 (%2)").arg(event, variant);
      }
      rows_.push_back(std::move(row));
    }
  }

  int rowCount(const QModelIndex& parent) const override {
    // A table's cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
  }
  int columnCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : static_cast<int>(kHeaders.size());
  }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid()) return {};
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    // An ordinary game answers every other role with an empty value, which leaves its look to the
    // view.
    if (role != Qt::DisplayRole) return row.Refusal.isEmpty() ? QVariant() : VariantMark(row, role);
    // The number is a number, so that sorting by it keeps 10 after 9.
    if (index.column() == kNumberColumn) return row.Number;
    // The number column has returned by now, so the index here is never -1.
    return row.Tags[static_cast<std::size_t>(index.column() - 1)];
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
    // The model has no Q_OBJECT of its own, so the dialog's tr() is used, in the context where
    // kHeaders marks its texts.
    return TGameListDialog::tr(kHeaders[static_cast<std::size_t>(section)]);
  }

 private:
  struct Row {
    int Number;
    std::array<QString, kTagColumns.size()> Tags;
    QString Refusal;  // why a game of another variant cannot be opened; empty for chess
  };

  /// A game of another variant is listed greyed and in italics, its refusal told on hovering
  /// and to assistive technology; it is refused with that same text when chosen.
  static QVariant VariantMark(const Row& row, int role) {
    switch (role) {
      case Qt::ForegroundRole:
        // The palette is asked for on each call, so a change of colours is followed without
        // rebuilding the rows.
        return QGuiApplication::palette().brush(QPalette::Disabled, QPalette::Text);
      case Qt::FontRole: {
        QFont italic;
        italic.setItalic(true);
        return italic;
      }
      case Qt::ToolTipRole:
      case Qt::AccessibleDescriptionRole:
        return row.Refusal;
      default:
        return {};
    }
  }
  // Not reordered or changed once built: row r is the game at index r, which ChosenGame depends
  // on.
  std::vector<Row> rows_;
};

}  // namespace

TGameListDialog::TGameListDialog(const std::vector<pgn::GameText>& games, QWidget* parent)
    : QDialog(parent), total_(static_cast<int>(games.size())) {
  setWindowTitle(tr("Abrir Partida"));
  resize(700, 440);

  Filter = new QLineEdit(this);
  Filter->setPlaceholderText(tr("Nome, evento, data ou resultado"));
  Filter->setClearButtonEnabled(true);
  auto* filterLabel = new QLabel(tr("&Filtrar:"), this);
  filterLabel->setBuddy(Filter);

  shown_ = new QSortFilterProxyModel(this);
  // The dialog is the parent of both models and deletes them with itself.
  shown_->setSourceModel(new GameListModel(games, this));
  // With -1 the proxy searches all the columns, so the number and the variant's name can be found
  // too.
  shown_->setFilterKeyColumn(-1);
  shown_->setFilterCaseSensitivity(Qt::CaseInsensitive);

  List = new QTableView(this);
  List->setModel(shown_);
  List->setSelectionBehavior(QAbstractItemView::SelectRows);
  List->setSelectionMode(QAbstractItemView::SingleSelection);
  List->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Sorting reorders the proxy only, and the source rows keep their places.
  List->setSortingEnabled(true);
  List->sortByColumn(kNumberColumn, Qt::AscendingOrder);
  List->verticalHeader()->hide();
  // Fixed heights and widths: measuring ten thousand lines would cost more than the rest.
  List->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  List->verticalHeader()->setDefaultSectionSize(List->fontMetrics().height() + 6);
  for (std::size_t c = 0; c < kWidths.size(); ++c) List->setColumnWidth(static_cast<int>(c), kWidths[c]);
  List->horizontalHeader()->setStretchLastSection(true);
  List->setAccessibleName(tr("Partidas do arquivo"));
  connect(List, &QTableView::activated, this, &QDialog::accept);

  Count = new QLabel(this);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(tr("&Abrir"));
  buttons->button(QDialogButtonBox::Cancel)->setText(tr("&Cancelar"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(Filter, &QLineEdit::textChanged, this, &TGameListDialog::FilterChanged);

  auto* filterRow = new QHBoxLayout;
  filterRow->addWidget(filterLabel);
  filterRow->addWidget(Filter);
  auto* bottomRow = new QHBoxLayout;
  bottomRow->addWidget(Count, 1);
  bottomRow->addWidget(buttons);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(filterRow);
  layout->addWidget(List, 1);
  layout->addLayout(bottomRow);

  // No text has changed yet, so the first count and the first current line are set by hand. Count,
  // List and the proxy must all exist by now.
  FilterChanged({});
  List->setFocus();
}

void TGameListDialog::FilterChanged(const QString& text) {
  // The text is taken literally: a "." or "*" typed in the box matches itself and is not a
  // pattern.
  shown_->setFilterFixedString(text);
  const int shown = shown_->rowCount();
  Count->setText(shown == total_ ? tr("%1 partidas no arquivo").arg(total_)
                                 : tr("%1 de %2 partidas").arg(shown).arg(total_));
  // The former current line may have been filtered out. When no line is left, index(0, 0) is
  // invalid and ChosenGame gives -1.
  List->setCurrentIndex(shown_->index(0, 0));
}

int TGameListDialog::ChosenGame() const {
  const QModelIndex current = List->currentIndex();
  // The first line shown may be, say, row 7 of the source once filtered or sorted; the caller
  // needs the 7. A game of another variant is not held back here, so its index can be returned as
  // well.
  return current.isValid() ? shown_->mapToSource(current).row() : -1;
}

int TGameListDialog::Choose(const std::vector<pgn::GameText>& games, QWidget* parent) {
  TGameListDialog dialog(games, parent);
  // Accepting an empty list also ends in -1, so the caller has one value to check for no game.
  return dialog.exec() == QDialog::Accepted ? dialog.ChosenGame() : -1;
}
