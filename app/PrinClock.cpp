// The clocks of a game and its endings off the board: the time control ("Relógio"), the two
// clocks beside the board, the pause, the flag's fall, resigning, a draw offered, and taking a
// move back. The clocks run on the services' steady time and are read, never counted: a timer
// wakes the window only when a clock's text is about to change, and none runs while no clock
// does.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>
#include <algorithm>

#include "ChessBrd.h"
#include "ClockView.h"
#include "GameClockText.h"
#include "MatingChances.h"
#include "Panel.h"
#include "Pgn.h"
#include "Prin.h"
#include "RecordedGame.h"
#include "TimeControlDialog.h"
#include "Types.h"
#include "WavePlayer.h"

namespace {

using namespace std::chrono_literals;
using chessclock::Milliseconds;

const QString kLossSound = QStringLiteral("mate.wav");
const QString kDrawSound = QStringLiteral("Empate.wav");

// The computer takes a draw when it stands this close to equality after move kQuietMoves, or
// when it stands worse than kLosing (centipawns, from its side).
constexpr int kEqualMargin = 25;
constexpr int kQuietMoves = 30;
constexpr int kLosing = -150;

}  // namespace

void TfrmPrin::createClockItems() {
  clock_ = std::make_unique<chessclock::GameClock>(services_.Ticks);
  clockTimer_ = new QTimer(this);
  clockTimer_->setSingleShot(true);
  connect(clockTimer_, &QTimer::timeout, this, &TfrmPrin::ClockTick);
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

  // The computer's view of the game, for a draw it is offered.
  ChessBrd1->ThinkingListeners().Subscribe([this](const ThinkingReport& report) {
    if (report.Type != ThinkingReport::Kind::Iteration || report.Line != 1) return;
    computerScore_ =
        report.Mate ? (report.Score > 0 ? engine::kMateScore : -engine::kMateScore) : report.Score;
  });
  ChessBrd1->ClockReader = [this]() -> std::optional<ClockReading> {
    if (ChessBrd1->GameSerial() != clockSerial_) StartClocks();
    if (gameControl_.None()) return std::nullopt;
    // The computer's first search starts the clocks, as a human's first move does.
    if (!clocksStarted_) {
      clocksStarted_ = true;
      RunClocks();
    }
    const bool white = ChessBrd1->WhiteToMove();
    return ClockReading{clock_->Left(true).count(), clock_->Left(false).count(),
                        clock_->Increment(true).count(), clock_->Increment(false).count(),
                        clock_->MovesToGo(white)};
  };
  StartClocks();
}

// ---- The clocks ----------------------------------------------------------------------------------

bool TfrmPrin::ClocksShown() const {
  return Relogios1->isChecked() && (!gameControl_.None() || !fileClocks_.empty());
}

void TfrmPrin::StartClocks() {
  const bool shown = ClocksShown();
  clockSerial_ = ChessBrd1->GameSerial();
  gameControl_ = timeControl_;
  clock_->Reset(gameControl_);
  clockStart_ = static_cast<std::size_t>(ShownHalfMove());
  clockHistory_.assign(clockStart_ + 1, clock_->State());
  fileClocks_.clear();
  clocksStarted_ = false;
  ending_ = {};
  computerScore_.reset();
  Pausar1->setChecked(false);
  ChessBrd1->SetHeld(false);
  if (shown != ClocksShown()) LayOut();
  RunClocks();
}

void TfrmPrin::SetTimeControl(const chessclock::TimeControl& control) {
  timeControl_ = control;
  // A game under way keeps its clocks; one without a move made on them yet is played on the
  // new ones.
  const bool unplayed = clockHistory_.size() <= clockStart_ + 1 && GameGoesOn();
  if (ChessBrd1->GameSerial() != clockSerial_ || unplayed) {
    // A computer already searching was told the clocks it had: it searches again on these.
    ChessBrd1->StopThinking();
    StartClocks();
    ChessBrd1->StartThinking();
  } else {
    SetStatus(tr("O relógio vale a partir do próximo jogo."));
  }
}

