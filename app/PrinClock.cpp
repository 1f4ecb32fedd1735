// The clocks of a game and its endings off the board, as the window shows them: the time
// control ("Relógio"), the two clocks beside the board, the pause, the flag's fall, resigning,
// a draw offered, and taking a move back. The game session keeps the clocks and judges the
// endings; a timer wakes the window only when a clock's text is about to change, and none runs
// while no clock does.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>
#include <algorithm>

#include "ChessBrd.h"
#include "ClockView.h"
#include "GameSession.h"
#include "Panel.h"
#include "Pgn.h"
#include "Prin.h"
#include "RecordedGame.h"
#include "TimeControlDialog.h"
#include "WavePlayer.h"

namespace {

using chessclock::Milliseconds;

const QString kLossSound = QStringLiteral("mate.wav");
const QString kDrawSound = QStringLiteral("Empate.wav");

}  // namespace

void TfrmPrin::createClockItems() {
  session_ =
      new TGameSession({*ChessBrd1, services_.Ticks,
                        [this](bool white) {
                          return white ? ChessBrd1->ComputerPlaysWhite() : ChessBrd1->ComputerPlaysBlack();
                        }},
                       this);
  clockTimer_ = new QTimer(this);
  clockTimer_->setSingleShot(true);
  connect(clockTimer_, &QTimer::timeout, session_, &TGameSession::Tick);
  RelogioBrancas1 = new TClockView(tr("Relógio das Brancas"), Frente2);
  RelogioPretas1 = new TClockView(tr("Relógio das Pretas"), Frente2);

  const auto item = [this](const char* name, const QString& caption, void (TfrmPrin::*handler)()) {
    auto* action = new QAction(caption, this);
    action->setObjectName(QLatin1String(name));
    connectItem(action, handler);
    return action;
  };
  Relogio1 = item("Relogio1", tr("Reló&gio..."), &TfrmPrin::Relogio1Click);
  Pausar1 = item("Pausar1", tr("Pa&usar"), &TfrmPrin::Pausar1Click);
  Pausar1->setCheckable(true);
  DesfazerLance1 = item("DesfazerLance1", tr("Desfa&zer Lance"), &TfrmPrin::DesfazerLance1Click);
  DesfazerLance1->setShortcut(Qt::CTRL | Qt::Key_Z);
  Abandonar1 = item("Abandonar1", tr("&Abandonar"), &TfrmPrin::Abandonar1Click);
  ProporEmpate1 = item("ProporEmpate1", tr("&Propor Empate"), &TfrmPrin::ProporEmpate1Click);
  Relogios1 = item("Relogios1", tr("&Relógios"), &TfrmPrin::Relogios1Click);
  Relogios1->setCheckable(true);
  Relogios1->setChecked(true);

  // "Jogo": after the steps through the game, before "Sobre o Produto".
  QAction* const aboutGroup = Jogo1->actions().at(Jogo1->actions().indexOf(SobreoProduto1) - 1);
  Jogo1->insertSeparator(aboutGroup);
  Jogo1->insertActions(aboutGroup, {Pausar1, DesfazerLance1});
  FimdeJogo1 = new QMenu(tr("Fim de Jogo (&X)"), Jogo1);
  FimdeJogo1->addActions({Abandonar1, ProporEmpate1});
  FimdeJogo1->setFont(font());
  Jogo1->insertMenu(aboutGroup, FimdeJogo1);
  // "Opções": beside the computer's engine; "Exibir": with the panels.
  Opes1->insertAction(Opes1->actions().at(Opes1->actions().indexOf(MotordeXadrez1) + 1), Relogio1);
  Exibir1->insertAction(Exibir1->actions().at(Exibir1->actions().indexOf(TelaCheia1) - 1), Relogios1);

  // The computer's view of the game, for a draw it is offered; the clocks it is told.
  ChessBrd1->ThinkingListeners().Subscribe(
      [this](const ThinkingReport& report) { session_->HearComputer(report); });
  ChessBrd1->SetSession(session_);
  connect(session_, &TGameSession::Changed, this, &TfrmPrin::SessionChanged);
  connect(session_, &TGameSession::Ended, this, &TfrmPrin::SessionEnded);
  session_->Start();
}

// ---- The clocks ----------------------------------------------------------------------------------

bool TfrmPrin::ClocksShown() const { return Relogios1->isChecked() && session_->HasClocks(); }

const chessclock::TimeControl& TfrmPrin::TimeControl() const { return session_->TimeControl(); }

void TfrmPrin::SetTimeControl(const chessclock::TimeControl& control) {
  if (session_->SetTimeControl(control)) {
    // A computer already searching was told the clocks it had: it searches again on these.
    ChessBrd1->StopThinking();
    session_->Start();
    ChessBrd1->StartThinking();
  } else {
    SetStatus(tr("O relógio vale a partir do próximo jogo."));
  }
}

Milliseconds TfrmPrin::ClockLeft(bool white) const { return session_->Left(white); }

gameend::GameEnd TfrmPrin::GameEnding() const { return session_->Ending(); }

