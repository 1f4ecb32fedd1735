/*
 * Searches the positions before and after a move on one engine, brings both scores to white's side
 * and gives a reason only when the drop is judged a blunder. The bar below runs no search: it
 * shows the text handed to it and passes its button clicks to callbacks.
 */
#include "MoveGuard.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "Engine.h"
#include "MoveReasons.h"
#include "Pgn.h"
#include "ReviewMarks.h"

namespace guard {

namespace {

/// The review's score of a searched position, on white's side.
review::PositionScore ScoreOf(const reasons::Searched& searched, bool whiteToMove) {
  pgn::Evaluation eval{searched.Mate != 0, searched.Mate != 0 ? searched.Mate : searched.Centipawns};
  // The search scores for the side to move, so black's +150 becomes -150 here; mate values flip
  // the same way.
  if (!whiteToMove) eval.Value = -eval.Value;
  return review::FromEvaluation(eval);
}

}  // namespace

std::optional<reasons::Reason> BlunderReason(engine::TEngine& engine, const rules::Setup& before,
                                             const rules::Setup& after, const rules::Move& played,
                                             const std::atomic<bool>& stop) {
  if (!rules::HasLegalMove(after.Position)) return std::nullopt;  // it mated or drew at once
  engine::SearchDeadline deadline;
  const auto search = [&](const rules::Setup& setup) {
    // Set anew for each search, so the second gets its full 200 ms.
    deadline.Set(engine::SearchDeadline::Clock::now(), kSearchTime, kSearchTime);
    return reasons::Search(engine, setup, engine::UntilDeadline(deadline), stop);
  };
  const reasons::Evidence evidence{before, played, search(before), search(after)};
  if (stop.load()) return std::nullopt;
  const bool white = before.Position.WhiteToMove;
  // The other side moves after the move, hence !white: +50 before and a reply of +250 for black
  // compare as +50 and -250.
  const review::Judgement judged =
      review::Judge(ScoreOf(evidence.Best, white), ScoreOf(evidence.Reply, !white), white);
  if (judged.Marked != review::Mark::Blunder) return std::nullopt;
  return reasons::Find(evidence);
}

}  // namespace guard

TMoveGuardBar::TMoveGuardBar(QWidget* parent)
    : QFrame(parent),
      PlayAnyway(new QPushButton(tr("Jogar Mesmo Assim"), this)),
      Back(new QPushButton(tr("Voltar"), this)),
      reason_(new QLabel(this)) {
  setObjectName(QStringLiteral("AvisoLance"));
  setFrameShape(QFrame::StyledPanel);
  setAutoFillBackground(true);
  PlayAnyway->setObjectName(QStringLiteral("JogarMesmoAssim"));
  Back->setObjectName(QStringLiteral("VoltarLance"));
  reason_->setWordWrap(true);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(reason_, 1);
  layout->addWidget(PlayAnyway);
  layout->addWidget(Back);
  // The callback is read at the click, so it may be set after construction; an empty one is
  // skipped.
  connect(PlayAnyway, &QPushButton::clicked, this, [this] {
    if (OnPlayAnyway) OnPlayAnyway();
  });
  connect(Back, &QPushButton::clicked, this, [this] {
    if (OnBack) OnBack();
  });
  hide();
}

void TMoveGuardBar::Hold(const QString& reason, const QRect& area) {
  reason_->setText(reason);
  setAccessibleDescription(reason);
  const int height = heightForWidth(area.width()) > 0 ? heightForWidth(area.width()) : sizeHint().height();
  // QRect's bottom() is its last row: for rows 0 to 399 and a height of 40, the top is 360.
  setGeometry(area.x(), area.bottom() + 1 - height, area.width(), height);
  raise();
  show();
}

QString TMoveGuardBar::Reason() const { return reason_->text(); }