Milliseconds TfrmPrin::ClockLeft(bool white) const { return clock_->Left(white); }

void TfrmPrin::ClockAfterMove() {
  if (gameControl_.None() || ChessBrd1->GameSerial() != clockSerial_) return;
  const auto halfMoves = static_cast<std::size_t>(ShownHalfMove());
  const bool mover = !ChessBrd1->WhiteToMove();
  if (clock_->Running() == mover && clock_->Flagged(mover)) {
    FlagFall(mover);  // the time ran out before the move was made
    return;
  }
  if (clockHistory_.size() != halfMoves || clock_->Running() != mover) {
    // A move from an earlier point cuts the game there: the clocks go on as they stood then.
    clockHistory_.resize(std::max<std::size_t>(1, halfMoves), clockHistory_.back());
    clock_->Restore(clockHistory_.back());
    clock_->Run(mover);
  }
  clock_->Switch();
  clockHistory_.push_back(clock_->State());
  clocksStarted_ = true;
  RunClocks();
}

// The board's own game-over mark lasts until the next move, over a new game or one opened: the
// end is judged afresh from the game itself.
gameend::GameEnd TfrmPrin::GameEnding() const {
  return ending_.Over() ? ending_ : gameend::AtHistoryEnd(*ChessBrd1);
}

bool TfrmPrin::GameGoesOn() const { return !GameEnding().Over(); }

void TfrmPrin::RunClocks() {
  const bool goesOn = GameGoesOn();
  if (!gameControl_.None() && goesOn && clocksStarted_ && !Pausar1->isChecked())
    clock_->Run(ChessBrd1->HistoryEndWhite());
  else
    clock_->Pause();
  using gameend::Termination;
  DesfazerLance1->setEnabled(ending_.How != Termination::TimeForfeit &&
                             ending_.How != Termination::Resignation);
  for (QAction* ending : {Abandonar1, ProporEmpate1, Pausar1}) ending->setEnabled(goesOn);
  ShowClocks();
}

void TfrmPrin::ShowClocks() {
  if (ChessBrd1->GameSerial() != clockSerial_) {
    StartClocks();
    return;
  }
  clockTimer_->stop();
  const auto shown = static_cast<std::size_t>(std::max(0, ShownHalfMove()));
  const bool atEnd = shown + 1 >= clockHistory_.size();
  Milliseconds white = atEnd ? clock_->Left(true) : clockHistory_[shown].White.Left;
  Milliseconds black = atEnd ? clock_->Left(false) : clockHistory_[shown].Black.Left;
  // A game file's clocks: each side's last reading up to the position shown.
  for (std::size_t i = 0; i < std::min(shown, fileClocks_.size()); ++i)
    if (fileClocks_[i]) (i % 2 == 0 ? white : black) = *fileClocks_[i];
  const std::optional<bool> running = clock_->Running();
  RelogioBrancas1->Show(white, atEnd && running == true);
  RelogioPretas1->Show(black, atEnd && running == false);
  if (!running) return;
  // Wake when the running clock's text next changes: tenths under ten seconds, else seconds.
  const Milliseconds left = clock_->Left(*running);
  const Milliseconds unit = left < 10s ? 100ms : 1000ms;
  clockTimer_->start(left % unit + 1ms);
}

void TfrmPrin::ClockTick() {
  const std::optional<bool> running = clock_->Running();
  if (running && clock_->Flagged(*running))
    FlagFall(*running);
  else
    ShowClocks();
}

// ---- The endings ---------------------------------------------------------------------------------