void TfrmPrin::SessionChanged() {
  Pausar1->setChecked(session_->Paused());
  ChessBrd1->SetHeld(session_->Holds());  // the computer stops, and no move is taken
  DesfazerLance1->setEnabled(session_->CanTakeBack());
  const bool goesOn = session_->GoesOn();
  for (QAction* ending : {Abandonar1, ProporEmpate1, Pausar1}) ending->setEnabled(goesOn);
  if (RelogioBrancas1->isHidden() == ClocksShown()) LayOut();
  ShowClocks();
}

void TfrmPrin::ShowClocks() {
  if (session_->Follow()) return;  // shown as the new game's clocks started
  clockTimer_->stop();
  const TGameSession::Reading clocks = session_->Shown();
  RelogioBrancas1->Show(clocks.White, clocks.Running == true);
  RelogioPretas1->Show(clocks.Black, clocks.Running == false);
  if (const std::optional<Milliseconds> wake = session_->NextChange()) clockTimer_->start(*wake);
}

// ---- The endings ---------------------------------------------------------------------------------

void TfrmPrin::SessionEnded() {
  using gameend::Termination;
  const gameend::GameEnd end = session_->Ending();
  const bool draw = end.Result == "1/2-1/2";
  const bool whiteWins = end.Result == "1-0";
  QString status;
  if (end.How == Termination::TimeForfeit)
    status = draw        ? tr("Tempo esgotado! Jogo empatado! - Tempo: %1 hs")
             : whiteWins ? tr("Tempo esgotado! Vitória das Brancas! - Tempo: %1 hs")
                         : tr("Tempo esgotado! Vitória das Pretas! - Tempo: %1 hs");
  else if (end.How == Termination::Resignation)
    status =
        whiteWins ? tr("As Pretas abandonam! - Tempo: %1 hs") : tr("As Brancas abandonam! - Tempo: %1 hs");
  else
    status = tr("Empate aceito! - Tempo: %1 hs");
  services_.Sound->Play(draw ? kDrawSound : kLossSound);
  SetStatus(status.arg(MeasureGame()));
  RefreshMoveList();
  AnnounceEnd();
}

void TfrmPrin::Pausar1Click() {
  if (!session_->GoesOn()) return;
  session_->SetPaused(!session_->Paused());
  SetStatus(session_->Paused() ? tr("Jogo pausado!") : tr("Jogo em andamento!"));
}

void TfrmPrin::Abandonar1Click() {
  const std::optional<bool> white = session_->Resigner();
  if (!white) return;
  // The game goes on while the question is asked: it may have ended meanwhile, and then the
  // resignation is not taken.
  if (QMessageBox::question(this, tr("Abandonar"), tr("Abandonar a partida?")) == QMessageBox::Yes)
    session_->Resign(*white);
}

void TfrmPrin::ProporEmpate1Click() {
  switch (session_->OfferDraw()) {
    case TGameSession::DrawAnswer::NotNow:
    case TGameSession::DrawAnswer::Accepted:
      return;
    case TGameSession::DrawAnswer::Declined:
      SetStatus(tr("Empate recusado!"));
      return;
    case TGameSession::DrawAnswer::AskOpponent:
      break;
  }
  const QString question = ChessBrd1->HistoryEndWhite() ? tr("As Brancas propõem empate. As Pretas aceitam?")
                                                        : tr("As Pretas propõem empate. As Brancas aceitam?");
  const bool accepted = QMessageBox::question(this, tr("Propor Empate"), question) == QMessageBox::Yes;
  if (!session_->GoesOn()) return;  // it ended while the question was asked
  if (accepted)
    session_->AgreeDraw();
  else
    SetStatus(tr("Empate recusado!"));
}

// The session says how many half-moves go; the window takes them off the board's game.
void TfrmPrin::DesfazerLance1Click() {
  if (!session_->CanTakeBack()) return;  // after a flag's fall or a resignation
  TakeBackMoves(session_->TakeBackCount());
}

void TfrmPrin::TakeBackMoves(std::size_t count) {
  ChessBrd1->StopThinking();
  pgn::Game game = pgn::RecordedGame(*ChessBrd1);
  const std::size_t back = std::min(count, game.Moves.size());
  if (back > 0) {
    game.Moves.resize(game.Moves.size() - back);
    const bool opened = openedGame_ && ChessBrd1->GameSerial() == openedSerial_;
    ChessBrd1->LoadGame(game.Start.Position, game.Moves, game.Start.HalfMoveClock);
    if (opened) openedSerial_ = ChessBrd1->GameSerial();
    session_->TookBack(back);
    RefreshMoveList();
    SetStatus(tr("Lance desfeito!"));
  }
  ChessBrd1->StartThinking();
}

// ---- Options and the view ------------------------------------------------------------------------

void TfrmPrin::Relogio1Click() {
  TTimeControlDialog dialog(TimeControl(), this);
  if (dialog.exec() != QDialog::Accepted) return;
  SetTimeControl(dialog.Choice());
  if (services_.Settings != nullptr) SaveSettings();
}

void TfrmPrin::Relogios1Click() {
  Relogios1->setChecked(!Relogios1->isChecked());
  LayOut();
}

// ---- The game file -------------------------------------------------------------------------------

std::vector<std::optional<Milliseconds>> TfrmPrin::MoveClocks() const { return session_->MoveClocks(); }

void TfrmPrin::ShowMoveClocks(const std::vector<std::optional<Milliseconds>>& clocks) {
  session_->SetFileClocks(clocks);
}
