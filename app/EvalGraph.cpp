/*
 * Draws one score per position as a filled curve and lets the user pick a position by mouse or
 * arrow keys. Scores, marks and the current position share one index, 0 being the start, so a game
 * of 40 moves by either side has 41 scores. XOf and YOf place everything on the curve inside
 * PlotArea, and IndexAt turns a pixel back into an index. User input ends in Choose, which moves
 * the line and emits PositionChosen; SetCurrent alone moves it silently.
 */
#include "EvalGraph.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int kMinimumHeight = 60;
constexpr QSize kPreferredSize(480, 180);
constexpr int kDotRadius = 4;
constexpr int kInset = kDotRadius + 1;  // around the curve, so that a dot at its edge shows whole
constexpr int kTick = 3;                // the marks of the numbered moves under the curve
const QColor kBlackShare(40, 40, 40);
const QColor kWhiteShare(235, 235, 235);
const QColor kLevel(128, 128, 128);  // seen on both shares

}  // namespace

TEvalGraph::TEvalGraph(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("GraficoAvaliacao1"));
  setAccessibleName(tr("Gráfico da avaliação"));
  setMinimumHeight(kMinimumHeight);
  // Focus by Tab and by click; without it the arrow keys would not reach keyPressEvent.
  setFocusPolicy(Qt::StrongFocus);
}

QSize TEvalGraph::sizeHint() const { return kPreferredSize; }

void TEvalGraph::SetScores(std::vector<std::optional<double>> scores) {
  scores_ = std::move(scores);
  update();
}

void TEvalGraph::SetMarks(std::vector<review::Mark> marks) {
  marks_ = std::move(marks);
  update();
}

void TEvalGraph::SetFirstMove(int number, bool white) {
  firstMove_ = std::max(1, number);
  whiteFirst_ = white;
  update();
}

// The index is stored as given; one outside the scores draws no line and leaves the description
// empty.
void TEvalGraph::SetCurrent(int index) {
  current_ = index;
  // The chosen position in words, for those who do not see the line.
  const bool known = index >= 0 && index < static_cast<int>(scores_.size()) &&
                     scores_[static_cast<std::size_t>(index)].has_value();
  setAccessibleDescription(known ? tr("Posição %1 de %2: brancas %3%")
                                       .arg(index)
                                       .arg(scores_.size() - 1)
                                       .arg(std::lround(*scores_[static_cast<std::size_t>(index)] * 100))
                                 : QString());
  update();
}

QRectF TEvalGraph::PlotArea() const {
  // With a height of 180 and a font 15 high, the plot is 180 - 5 - 3 - 18 = 154 high and ends at
  // 159; the numbers fill 162 to 177. The minimum of 1 keeps the area from vanishing in a tiny
  // widget.
  const int numbers = fontMetrics().height() + kTick;
  return QRectF(kInset, kInset, std::max(1, width() - 2 * kInset),
                std::max(1, height() - kInset - kTick - numbers));
}

QColor TEvalGraph::MarkColor(review::Mark mark) {
  // Indexed by the mark's numeric value, so the order must follow review::Mark, with None first.
  static const std::array<QColor, 4> kColors{kLevel, QColor(240, 200, 40), QColor(245, 130, 30),
                                             QColor(220, 40, 40)};
  return kColors[static_cast<std::size_t>(mark)];
}

double TEvalGraph::XOf(int index) const {
  const QRectF plot = PlotArea();
  // At least 1, so that a single score does not divide by zero.
  const int last = std::max(1, static_cast<int>(scores_.size()) - 1);
  return plot.left() + static_cast<double>(index) * (plot.width() - 1) / last;
}

double TEvalGraph::YOf(double score) const {
  const QRectF plot = PlotArea();
  return plot.bottom() - std::clamp(score, 0.0, 1.0) * plot.height();
}

int TEvalGraph::IndexAt(int x) const {
  if (scores_.empty()) return -1;
  const int last = static_cast<int>(scores_.size()) - 1;
  const QRectF plot = PlotArea();
  // The inverse of XOf: with 41 scores on a plot 101 wide the step is 2.5, and a click 6 pixels in
  // gives 2.4, rounded to position 2. Clicks beside the plot fall to the nearest end.
  const double step = std::max(1.0, plot.width() - 1) / std::max(1, last);
  return std::clamp(static_cast<int>(std::lround((x - plot.left()) / step)), 0, last);
}