void TfrmPrin::FlagFall(bool white) {
  const pgn::Game game = pgn::RecordedGame(*ChessBrd1);
  const rules::Setup end = pgn::SetupAfter(game, game.Moves.size());
  // The side out of time loses, unless nothing could ever mate it.
  if (!rules::CanStillMate(end.Position.Board, !white))
    EndGame(gameend::Termination::TimeForfeit, "1/2-1/2", tr("Tempo esgotado! Jogo empatado! - Tempo: %1 hs"),
            kDrawSound);
  else if (white)
    EndGame(gameend::Termination::TimeForfeit, "0-1",
            tr("Tempo esgotado! Vitória das Pretas! - Tempo: %1 hs"), kLossSound);
  else
    EndGame(gameend::Termination::TimeForfeit, "1-0",
            tr("Tempo esgotado! Vitória das Brancas! - Tempo: %1 hs"), kLossSound);
}

void TfrmPrin::EndGame(gameend::Termination how, const char* result, const QString& status,
                       const QString& sound) {
  ending_ = {how, result};
  ChessBrd1->SetHeld(true);  // the computer stops, and no move is taken any more
  services_.Sound->Play(sound);
  SetStatus(status.arg(MeasureGame()));
  RunClocks();
  RefreshMoveList();
  AnnounceEnd();
}

void TfrmPrin::SetPaused(bool paused) {
  Pausar1->setChecked(paused);
  ChessBrd1->SetHeld(paused);
  RunClocks();
}

void TfrmPrin::Pausar1Click() {
  if (!GameGoesOn()) return;
  SetPaused(!Pausar1->isChecked());
  SetStatus(Pausar1->isChecked() ? tr("Jogo pausado!") : tr("Jogo em andamento!"));
}

void TfrmPrin::Abandonar1Click() {
  if (!GameGoesOn()) return;
  // The human to move resigns; while the computer thinks, the human playing it.
  bool white = ChessBrd1->HistoryEndWhite();
  if (white ? ChessBrd1->ComputerPlaysWhite() : ChessBrd1->ComputerPlaysBlack()) white = !white;
  if (white ? ChessBrd1->ComputerPlaysWhite() : ChessBrd1->ComputerPlaysBlack()) return;
  // The game goes on while the question is asked: it may have ended meanwhile.
  if (QMessageBox::question(this, tr("Abandonar"), tr("Abandonar a partida?")) != QMessageBox::Yes ||
      !GameGoesOn())
    return;
  if (white)
    EndGame(gameend::Termination::Resignation, "0-1", tr("As Brancas abandonam! - Tempo: %1 hs"), kLossSound);
  else
    EndGame(gameend::Termination::Resignation, "1-0", tr("As Pretas abandonam! - Tempo: %1 hs"), kLossSound);
}

void TfrmPrin::ProporEmpate1Click() {
  if (!GameGoesOn()) return;
  const bool computerWhite = ChessBrd1->ComputerPlaysWhite();
  const bool computerBlack = ChessBrd1->ComputerPlaysBlack();
  if (computerWhite && computerBlack) return;
  bool accepted = false;
  if (computerWhite || computerBlack) {
    accepted = computerScore_.has_value() &&
               (*computerScore_ < kLosing ||
                (ChessBrd1->HistoryEndMove() > kQuietMoves && std::abs(*computerScore_) <= kEqualMargin));
  } else {
    const QString question = ChessBrd1->HistoryEndWhite()
                                 ? tr("As Brancas propõem empate. As Pretas aceitam?")
                                 : tr("As Pretas propõem empate. As Brancas aceitam?");
    accepted = QMessageBox::question(this, tr("Propor Empate"), question) == QMessageBox::Yes;
    if (!GameGoesOn()) return;  // it ended while the question was asked
  }
  if (accepted)
    EndGame(gameend::Termination::DrawAgreed, "1/2-1/2", tr("Empate aceito! - Tempo: %1 hs"), kDrawSound);
  else
    SetStatus(tr("Empate recusado!"));
}

