/*
 * Runs the review of a game and shows its results as they arrive. Start copies the game and lays
 * out one position per half-move plus the starting one, so result i belongs to the position after
 * i half-moves, and move i - 1 is judged from results i - 1 and i. Heard stores each result and
 * refreshes the graph, the progress and the reasons. Finished judges the whole game, writes the
 * summary and passes the annotated copy to the receiver obtained at the start. While a review
 * runs, a timer keeps it held whenever the computer searches for its own move.
 */
#include "ReviewWindow.h"

#include <QCloseEvent>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "EvalGraph.h"
#include "MessageText.h"
#include "MoveListText.h"
#include "ReasonText.h"
#include "San.h"
#include "SpokenMove.h"

namespace {

constexpr int kHoldCheckMs = 20;  // how soon the review gives way to the computer's own search
constexpr double kMinSeconds = 0.05;
constexpr double kMaxSeconds = 10;

/// One side's count of each mark, and its accuracy.
QString Counts(const std::vector<review::Judgement>& moves) {
  // Missed and allowed mates are counted apart from the marks, so one move can add to a mark's
  // count and to a mate's count as well.
  const auto count = [&](auto test) {
    return static_cast<int>(std::count_if(moves.begin(), moves.end(), test));
  };
  const auto marked = [&](review::Mark mark) {
    return count([mark](const review::Judgement& j) { return j.Marked == mark; });
  };
  return TReviewWindow::tr(
             "imprecisões (?!): %1, erros (?): %2, erros graves (?\?): %3, mates perdidos: %4, "
             "mates permitidos: %5; precisão: %6%")
      .arg(marked(review::Mark::Inaccuracy))
      .arg(marked(review::Mark::Mistake))
      .arg(marked(review::Mark::Blunder))
      .arg(count([](const review::Judgement& j) { return j.MissedMate; }))
      .arg(count([](const review::Judgement& j) { return j.AllowedMate; }))
      .arg(QLocale(QLocale::Portuguese).toString(review::Accuracy(moves), 'f', 1));
}

}  // namespace

TReviewWindow::TReviewWindow(Hooks hooks, int msPerPosition, QWidget* parent)
    : QDialog(parent), hooks_(std::move(hooks)) {
  setObjectName(QStringLiteral("AnalisePartida1"));
  setWindowTitle(tr("Análise da Partida"));
  setAccessibleName(windowTitle());
  status_ = new QLabel(this);
  status_->setAccessibleName(tr("Estado da análise"));
  progress_ = new QProgressBar(this);
  progress_->setAccessibleName(tr("Progresso da análise"));
  graph_ = new TEvalGraph(this);
  graph_->setMinimumSize(320, 120);
  summary_ = new QLabel(this);
  summary_->setAccessibleName(tr("Resumo da análise"));
  summary_->setWordWrap(true);
  summary_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  reasons_ = new QListWidget(this);
  reasons_->setAccessibleName(tr("Motivos dos lances marcados"));
  reasons_->setWordWrap(true);
  reasons_->setVisible(false);
  seconds_ = new QDoubleSpinBox(this);
  seconds_->setRange(kMinSeconds, kMaxSeconds);
  seconds_->setSingleStep(kMinSeconds);
  seconds_->setDecimals(2);
  seconds_->setSuffix(QStringLiteral(" s"));
  // A remembered time outside the range is pulled to its nearest end: 20 ms becomes 0.05 s and
  // 20000 ms becomes 10 s. This runs before valueChanged is connected below, so filling in the
  // first value is not reported as the player's choice.
  seconds_->setValue(std::clamp(msPerPosition / 1000.0, kMinSeconds, kMaxSeconds));
  auto* secondsLabel = new QLabel(tr("&Tempo por posição:"), this);
  secondsLabel->setBuddy(seconds_);
  seconds_->setAccessibleName(tr("Tempo por posição"));
  start_ = new QPushButton(tr("&Analisar"), this);
  cancel_ = new QPushButton(tr("&Cancelar"), this);
  auto* close = new QPushButton(tr("&Fechar"), this);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(secondsLabel);
  buttons->addWidget(seconds_);
  buttons->addStretch();
  buttons->addWidget(start_);
  buttons->addWidget(cancel_);
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(status_);
  layout->addWidget(progress_);
  layout->addWidget(graph_, 1);
  layout->addWidget(summary_);
  layout->addWidget(reasons_);
  layout->addLayout(buttons);

  holdCheck_ = new QTimer(this);
  holdCheck_->setInterval(kHoldCheckMs);
  connect(holdCheck_, &QTimer::timeout, this, [this] { review_.SetHeld(hooks_.ComputerThinking()); });
  connect(start_, &QPushButton::clicked, this, &TReviewWindow::Start);
  connect(cancel_, &QPushButton::clicked, this, &TReviewWindow::Cancel);
  connect(close, &QPushButton::clicked, this, &QDialog::close);
  connect(seconds_, &QDoubleSpinBox::valueChanged, this, [this] { hooks_.TimeChosen(MsPerPosition()); });
  // The item carries the number of half-moves as a std::size_t, put there by ListReason; the type
  // read here must match the one stored.
  connect(reasons_, &QListWidget::itemActivated, this, [this](const QListWidgetItem* item) {
    hooks_.ShowPosition(item->data(Qt::UserRole).value<std::size_t>());
    FollowBoard();
  });
  connect(graph_, &TEvalGraph::PositionChosen, this, [this](int index) {
    hooks_.ShowPosition(static_cast<std::size_t>(index));
    FollowBoard();  // the board may not go there: a game changed since
  });
  cancel_->setEnabled(false);
}

