#include "MoveList.h"

#include <QFontDatabase>
#include <QListWidget>
#include <QPainter>
#include <QRawFont>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <algorithm>

namespace movelist {

namespace {

constexpr int kLineHeight = 13;
constexpr int kMarkTintAlpha = 64;              // of 255: the selection colour, lightly
constexpr char16_t kFirstFigurine = u'\u2654';  // ♔, then the white pieces and the black ones
constexpr char16_t kLastFigurine = u'\u265F';   // ♟

bool IsFigurine(QChar c) { return c.unicode() >= kFirstFigurine && c.unicode() <= kLastFigurine; }

QString AllFigurines() {
  QString all;
  for (char16_t c = kFirstFigurine; c <= kLastFigurine; ++c) all += QChar(c);
  return all;
}

bool HasAllFigurines(const QString& family) {
  const QRawFont font = QRawFont::fromFont(QFont(family));  // the family alone, no stand-ins
  for (char16_t c = kFirstFigurine; c <= kLastFigurine; ++c)
    if (!font.supportsCharacter(c)) return false;
  return true;
}

/// Draws a line with figurines in runs: the text in the line's font, each figurine in the
/// figurine font, centred on the height of the capitals.
class TFigurineDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem line = option;
    initStyleOption(&line, index);
    const QString text = line.text;
    if (std::none_of(text.begin(), text.end(), IsFigurine)) {
      QStyledItemDelegate::paint(painter, option, index);
      return;
    }
    // The background, selection and focus as for any line, then the text over them.
    const QWidget* widget = line.widget;
    const QStyle* style = widget->style();
    line.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &line, painter, widget);
    const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &line, widget);
    const QFontMetricsF letters(line.font);
    const QFont& figurineFont = FigurineFontFor(line.font);
    const QFontMetricsF figurines(figurineFont);
    const QRectF piece = figurines.tightBoundingRect(AllFigurines());
    const qreal baseline = area.top() + (area.height() - letters.height()) / 2 + letters.ascent();
    const qreal pieceBaseline = baseline - letters.capHeight() / 2 - piece.center().y();
    qreal x = area.left() + style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;

    const QPalette::ColorGroup group = !(line.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (line.state & QStyle::State_Active) ? QPalette::Normal
                                                                             : QPalette::Inactive;
    painter->save();
    painter->setClipRect(option.rect);
    painter->setPen(line.palette.color(
        group, (line.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text));
    for (qsizetype start = 0; start < text.size();) {
      const bool figurine = IsFigurine(text.at(start));
      qsizetype end = start + 1;
      while (end < text.size() && !figurine && !IsFigurine(text.at(end))) ++end;
      const QString run = text.mid(start, end - start);
      painter->setFont(figurine ? figurineFont : line.font);
      painter->drawText(QPointF(x, figurine ? pieceBaseline : baseline), run);
      x += (figurine ? figurines : letters).horizontalAdvance(run);
      start = end;
    }
    painter->restore();
  }

 private:
  /// FigurineFont(text), found once for each font the lines are drawn in.
  const QFont& FigurineFontFor(const QFont& text) const {
    const QString key = text.key();
    if (!found_.contains(key)) found_.insert(key, FigurineFont(text));
    return found_[key];
  }
  mutable QHash<QString, QFont> found_;
};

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

void DrawFigurines(QListWidget& list) { list.setItemDelegate(new TFigurineDelegate(&list)); }

QFont FigurineFont(const QFont& text) {
  QFont font = text;
  QStringList families = text.families();
  families += QFontDatabase::families();
  const auto found = std::find_if(families.cbegin(), families.cend(), HasAllFigurines);
  if (found != families.cend()) font.setFamilies({*found});
  // From the text's size up, while the tallest piece still fits in the text's line.
  const int textSize = QFontInfo(text).pixelSize();
  const int lineHeight = QFontMetrics(text).height();
  font.setPixelSize(textSize);
  for (int size = textSize + 1; size <= 2 * textSize; ++size) {
    QFont larger = font;
    larger.setPixelSize(size);
    if (QFontMetrics(larger).tightBoundingRect(AllFigurines()).height() > lineHeight) break;
    font = larger;
  }
  return font;
}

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
