#include "MoveList.h"

#include <QAbstractItemView>
#include <QFontDatabase>
#include <QListWidget>
#include <QPainter>
#include <QRawFont>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <algorithm>

namespace movelist {

namespace {

constexpr int kLineHeight = 13;
constexpr int kMarkTintAlpha = 64;              // of 255: the selection colour, lightly
constexpr char16_t kFirstFigurine = u'\u2654';  // ♔, then the white pieces and the black ones
constexpr char16_t kLastFigurine = u'\u265F';   // ♟

// What a half-move shown in its pair keeps beside the text it is read out by.
constexpr int kMoveRole = Qt::UserRole;       // "1. e4" for white, "c5" for black: the first line
constexpr int kMarksRole = Qt::UserRole + 1;  // its marks, each coloured by itself
constexpr int kClockRole = Qt::UserRole + 2;  // the clock after it, small
constexpr int kNotesRole = Qt::UserRole + 3;  // what was written about it, under it
constexpr int kPairedLineHeight = 16;         // a row of a pair: the marks' signs need room
constexpr qreal kClockScale = 0.8;
constexpr int kNotesInset = 4;      // the notes' margin, as the move's
constexpr qreal kNotesFade = 0.45;  // of the way from the text's colour to the background's

/// The colour of a mark that judges a move; none (the text's) for the others. Mid tones that
/// read on a light list and on a dark one alike.
QColor MarkColour(const QString& mark) {
  static const std::pair<QLatin1String, QColor> kColours[] = {
      {QLatin1String("?!"), QColor(214, 140, 0)}, {QLatin1String("?"), QColor(230, 100, 20)},
      {QLatin1String("??"), QColor(220, 40, 40)}, {QLatin1String("!"), QColor(40, 160, 60)},
      {QLatin1String("!!"), QColor(0, 150, 150)},
  };
  for (const auto& [sign, colour] : kColours)
    if (mark == sign) return colour;
  return {};
}

QColor Faded(const QColor& text, const QColor& background) {
  return QColor::fromRgbF(
      static_cast<float>(text.redF() + (background.redF() - text.redF()) * kNotesFade),
      static_cast<float>(text.greenF() + (background.greenF() - text.greenF()) * kNotesFade),
      static_cast<float>(text.blueF() + (background.blueF() - text.blueF()) * kNotesFade));
}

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

/// The width a view's lines are laid out in: the view keeps room for its scroll bar while it
/// has none, so that the lines stay where they are when one comes.
int Available(const QAbstractItemView& view) {
  int width = view.viewport()->width();
  const QScrollBar* bar = view.verticalScrollBar();
  if (!bar->isVisible() && view.verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
    width -= view.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, bar);
  return width;
}

/// Draws a line with figurines in runs: the text in the line's font, each figurine in the
/// figurine font, centred on the height of the capitals. A half-move shown in its pair has its
/// marks coloured, its clock small and what was written about it faded, under it.
class TFigurineDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem line = option;
    initStyleOption(&line, index);
    const QString text = line.text;
    const bool paired = index.data(kMoveRole).isValid();
    if (!paired && std::none_of(text.begin(), text.end(), IsFigurine)) {
      QStyledItemDelegate::paint(painter, option, index);
      return;
    }
    // The background, selection and focus as for any line, then the text over them.
    const QWidget* widget = line.widget;
    const QStyle* style = widget->style();
    line.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &line, painter, widget);
    QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &line, widget);
    if (paired) area.setHeight(kPairedLineHeight);

    const QPalette::ColorGroup group = !(line.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (line.state & QStyle::State_Active) ? QPalette::Normal
                                                                             : QPalette::Inactive;
    const bool selected = (line.state & QStyle::State_Selected) != 0;
    const QColor ink = line.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);
    const QColor faded =
        Faded(ink, line.palette.color(group, selected ? QPalette::Highlight : QPalette::Base));
    painter->save();
    painter->setClipRect(option.rect);
    painter->setPen(ink);
    const qreal margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    qreal x = DrawRuns(*painter, paired ? index.data(kMoveRole).toString() : text, line.font, area,
                       area.left() + margin);
    if (paired) {
      const QFontMetricsF letters(line.font);
      const qreal baseline = area.top() + (area.height() - letters.height()) / 2 + letters.ascent();
      const qreal blank = letters.horizontalAdvance(QLatin1Char(' '));
      // Bold, so that even a thin "!" shows its colour.
      QFont bold = line.font;
      bold.setBold(true);
      painter->setFont(bold);
      const QFontMetricsF strong(bold);
      for (const QString& mark : index.data(kMarksRole).toStringList()) {
        const QColor colour = MarkColour(mark);
        painter->setPen(colour.isValid() ? colour : ink);
        painter->drawText(QPointF(x, baseline), mark);
        x += strong.horizontalAdvance(mark);
      }
      if (const QString clock = index.data(kClockRole).toString(); !clock.isEmpty()) {
        QFont small = line.font;
        small.setBold(false);
        if (small.pixelSize() > 0)
          small.setPixelSize(static_cast<int>(small.pixelSize() * kClockScale));
        else
          small.setPointSizeF(small.pointSizeF() * kClockScale);
        painter->setFont(small);
        painter->setPen(faded);
        painter->drawText(QPointF(x + blank, baseline), clock);
      }
      if (const QString notes = index.data(kNotesRole).toString(); !notes.isEmpty()) {
        QFont plain = line.font;
        plain.setBold(false);
        painter->setFont(plain);
        painter->setPen(faded);
        const QRect under(area.left() + static_cast<int>(margin), area.bottom() + 1,
                          area.width() - static_cast<int>(margin), option.rect.bottom() - area.bottom());
        painter->drawText(under, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, notes);
      }
    }
    painter->restore();
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // The lines of one under the other keep the height they were given.
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    if (index.data(Qt::SizeHintRole).isValid() || view == nullptr)
      return QStyledItemDelegate::sizeHint(option, index);
    // A pair's half-moves take half the width each; the result takes a row of its own.
    const int width = Available(*view);
    if (!index.data(kMoveRole).isValid()) return {width, kPairedLineHeight};
    const int half = width / 2;
    const QString notes = index.data(kNotesRole).toString();
    if (notes.isEmpty()) return {half, kPairedLineHeight};
    const QRect wrapped =
        QFontMetrics(option.font)
            .boundingRect(QRect(0, 0, half - kNotesInset, 0), Qt::AlignLeft | Qt::TextWordWrap, notes);
    return {half, kPairedLineHeight + wrapped.height() + 2};
  }

 private:
  /// Draws text from x on the line of area, the figurines in their font; where it ends.
  qreal DrawRuns(QPainter& painter, const QString& text, const QFont& font, const QRect& area,
                 qreal x) const {
    const QFontMetricsF letters(font);
    const QFont& figurineFont = FigurineFontFor(font);
    const QFontMetricsF figurines(figurineFont);
    const QRectF piece = figurines.tightBoundingRect(AllFigurines());
    const qreal baseline = area.top() + (area.height() - letters.height()) / 2 + letters.ascent();
    const qreal pieceBaseline = baseline - letters.capHeight() / 2 - piece.center().y();
    for (qsizetype start = 0; start < text.size();) {
      const bool figurine = IsFigurine(text.at(start));
      qsizetype end = start + 1;
      while (end < text.size() && !figurine && !IsFigurine(text.at(end))) ++end;
      const QString run = text.mid(start, end - start);
      painter.setFont(figurine ? figurineFont : font);
      painter.drawText(QPointF(x, figurine ? pieceBaseline : baseline), run);
      x += (figurine ? figurines : letters).horizontalAdvance(run);
      start = end;
    }
    return x;
  }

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