// Against the computer the human's last move goes with the computer's reply (or its search),
// so the human is to move again; between humans one half-move goes.
void TfrmPrin::DesfazerLance1Click() {
  if (!DesfazerLance1->isEnabled()) return;  // after a flag's fall or a resignation
  ChessBrd1->StopThinking();
  const bool computerWhite = ChessBrd1->ComputerPlaysWhite();
  const bool computerBlack = ChessBrd1->ComputerPlaysBlack();
  const bool computersTurn = ChessBrd1->HistoryEndWhite() ? computerWhite : computerBlack;
  pgn::Game game = pgn::RecordedGame(*ChessBrd1);
  const std::size_t back =
      std::min<std::size_t>(computerWhite != computerBlack && !computersTurn ? 2 : 1, game.Moves.size());
  if (back > 0) {
    game.Moves.resize(game.Moves.size() - back);
    const bool opened = openedGame_ && ChessBrd1->GameSerial() == openedSerial_;
    ChessBrd1->LoadGame(game.Start.Position, game.Moves, game.Start.HalfMoveClock);
    if (opened) openedSerial_ = ChessBrd1->GameSerial();
    clockSerial_ = ChessBrd1->GameSerial();
    clockHistory_.resize(
        std::max<std::size_t>(1, clockHistory_.size() - std::min(back, clockHistory_.size())));
    clock_->Restore(clockHistory_.back());
    clocksStarted_ = clockHistory_.size() > clockStart_ + 1;
    ending_ = {};
    ChessBrd1->SetHeld(Pausar1->isChecked());
    RefreshMoveList();
    RunClocks();
    SetStatus(tr("Lance desfeito!"));
  }
  ChessBrd1->StartThinking();
}

// ---- Options and the view ------------------------------------------------------------------------

void TfrmPrin::Relogio1Click() {
  TTimeControlDialog dialog(timeControl_, this);
  if (dialog.exec() != QDialog::Accepted) return;
  SetTimeControl(dialog.Choice());
  if (services_.Settings != nullptr) SaveSettings();
}

void TfrmPrin::Relogios1Click() {
  Relogios1->setChecked(!Relogios1->isChecked());
  LayOut();
}

// ---- The game file -------------------------------------------------------------------------------

std::vector<std::optional<Milliseconds>> TfrmPrin::MoveClocks() const {
  std::vector<std::optional<Milliseconds>> clocks;
  if (gameControl_.None() && fileClocks_.empty()) return clocks;
  // Half-move i is made from point i - 1: white's when i is odd; a game begun by black has no
  // half-move 1. Those played before the clocks started keep what a game file said of them.
  const std::size_t first = ChessBrd1->HistoryEntry(1, true) == nullptr ? 2 : 1;
  for (std::size_t i = first; i < clockHistory_.size(); ++i) {
    if (i > clockStart_)
      clocks.push_back((i % 2 == 1 ? clockHistory_[i].White : clockHistory_[i].Black).Left);
    else
      clocks.push_back(i - 1 < fileClocks_.size() ? fileClocks_[i - 1] : std::nullopt);
  }
  return clocks;
}

void TfrmPrin::ShowMoveClocks(const std::vector<std::optional<Milliseconds>>& clocks) {
  const bool shown = ClocksShown();
  fileClocks_ = clocks;
  // In the half-move numbering of the board: a game begun by black has no white half-move 0.
  if (ChessBrd1->HistoryEntry(1, true) == nullptr) fileClocks_.insert(fileClocks_.begin(), std::nullopt);
  if (shown != ClocksShown()) LayOut();
  ShowClocks();
}

void TfrmPrin::AddClockTags(pgn::Game& game) const {
  if (!gameControl_.None()) pgn::SetTag(game.Tags, "TimeControl", chessclock::TimeControlText(gameControl_));
  const std::vector<std::optional<Milliseconds>> clocks = MoveClocks();
  for (std::size_t i = 0; i < clocks.size() && i < game.Moves.size(); ++i)
    if (clocks[i]) pgn::NotesFor(game, i).ClockMs = clocks[i]->count();
  if (!ending_.Over()) return;
  game.Result = ending_.Result;
  pgn::SetTag(game.Tags, "Termination",
              ending_.How == gameend::Termination::TimeForfeit ? "time forfeit" : "normal");
}