// Rounded rather than cut, because a value such as 0.15 has no exact binary form and the product
// could fall just below the whole number of milliseconds.
int TReviewWindow::MsPerPosition() const { return static_cast<int>(std::lround(seconds_->value() * 1000)); }

void TReviewWindow::Start() {
  // A running review must stop before the game, positions and results it reports on are replaced
  // below.
  Cancel();
  game_ = hooks_.Game();
  // The receiver is asked for anew with each review, so the annotated game goes to the one that
  // belongs to the game copied here.
  reviewed_ = hooks_.Begin();
  positions_.clear();
  // The <= is deliberate: 40 half-moves give 41 positions, from 0, the start, to 40, the end.
  for (std::size_t i = 0; i <= game_.Moves.size(); ++i) positions_.push_back(pgn::SetupAfter(game_, i));
  results_.assign(positions_.size(), std::nullopt);
  heard_ = 0;
  graph_->SetScores(std::vector<std::optional<double>>(positions_.size()));
  graph_->SetMarks({});
  graph_->SetFirstMove(game_.Start.FullMoveNumber, game_.Start.Position.WhiteToMove);
  FollowBoard();
  progress_->setRange(0, static_cast<int>(positions_.size()));
  progress_->setValue(0);
  summary_->clear();
  reasons_->clear();
  reasons_->setVisible(false);
  KeepRoomForSummary();
  status_->setText(tr("Analisando a partida..."));
  start_->setEnabled(false);
  cancel_->setEnabled(true);
  // The hold is set before the review starts, so one begun during the computer's search does not
  // run freely until the first tick of the timer.
  review_.SetHeld(hooks_.ComputerThinking());
  holdCheck_->start();
  review_.SetThreads(hooks_.Threads());
  review_.Start(
      positions_, MsPerPosition(), [this](const TGameReview::Result& result) { Heard(result); },
      [this] { Finished(); });
}

void TReviewWindow::Cancel() {
  // Closing the window also comes through here; with no review running, the status text of a
  // finished one is left as it is.
  if (!review_.Running()) return;
  review_.Cancel();
  holdCheck_->stop();
  status_->setText(tr("Análise cancelada."));
  start_->setEnabled(true);
  cancel_->setEnabled(false);
}

void TReviewWindow::FollowBoard() {
  // This hook may be left empty; the line of the graph then stays where it is.
  if (hooks_.ShownPosition) graph_->SetCurrent(static_cast<int>(hooks_.ShownPosition()));
}

void TReviewWindow::closeEvent(QCloseEvent* event) {
  Cancel();
  QDialog::closeEvent(event);
}

void TReviewWindow::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  KeepRoomForSummary();
}

// The result depends on the present width, text and visible widgets, so this must run again after
// a change to any of them. Raising the minimum height from resizeEvent can cause another resize,
// but the width stays the same, so the same height comes out and it settles.
void TReviewWindow::KeepRoomForSummary() { setMinimumHeight(layout()->totalHeightForWidth(width())); }

void TReviewWindow::Heard(const TGameReview::Result& result) {
  if (result.Index >= results_.size()) return;
  // Stored before ListReason is called, which reads this result again to judge the move.
  results_[result.Index] = result;
  ++heard_;
  // Position 0 is the start of the game: no move leads to it, so there is nothing to explain.
  if (result.Reason && result.Index > 0) ListReason(result.Index, *result.Reason);
  std::vector<std::optional<double>> scores;
  // Positions not heard yet keep an empty place, so the place in the list remains the number of
  // half-moves.
  for (const auto& known : results_)
    scores.push_back(known ? std::optional<double>(known->Score.WhiteExpected) : std::nullopt);
  graph_->SetScores(std::move(scores));
  // Worked out afresh each time, since a new result can complete the pair needed for the move
  // before it and for the one after it.
  graph_->SetMarks(KnownMarks());
  progress_->setValue(static_cast<int>(heard_));
  status_->setText(tr("Analisando a partida: %1 de %2 posições").arg(heard_).arg(results_.size()));
}