namespace {

/// Lays the list out as one line under the other, or in pairs side by side; a list laid out
/// anew starts empty, as none of its lines fits the other layout.
void Arrange(QListWidget& list, bool paired) {
  const QListView::Flow flow = paired ? QListView::LeftToRight : QListView::TopToBottom;
  if (list.flow() == flow) return;
  list.clear();
  list.setFlow(flow);
  list.setWrapping(paired);
  // Pairs are half the width each: they are laid out again as the list's width changes.
  list.setResizeMode(paired ? QListView::Adjust : QListView::Fixed);
}

/// Keeps the first lines that are already as wanted (`same` tells) and replaces the others.
template <class Wanted, class Same, class Make>
void Replace(QListWidget& list, const std::vector<Wanted>& wanted, Same same, Make make) {
  const int count = static_cast<int>(wanted.size());
  int kept = 0;
  while (kept < list.count() && kept < count &&
         same(*list.item(kept), wanted[static_cast<std::size_t>(kept)]))
    ++kept;
  while (list.count() > kept) delete list.takeItem(list.count() - 1);
  for (int i = kept; i < count; ++i) list.addItem(make(wanted[static_cast<std::size_t>(i)]));
}

/// A half-move's line: "1. e4" or "c5" with its marks and notes as its text (which a printed
/// list shows), read out by its number, move, marks and notes ("1... c5?! comentário").
QListWidgetItem* MoveItem(const movetext::HalfMove& move) {
  QStringList marks;
  for (const std::string& mark : move.Marks) marks << QString::fromStdString(mark);
  const QString shown =
      QString::fromStdString(move.White ? std::to_string(move.Number) + ". " + move.Move : move.Move);
  const QString notes =
      move.Notes.empty() ? QString() : QLatin1Char(' ') + QString::fromStdString(move.Notes);
  auto* item = new QListWidgetItem(shown + marks.join(QString()) + notes);
  item->setData(Qt::AccessibleTextRole, QString::fromStdString(move.Named()) + marks.join(QString()) + notes);
  item->setData(kMoveRole, shown);
  item->setData(kMarksRole, marks);
  item->setData(kClockRole, QString::fromStdString(move.Clock));
  item->setData(kNotesRole, QString::fromStdString(move.Notes));
  return item;
}

bool SameLine(const QListWidgetItem& shown, const QListWidgetItem& wanted) {
  for (const int role : {int{Qt::DisplayRole}, int{Qt::AccessibleTextRole}, kMoveRole, kClockRole})
    if (shown.data(role) != wanted.data(role)) return false;
  return true;
}

}  // namespace