void TEvalGraph::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().window());
  const QRectF plot = PlotArea();
  painter.fillRect(plot, kBlackShare);
  // White's share: the area below the curve, drawn from the known scores.
  QPainterPath white;
  white.moveTo(plot.left(), plot.bottom());
  bool any = false;
  for (std::size_t i = 0; i < scores_.size(); ++i) {
    // An unknown score adds no point, so the curve runs straight between its known neighbours.
    if (!scores_[i]) continue;
    white.lineTo(XOf(static_cast<int>(i)), YOf(*scores_[i]));
    any = true;
  }
  if (any) {
    // Dropped straight down from the last known point: what lies to its right stays in black's
    // colour rather than suggesting a score.
    white.lineTo(white.currentPosition().x(), plot.bottom());
    white.closeSubpath();
    painter.fillPath(white, kWhiteShare);
  }
  painter.setPen(QPen(kLevel, 1));
  painter.drawLine(QPointF(plot.left(), YOf(0.5)), QPointF(plot.right(), YOf(0.5)));
  DrawMoveNumbers(painter);
  if (current_ >= 0 && current_ < static_cast<int>(scores_.size())) {
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.drawLine(QPointF(XOf(current_), plot.top()), QPointF(XOf(current_), plot.bottom()));
  }
  // After the curve and the current line, so that the dots lie on top of both.
  DrawMarks(painter);
  if (hasFocus()) {
    painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

int TEvalGraph::NumberWidth() const {
  // No smaller than any number drawn, so one width serves for all the labels.
  const int lastMove = firstMove_ + static_cast<int>(scores_.size()) / 2;
  return fontMetrics().horizontalAdvance(QString::number(lastMove)) +
         2 * fontMetrics().horizontalAdvance(' ');
}

std::vector<TEvalGraph::Numbered> TEvalGraph::NumberedMoves() const {
  std::vector<Numbered> numbered;
  const int last = static_cast<int>(scores_.size()) - 1;
  if (last < 1) return numbered;
  const int white = whiteFirst_ ? 1 : 0;  // white's moves lead to the odd positions when it begins
  // Counted by white's moves: with 41 scores, white beginning at 1, it is 1 + 39 / 2 = 20, whose
  // position is 39.
  const int lastMove = firstMove_ + (last - white) / 2;
  // Every move while the numbers have room, else every 2nd, 5th, 10th, 20th, 50th...
  const double moveWidth = 2 * (XOf(1) - XOf(0));
  int every = 1;
  // Runs through 2, 5, 10, 20, 50. With 5 pixels a move and labels 22 wide, 2 gives 10 and 5 gives
  // 25, so every fifth move is numbered. The bound on lastMove ends the loop even when moveWidth
  // is zero.
  for (int i = 0; every * moveWidth < NumberWidth() && every <= lastMove; ++i)
    every = i % 3 == 1 ? every / 2 * 5 : every * 2;
  for (int number = firstMove_; number <= lastMove; ++number) {
    const int index = 2 * (number - firstMove_) + white;
    // Multiples of the number itself, not counted from the first move. When black begins at 12,
    // number 12 falls on index 0, the start, and is left out; 13 stands at 2.
    if (number % every == 0 && index >= 1 && index <= last) numbered.push_back({index, number});
  }
  return numbered;
}

void TEvalGraph::DrawMoveNumbers(QPainter& painter) const {
  const QRectF plot = PlotArea();
  const int label = NumberWidth();
  painter.setPen(palette().color(QPalette::WindowText));
  for (const auto& [index, number] : NumberedMoves()) {
    const double x = XOf(index);
    painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + kTick));
    // Centred under the tick but pushed inwards at the edges; the inner maximum keeps the clamp's
    // upper bound from falling below its lower one.
    const double left = std::clamp(x - label / 2.0, 0.0, static_cast<double>(std::max(0, width() - label)));
    painter.drawText(QRectF(left, plot.bottom() + kTick, label, fontMetrics().height()), Qt::AlignCenter,
                     QString::number(number));
  }
}

void TEvalGraph::DrawMarks(QPainter& painter) const {
  // Saved and restored so that the smoothing does not carry over to the focus frame drawn next.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(kBlackShare, 1));
  // Starts at 1 because no move leads to position 0; a mark whose score is unknown has no height
  // to be drawn at and is skipped.
  for (std::size_t i = 1; i < marks_.size() && i < scores_.size(); ++i) {
    if (marks_[i] == review::Mark::None || !scores_[i]) continue;
    painter.setBrush(MarkColor(marks_[i]));
    painter.drawEllipse(QPointF(XOf(static_cast<int>(i)), YOf(*scores_[i])), kDotRadius, kDotRadius);
  }
  painter.restore();
}

void TEvalGraph::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) Choose(IndexAt(static_cast<int>(event->position().x())));
}

void TEvalGraph::keyPressEvent(QKeyEvent* event) {
  const int step = event->key() == Qt::Key_Left ? -1 : event->key() == Qt::Key_Right ? 1 : 0;
  if (step == 0 || scores_.empty()) {
    // Passed on, so that keys the graph does not use can still reach its parent.
    QWidget::keyPressEvent(event);
    return;
  }
  // With no position chosen (-1) either arrow gives 0; at the ends the index stays and is chosen
  // again.
  Choose(std::clamp(current_ + step, 0, static_cast<int>(scores_.size()) - 1));
}

void TEvalGraph::Choose(int index) {
  // IndexAt gives -1 when there are no scores, so a click on an empty graph ends here.
  if (index < 0) return;
  // Before the signal, so that a listener asking Current() already gets the new index.
  SetCurrent(index);
  emit PositionChosen(index);
}
