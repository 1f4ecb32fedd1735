#include "EvalGraph.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kMinimumHeight = 60;

}  // namespace

TEvalGraph::TEvalGraph(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("GraficoAvaliacao1"));
  setAccessibleName(tr("Gráfico da avaliação"));
  setMinimumHeight(kMinimumHeight);
  setFocusPolicy(Qt::StrongFocus);
}

void TEvalGraph::SetScores(std::vector<std::optional<double>> scores) {
  scores_ = std::move(scores);
  update();
}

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

double TEvalGraph::XOf(int index) const {
  const int last = std::max(1, static_cast<int>(scores_.size()) - 1);
  return static_cast<double>(index) * (width() - 1) / last;
}

int TEvalGraph::IndexAt(int x) const {
  if (scores_.empty()) return -1;
  const int last = static_cast<int>(scores_.size()) - 1;
  const double step = static_cast<double>(std::max(1, width() - 1)) / std::max(1, last);
  return std::clamp(static_cast<int>(std::lround(x / step)), 0, last);
}

void TEvalGraph::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRectF area = rect();
  painter.fillRect(area, QColor(40, 40, 40));
  // White's share: the area below the line, drawn from the known scores.
  QPainterPath white;
  white.moveTo(0, area.bottom());
  bool any = false;
  for (std::size_t i = 0; i < scores_.size(); ++i) {
    if (!scores_[i]) continue;
    white.lineTo(XOf(static_cast<int>(i)), area.bottom() - *scores_[i] * area.height());
    any = true;
  }
  if (any) {
    white.lineTo(white.currentPosition().x(), area.bottom());
    white.closeSubpath();
    painter.fillPath(white, QColor(235, 235, 235));
  }
  painter.setPen(QPen(palette().color(QPalette::Mid), 1, Qt::DashLine));
  painter.drawLine(QPointF(0, area.center().y()), QPointF(area.right(), area.center().y()));
  if (current_ >= 0 && current_ < static_cast<int>(scores_.size())) {
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.drawLine(QPointF(XOf(current_), 0), QPointF(XOf(current_), area.bottom()));
  }
  if (hasFocus()) {
    painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

void TEvalGraph::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) Choose(IndexAt(static_cast<int>(event->position().x())));
}

void TEvalGraph::keyPressEvent(QKeyEvent* event) {
  const int step = event->key() == Qt::Key_Left ? -1 : event->key() == Qt::Key_Right ? 1 : 0;
  if (step == 0 || scores_.empty()) {
    QWidget::keyPressEvent(event);
    return;
  }
  Choose(std::clamp(current_ + step, 0, static_cast<int>(scores_.size()) - 1));
}

void TEvalGraph::Choose(int index) {
  if (index < 0) return;
  SetCurrent(index);
  emit PositionChosen(index);
}