void TReviewWindow::Finished() {
  holdCheck_->stop();
  start_->setEnabled(true);
  cancel_->setEnabled(false);
  std::vector<review::PositionScore> scores;
  std::vector<std::optional<pgn::Evaluation>> evals;
  std::vector<QString> reasons;
  for (const auto& result : results_) {
    // A position without a result gets a default score, which keeps the three lists in step with
    // positions_.
    scores.push_back(result ? result->Score : review::PositionScore{});
    evals.push_back(result ? result->Eval : std::nullopt);
    reasons.push_back(result && result->Reason ? ReasonText(*result->Reason) : QString());
  }
  std::vector<review::Judgement> white;
  std::vector<review::Judgement> black;
  // Three positions give two moves, 0 to 1 and 1 to 2. Writing i + 1 < size also avoids the
  // wrap-around that size() - 1 would have on an empty list. The mover is read from the position,
  // not from whether i is even, because a game may start with Black to move.
  for (std::size_t i = 0; i + 1 < scores.size(); ++i) {
    const bool whiteMoved = positions_[i].Position.WhiteToMove;
    (whiteMoved ? white : black).push_back(review::Judge(scores[i], scores[i + 1], whiteMoved));
  }
  summary_->setText(Summary(white, black));
  KeepRoomForSummary();
  status_->setText(tr("Análise concluída."));
  if (reviewed_) reviewed_(Annotated(game_, scores, evals, reasons));
}

std::vector<review::Mark> TReviewWindow::KnownMarks() const {
  // The first entry, and those with a neighbour still unheard, keep the mark's zero value.
  std::vector<review::Mark> marks(results_.size());
  for (std::size_t i = 1; i < results_.size(); ++i)
    if (results_[i - 1] && results_[i])
      marks[i] =
          review::Judge(results_[i - 1]->Score, results_[i]->Score, positions_[i - 1].Position.WhiteToMove)
              .Marked;
  return marks;
}

QString TReviewWindow::Summary(const std::vector<review::Judgement>& white,
                               const std::vector<review::Judgement>& black) {
  return tr("Brancas: %1").arg(Counts(white)) + QLatin1Char('\n') + tr("Pretas: %1").arg(Counts(black));
}

san::Letters TReviewWindow::Letters() const {
  return hooks_.Letters ? hooks_.Letters() : san::Letters::Portuguese;
}

QString TReviewWindow::ReasonText(const reasons::Reason& reason) const {
  return ShownText(reasons::ReasonText(reason, Letters()));
}

void TReviewWindow::ListReason(std::size_t index, const reasons::Reason& reason) {
  // The index must be at least 1, which Heard has checked: index - 1 is both the position before
  // the move and the move's place in the game. Without a score for that position the move can't be
  // judged, and no line is added.
  if (index > game_.Moves.size() || !results_[index - 1]) return;
  const rules::Setup& before = positions_[index - 1];
  const rules::Move& move = game_.Moves[index - 1];
  const bool white = before.Position.WhiteToMove;
  const review::Mark mark = review::Judge(results_[index - 1]->Score, results_[index]->Score, white).Marked;
  // For index 4 of a game from the usual start, positions_[3] has Black to move in full move 2, so
  // the line begins with "2...".
  const std::string played = std::to_string(before.FullMoveNumber) + (white ? "." : "...") +
                             san::WithLetters(san::Write(before.Position, move), Letters()) +
                             movetext::GlyphSign(review::GlyphOf(mark));
  // Giving the list as parent adds the item at its end and makes the list its owner.
  auto* item =
      new QListWidgetItem(QString::fromStdString(played) + QLatin1Char(' ') + ReasonText(reason), reasons_);
  item->setData(Qt::UserRole, QVariant::fromValue(index));
  // A screen reader gets the move and the reason in words instead of the notation shown on the
  // line.
  item->setData(Qt::AccessibleTextRole, ShownText(speech::MoveInWords(before.Position, move)) +
                                            QStringLiteral(": ") + ShownText(reasons::SpokenReason(reason)));
  reasons_->setVisible(true);
  KeepRoomForSummary();
}

pgn::Game TReviewWindow::Annotated(pgn::Game game, const std::vector<review::PositionScore>& scores,
                                   const std::vector<std::optional<pgn::Evaluation>>& evals,
                                   const std::vector<QString>& reasons) {
  // Works on its own copy of the game. Move i takes the evaluation and the reason at i + 1, the
  // position it leads to; moves beyond the scores are left untouched.
  for (std::size_t i = 0; i < game.Moves.size() && i + 1 < scores.size(); ++i) {
    pgn::MoveNotes& notes = pgn::NotesFor(game, i);
    // An earlier evaluation stays when the review has none for this position.
    if (i + 1 < evals.size() && evals[i + 1]) notes.Eval = evals[i + 1];
    const bool whiteMoved = pgn::SetupAfter(game, i).Position.WhiteToMove;
    const review::Mark mark = review::Judge(scores[i], scores[i + 1], whiteMoved).Marked;
    // The evaluation above is kept, while the glyphs and the reason the move already had remain
    // unchanged.
    if (mark == review::Mark::None) continue;
    // A move has one judgement of its quality: the review's replaces the "!" or "?" it had.
    std::erase_if(notes.Glyphs, [](int glyph) { return glyph >= 1 && glyph <= 6; });
    // Glyphs outside 1 to 6 survive: of 2 and 14, the 14 stays and the review's glyph follows it.
    notes.Glyphs.push_back(review::GlyphOf(mark));
    // ... and its reason the one an earlier review gave.
    notes.Reason = i + 1 < reasons.size() ? reasons[i + 1].toStdString() : std::string();
  }
  return game;
}