void ShowLines(QListWidget& list, const std::vector<std::string>& lines) {
  const QSignalBlocker quiet(&list);
  Arrange(list, false);
  Replace(
      list, lines,
      [](const QListWidgetItem& item, const std::string& line) {
        return item.text() == QString::fromStdString(line);
      },
      [](const std::string& line) {
        auto* item = new QListWidgetItem(QString::fromStdString(line));
        item->setSizeHint(QSize(0, kLineHeight));
        return item;
      });
}

void ShowMoves(QListWidget& list, const std::vector<movetext::HalfMove>& moves, const std::string& result) {
  const QSignalBlocker quiet(&list);
  Arrange(list, true);
  std::vector<QListWidgetItem*> wanted;
  wanted.reserve(moves.size() + 1);
  for (const movetext::HalfMove& move : moves) wanted.push_back(MoveItem(move));
  if (!result.empty()) wanted.push_back(new QListWidgetItem(QString::fromStdString(result)));
  // The wanted lines are made to be compared: those the list already shows are dropped.
  Replace(
      list, wanted,
      [](const QListWidgetItem& item, const QListWidgetItem* line) { return SameLine(item, *line); },
      [](QListWidgetItem* line) { return line; });
  for (QListWidgetItem* line : wanted)
    if (line->listWidget() == nullptr) delete line;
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
