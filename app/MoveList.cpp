#include "MoveList.h"

#include <QListWidget>
#include <QSignalBlocker>

namespace movelist {

namespace {

constexpr int kLineHeight = 13;
constexpr int kMarkTintAlpha = 64;  // of 255: the selection colour, lightly

// Sets or removes the mark on one line; an unmarked line takes the list's own look again.
void SetMarked(QListWidget& list, QListWidgetItem& item, bool marked, const QString& description) {
  if (!marked) {
    item.setData(Qt::FontRole, QVariant());
    item.setData(Qt::BackgroundRole, QVariant());
    item.setData(Qt::AccessibleDescriptionRole, QVariant());
    return;
  }
  QFont bold = list.font();
  bold.setBold(true);
  QColor tint = list.palette().color(QPalette::Highlight);
  tint.setAlpha(kMarkTintAlpha);
  item.setData(Qt::FontRole, bold);
  item.setData(Qt::BackgroundRole, QBrush(tint));
  item.setData(Qt::AccessibleDescriptionRole, description);
}

}  // namespace

void ShowLines(QListWidget& list, const std::vector<std::string>& lines) {
  const QSignalBlocker quiet(&list);
  const int wanted = static_cast<int>(lines.size());
  int kept = 0;
  while (kept < list.count() && kept < wanted &&
         list.item(kept)->text() == QString::fromStdString(lines[static_cast<std::size_t>(kept)]))
    ++kept;
  while (list.count() > kept) delete list.takeItem(list.count() - 1);
  for (int i = kept; i < wanted; ++i) {
    auto* item = new QListWidgetItem(QString::fromStdString(lines[static_cast<std::size_t>(i)]), &list);
    item->setSizeHint(QSize(0, kLineHeight));
  }
}

void MarkLine(QListWidget& list, int row, const QString& description) {
  const QSignalBlocker quiet(&list);
  for (int i = 0; i < list.count(); ++i) {
    QListWidgetItem& item = *list.item(i);
    const bool marked = i == row;
    if (item.data(Qt::AccessibleDescriptionRole).isValid() != marked)
      SetMarked(list, item, marked, description);
  }
  QListWidgetItem* line = list.item(row);  // none for a row outside the list
  list.setCurrentItem(line, QItemSelectionModel::NoUpdate);
  if (line != nullptr)
    list.scrollToItem(line);
  else
    list.scrollToTop();
}

}  // namespace movelist
