// The board's playing aids: the program plays by clicks as well as by dragging, and "Opções"
// switches what the board shows beside the pieces (the last move, a check, where the chosen
// piece may go), whether a promotion asks for the piece, and whether the computer varies its
// openings. "Avisar Lances Ruins" holds back a human's blunder against the computer, in a game
// off the clocks: the board shows the position before it, and a bar says why the move is bad
// and lets the player play it anyway or go back and move again.
#include <QAction>
#include <QMenu>

#include "ChessBrd.h"
#include "GameSession.h"
#include "MessageText.h"
#include "MoveGuard.h"
#include "OpeningVariety.h"
#include "Panel.h"
#include "Pgn.h"
#include "Prin.h"
#include "ReasonText.h"
#include "RecordedGame.h"
#include "SearchWorker.h"

void TfrmPrin::createPlayingAids() {
  struct AidItem {
    QAction* TfrmPrin::*item;
    const char* name;
    const char* caption;
    bool checked;
    void (TfrmPrin::*handler)();
  };
  static const AidItem kAids[] = {
      {&TfrmPrin::RealarltimoLance1, "RealarltimoLance1", QT_TR_NOOP("&Realçar Último Lance"), true,
       &TfrmPrin::RealarltimoLance1Click},
      {&TfrmPrin::RealarXeque1, "RealarXeque1", QT_TR_NOOP("Realçar &Xeque"), true,
       &TfrmPrin::RealarXeque1Click},
      {&TfrmPrin::MostrarLancesVlidos1, "MostrarLancesVlidos1", QT_TR_NOOP("Mostrar Lances &Válidos"), true,
       &TfrmPrin::MostrarLancesVlidos1Click},
      {&TfrmPrin::PromoverSempreaDama1, "PromoverSempreaDama1", QT_TR_NOOP("Promover Sempre a &Dama"), false,
       &TfrmPrin::PromoverSempreaDama1Click},
      {&TfrmPrin::VariarAberturas1, "VariarAberturas1", QT_TR_NOOP("Var&iar Aberturas"), true,
       &TfrmPrin::VariarAberturas1Click},
      {&TfrmPrin::BlunderGuardAction, "BlunderGuardAction", QT_TR_NOOP("Avisar Lances Ruins (&H)"), false,
       &TfrmPrin::AvisarLancesRuins1Click},
  };
  // In their own group of "Opções", between the board's look and the music.
  QAction* musicGroup = Opes1->actions().at(Opes1->actions().indexOf(S1) - 1);
  Opes1->insertSeparator(musicGroup);
  for (const AidItem& aid : kAids) {
    auto* item = new QAction(tr(aid.caption), this);
    item->setObjectName(QLatin1String(aid.name));
    item->setCheckable(true);
    item->setChecked(aid.checked);
    connectItem(item, aid.handler);
    Opes1->insertAction(musicGroup, item);
    this->*aid.item = item;
  }

  ChessBrd1->SetClickToMove(true);
  ChessBrd1->SetHighlightLastMove(RealarltimoLance1->isChecked());
  ChessBrd1->SetHighlightCheck(RealarXeque1->isChecked());
  ChessBrd1->SetShowLegalTargets(MostrarLancesVlidos1->isChecked());
  ChessBrd1->SetChoosePromotion(!PromoverSempreaDama1->isChecked());
  ChessBrd1->OpeningVariety().SetEnabled(VariarAberturas1->isChecked());

  guardWorker_ = std::make_unique<TSearchWorker>();
  GuardBar = new TMoveGuardBar(ChessBrd1->parentWidget());
  GuardBar->OnPlayAnyway = [this] { ReleaseGuardedMove(true); };
  GuardBar->OnBack = [this] { ReleaseGuardedMove(false); };
}

void TfrmPrin::SetBoardAid(QAction* item, void (TChessBrd::*setter)(bool)) {
  item->setChecked(!item->isChecked());
  (ChessBrd1->*setter)(item->isChecked());
}

void TfrmPrin::RealarltimoLance1Click() { SetBoardAid(RealarltimoLance1, &TChessBrd::SetHighlightLastMove); }
void TfrmPrin::RealarXeque1Click() { SetBoardAid(RealarXeque1, &TChessBrd::SetHighlightCheck); }
void TfrmPrin::MostrarLancesVlidos1Click() {
  SetBoardAid(MostrarLancesVlidos1, &TChessBrd::SetShowLegalTargets);
}

void TfrmPrin::PromoverSempreaDama1Click() {
  PromoverSempreaDama1->setChecked(!PromoverSempreaDama1->isChecked());
  ChessBrd1->SetChoosePromotion(!PromoverSempreaDama1->isChecked());
}

void TfrmPrin::VariarAberturas1Click() {
  VariarAberturas1->setChecked(!VariarAberturas1->isChecked());
  ChessBrd1->OpeningVariety().SetEnabled(VariarAberturas1->isChecked());
}

void TfrmPrin::AvisarLancesRuins1Click() { BlunderGuardAction->setChecked(!BlunderGuardAction->isChecked()); }

// ---- The guard against blunders --------------------------------------------------------------------

void TfrmPrin::GuardMove() {
  const bool moverWhite = !ChessBrd1->HistoryEndWhite();
  if (!BlunderGuardAction->isChecked() || session_->HasClocks() || session_->ComputerPlays(moverWhite) ||
      !session_->ComputerPlays(!moverWhite))
    return;
  const pgn::Game game = pgn::RecordedGame(*ChessBrd1);
  if (game.Moves.empty()) return;
  const rules::Setup before = pgn::SetupAfter(game, game.Moves.size() - 1);
  const rules::Setup after = pgn::SetupAfter(game, game.Moves.size());
  const GameMoveId made = LastMoveId();
  ChessBrd1->SetHeld(true);  // the computer waits for the verdict, and no move is taken
  guardWorker_->Run([this, before, after, played = game.Moves.back(), made](
                        engine::TEngine& engine, const std::atomic<bool>& stop) -> TSearchWorker::Done {
    std::optional<reasons::Reason> reason = guard::BlunderReason(engine, before, after, played, stop);
    return [this, made, before, reason = std::move(reason)] { GuardVerdict(made, before, reason); };
  });
}

TfrmPrin::GameMoveId TfrmPrin::LastMoveId() const {
  return {ChessBrd1->GameSerial(),
          TGameSession::Point(ChessBrd1->HistoryEndMove(), ChessBrd1->HistoryEndWhite())};
}

void TfrmPrin::GuardVerdict(GameMoveId made, const rules::Setup& before,
                            const std::optional<reasons::Reason>& reason) {
  if (made != LastMoveId()) return;  // a new game, or a move taken back, meanwhile
  if (!reason) {
    ChessBrd1->SetHeld(session_->Holds());
    return;
  }
  guarded_ = made;
  ChessBrd1->ShowPreview(before.Position.Board);
  const QString text = ShownText(reasons::ReasonText(*reason, TypingLetters()));
  GuardBar->Hold(text, ChessBrd1->geometry());
  Anuncio1->SetCaption(tr("Lance ruim: %1").arg(ShownText(reasons::SpokenReason(*reason))));
  SetStatus(tr("Lance ruim: %1").arg(text));
}

void TfrmPrin::ReleaseGuardedMove(bool played) {
  GuardBar->hide();
  ChessBrd1->EndPreview();
  const bool current = guarded_ == LastMoveId();
  guarded_.reset();
  if (current && played) SetStatus(tr("Jogo em andamento!"));
  if (current && !played) TakeBackMoves(1);
  ChessBrd1->SetHeld(session_->Holds());
}
