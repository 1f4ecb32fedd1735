/*
 * Lays out a headline score, the search figures, a line-count box and kMaxLines move lines, and
 * turns reports into clickable text. Begin comes first for a position: later reports are worded,
 * and clicked moves replayed, from the setup it stores. Hear files a usable iteration in lines_
 * under its line number and has ShowLine render it. A click comes back through MoveClicked, which
 * finds the stored line from the numbers in the link and hands the resulting position to
 * OnMoveClicked.
 */
#include "AnalysisPanel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "AnalysisText.h"

TAnalysisPanel::TAnalysisPanel(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("Analise1"));
  setAccessibleName(tr("Análise"));
  setFrameShape(QFrame::StyledPanel);
  auto* rows = new QVBoxLayout(this);
  rows->setContentsMargins(4, 2, 4, 2);
  rows->setSpacing(1);
  auto* top = new QHBoxLayout;
  score_ = new QLabel(this);
  // A label's accessible name is its text, the score and the lines themselves; what each is
  // goes in the description.
  score_->setAccessibleDescription(tr("Avaliação"));
  QFont bold = score_->font();
  bold.setBold(true);
  score_->setFont(bold);
  figures_ = new QLabel(this);
  figures_->setAccessibleDescription(tr("Profundidade e velocidade"));
  wanted_ = new QSpinBox(this);
  wanted_->setRange(1, kMaxLines);
  wanted_->setAccessibleName(tr("Linhas"));
  wanted_->setToolTip(tr("Número de linhas"));
  top->addWidget(score_);
  top->addWidget(figures_, 1);
  top->addWidget(wanted_);
  rows->addLayout(top);
  for (std::size_t i = 0; i < lineLabels_.size(); ++i) {
    QLabel* label = new QLabel(this);
    label->setAccessibleDescription(tr("Linha %1").arg(i + 1));
    label->setWordWrap(true);
    label->setTextFormat(Qt::RichText);
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    connect(label, &QLabel::linkActivated, this, [this](const QString& link) { MoveClicked(link); });
    rows->addWidget(label, 1);
    lineLabels_[i] = label;
  }
  // Lines beyond the number wanted are hidden but still filled by Hear, so raising the number
  // shows at once what has been heard for them.
  connect(wanted_, &QSpinBox::valueChanged, this, [this](int lines) {
    for (std::size_t i = 0; i < lineLabels_.size(); ++i)
      lineLabels_[i]->setVisible(static_cast<int>(i) < lines);
    if (OnLinesWanted) OnLinesWanted(lines);
  });
  // setRange moved the box from 0 to 1 before the handler above was connected, so the lines after
  // the first have to be hidden by hand here.
  for (std::size_t i = 1; i < lineLabels_.size(); ++i) lineLabels_[i]->hide();
}

int TAnalysisPanel::LinesWanted() const { return wanted_->value(); }

// Goes through the box, so a changed value also shows or hides labels and calls OnLinesWanted; an
// unchanged one does neither.
void TAnalysisPanel::SetLinesWanted(int lines) { wanted_->setValue(std::clamp(lines, 1, kMaxLines)); }

void TAnalysisPanel::Begin(const rules::Setup& point, std::optional<san::Letters> letters) {
  point_ = point;
  letters_ = letters;
  // Emptied along with the labels, so that BestLine does not return a line of the previous
  // position.
  lines_.fill(ThinkingReport{});
  score_->setText(QStringLiteral("…"));
  figures_->clear();
  for (QLabel* label : lineLabels_) label->clear();
}

void TAnalysisPanel::Hear(const ThinkingReport& report) {
  figures_->setText(tr("Prof. %1 · %2").arg(report.Depth).arg(analysis::SpeedText(report.NodesPerSecond)));
  // Depth and speed are refreshed by any report, but a line is replaced only by an iteration that
  // brings moves.
  if (report.Type != ThinkingReport::Kind::Iteration || report.Pv.empty()) return;
  // Report lines count from 1 and the array from 0; a number outside the panel's range is dropped
  // before it can index lines_.
  if (report.Line < 1 || report.Line > kMaxLines) return;
  lines_[static_cast<std::size_t>(report.Line - 1)] = report;
  if (report.Line == 1) score_->setText(analysis::ScoreText(report, point_.Position.WhiteToMove));
  ShowLine(report.Line - 1);
}

void TAnalysisPanel::ShowEnd(const QString& result, const QString& ending) {
  score_->setText(result);
  figures_->setText(ending);
}

// Each move links to "index:count", the count including the move itself: the third move of the
// second line is "1:3". MoveClicked reads the same form, so the two must change together.
void TAnalysisPanel::ShowLine(int index) {
  const ThinkingReport& line = lines_[static_cast<std::size_t>(index)];
  const std::vector<std::string> moves = analysis::LineMoves(point_, line.Pv, letters_);
  QString text = QStringLiteral("<b>%1</b>").arg(analysis::ScoreText(line, point_.Position.WhiteToMove));
  for (std::size_t i = 0; i < moves.size(); ++i)
    text += QStringLiteral(" <a href=\"%1:%2\" style=\"text-decoration:none\">%3</a>")
                .arg(index)
                .arg(i + 1)
                .arg(QString::fromStdString(moves[i]).toHtmlEscaped());
  lineLabels_[static_cast<std::size_t>(index)]->setText(text);
}

void TAnalysisPanel::MoveClicked(const QString& link) {
  const QStringList parts = link.split(QLatin1Char(':'));
  if (parts.size() != 2 || !OnMoveClicked) return;
  // Text that is not a number converts to 0, and the clamp keeps the index inside lines_ whatever
  // the link says.
  const int index = std::clamp(parts[0].toInt(), 0, kMaxLines - 1);
  const auto count = static_cast<std::size_t>(std::max(0, parts[1].toInt()));
  OnMoveClicked(analysis::PositionAfter(point_, lines_[static_cast<std::size_t>(index)].Pv, count));
}
