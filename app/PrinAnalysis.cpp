// The analysis: "Opções → Mostrar Análise" shows a panel with the score, depth, speed and best
// lines of the position on the board and an evaluation bar beside the board, and "Seta do
// Melhor Lance" draws the best line's first move on it; "Jogo → Dica" looks for a move for the
// human to move for about a second, tints its piece, draws it and says it.
//
// The panel follows the position shown: the game's current one or any point stepped to. Where
// the computer is about to think about that position itself, the panel shows the computer's
// own search instead of starting a second one. A program chosen in "Motor de Xadrez..."
// analyses in a process of its own; one that fails is named, and the built-in engine analyses
// in its place from then on, while the game goes on as it was.
#include <QAction>
#include <QMenu>
#include <QShortcut>

#include "AnalysisPanel.h"
#include "AnalysisText.h"
#include "Analyst.h"
#include "ChessBrd.h"
#include "EngineProbe.h"
#include "ErrorBox.h"
#include "EvalBar.h"
#include "GameSession.h"
#include "InfoLine.h"
#include "MessageText.h"
#include "Panel.h"
#include "Prin.h"
#include "ReasonText.h"
#include "SpokenMove.h"
#include "UciPosition.h"

void TfrmPrin::createAnalysisItems() {
  ShowAnalysisAction = new QAction(tr("Mostrar &Análise"), this);
  ShowAnalysisAction->setObjectName(QStringLiteral("MostrarAnalise1"));
  ShowAnalysisAction->setCheckable(true);
  connectItem(ShowAnalysisAction, &TfrmPrin::ShowAnalysisActionClick);
  BestMoveArrowAction = new QAction(tr("&Seta do Melhor Lance"), this);
  BestMoveArrowAction->setObjectName(QStringLiteral("SetaMelhorLance1"));
  BestMoveArrowAction->setCheckable(true);
  BestMoveArrowAction->setChecked(true);
  connectItem(BestMoveArrowAction, &TfrmPrin::BestMoveArrowActionClick);
  // With the board's other marks, after the legal moves.
  Opes1->insertActions(PromoverSempreaDama1, {ShowAnalysisAction, BestMoveArrowAction});

  HintAction = new QAction(tr("Dica (&H)"), this);
  HintAction->setObjectName(QStringLiteral("Dica1"));
  HintAction->setShortcut(Qt::CTRL | Qt::Key_H);
  connectItem(HintAction, &TfrmPrin::HintActionClick);
  Jogo1->insertAction(ParardePensar1, HintAction);

  AnalysisPanel = new TAnalysisPanel(Frente2);
  AnalysisPanel->hide();
  EvaluationBar = new TEvalBar(Frente2);
  EvaluationBar->hide();
  AnalysisPanel->OnLinesWanted = [this](int) { AnalyseShownPosition(); };
  // Esc brings the game back wherever the focus is, but only while a line's position shows:
  // otherwise it is the board's and the dialogs' key.
  backToGame_ = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  backToGame_->setEnabled(false);
  connect(backToGame_, &QShortcut::activated, this, [this] { ChessBrd1->EndPreview(); });
  AnalysisPanel->OnMoveClicked = [this](const rules::Position& position) {
    ShowLinePosition(position, tr("Análise: Esc volta ao jogo"));
  };
  ChessBrd1->OnPreviewEnded = [this] {
    backToGame_->setEnabled(false);
    ShowBestMoveArrow();
  };
  ChessBrd1->ThinkingListeners().Subscribe([this](const ThinkingReport& report) {
    if (watchingComputer_) HearAnalysis(report);
  });
  connect(session_, &TGameSession::HintFound, this, &TfrmPrin::ShowHint);
}

void TfrmPrin::ShowLinePosition(const rules::Position& position, const QString& status) {
  ChessBrd1->ShowPreview(position.Board);
  backToGame_->setEnabled(true);
  SetStatus(status);  // a click on the board also brings the game back
}

void TfrmPrin::ShowAnalysisActionClick() {
  const bool shown = !ShowAnalysisAction->isChecked();
  ShowAnalysisAction->setChecked(shown);
  watchingComputer_ = false;
  if (!shown) {
    analyst_.reset();  // its search ends with it, and a program it ran
    ChessBrd1->ShowArrow(TChessBrd::ArrowKind::BestMove, Square::None, Square::None);
  }
  AnalysisPanel->setVisible(shown);
  EvaluationBar->setVisible(shown);
  LayOut();
  AnalyseShownPosition();
}

void TfrmPrin::BestMoveArrowActionClick() {
  BestMoveArrowAction->setChecked(!BestMoveArrowAction->isChecked());
  ShowBestMoveArrow();
}

bool TfrmPrin::ComputerThinksHere() const {
  const bool atEnd = ChessBrd1->CurrentMove() == ChessBrd1->HistoryEndMove() &&
                     ChessBrd1->WhiteToMove() == ChessBrd1->HistoryEndWhite();
  return ChessBrd1->Thinking() || (atEnd && session_->ComputersTurn() && session_->GoesOn());
}

void TfrmPrin::AnalyseShownPosition() {
  if (!ShowAnalysisAction->isChecked()) return;
  const rules::Setup point = ShownSetup();
  AnalysisPanel->Begin(point, ListLetters());
  EvaluationBar->SetWhiteOnTop(ChessBrd1->WhiteOnTop());
  // A position the rules have ended has nothing left to search: the panel shows its result,
  // and no analyst keeps a core busy.
  if (const gameend::GameEnd end = gameend::AtShownPoint(*ChessBrd1); end.Over()) {
    analyst_.reset();
    watchingComputer_ = false;
    const QString sign = QString::fromStdString(gameend::ResultSign(end.Result));
    AnalysisPanel->ShowEnd(sign, ResultLine(end));
    EvaluationBar->SetShare(end.Result == "1-0" ? 1.0 : end.Result == "0-1" ? 0.0 : 0.5, sign);
    ShowBestMoveArrow();
    return;
  }
  EvaluationBar->SetShare(0.5, QString());
  if (!analyst_)
    analyst_ = std::make_unique<TAnalyst>(TAnalyst::Listeners{
        [this](const ThinkingReport& report) { HearAnalysis(report); },
        [this](const EngineFaultReport& fault) {
          failedProgram_ = ChessBrd1->ChosenEngine().Program;
          services_.Errors->ShowError(EngineFaultText(fault) + QLatin1Char('\n') +
                                      tr("A análise continua com o motor interno (Zarquel)."));
        },
        {}});
  watchingComputer_ = ComputerThinksHere();
  if (watchingComputer_) {
    analyst_->Stop();
    return;
  }
  ExternalEngine engine = ChessBrd1->ChosenEngine();
  if (engine.Program == failedProgram_) engine.Program.clear();
  analyst_->Analyse({point, UciPositionCommand(*ChessBrd1, ChessBrd1->Snapshot()), engine,
                     AnalysisPanel->LinesWanted(), 0, 0});
}

void TfrmPrin::HearAnalysis(const ThinkingReport& report) {
  // A line that cannot be played here belongs to a position the board has left.
  const rules::Setup& point = AnalysisPanel->Point();
  if (!report.Pv.empty() && LegalPrefix(point.Position, {report.Pv.front()}).empty()) return;
  AnalysisPanel->Hear(report);
  if (report.Type != ThinkingReport::Kind::Iteration || report.Line != 1 || report.Pv.empty()) return;
  const bool whiteToMove = point.Position.WhiteToMove;
  EvaluationBar->SetShare(analysis::WhiteShare(report, whiteToMove),
                          analysis::ScoreText(report, whiteToMove));
  ShowBestMoveArrow();
}

void TfrmPrin::ShowBestMoveArrow() {
  const std::vector<rules::Move>& best = AnalysisPanel->BestLine().Pv;
  const bool shown = ShowAnalysisAction->isChecked() && BestMoveArrowAction->isChecked() && !best.empty() &&
                     AnalysisPanel->Point().Position == ShownSetup().Position;
  ChessBrd1->ShowArrow(TChessBrd::ArrowKind::BestMove, shown ? best.front().From : Square::None,
                       shown ? best.front().To : Square::None);
}

void TfrmPrin::HintActionClick() {
  if (session_->ComputerPlays(ChessBrd1->WhiteToMove()) || ChessBrd1->Thinking() || !session_->GoesOn() ||
      !ChessBrd1->HasLegalMove()) {
    SetStatus(tr("A dica é para a vez de um jogador humano."));
    return;
  }
  ChessBrd1->EndPreview();
  session_->LookForHint(ShownSetup());
  SetStatus(tr("Procurando uma dica..."));
}

void TfrmPrin::ShowHint(const rules::Move& move, const std::optional<reasons::Reason>& reason) {
  ChessBrd1->ShowArrow(TChessBrd::ArrowKind::Hint, move.From, move.To);
  const QString words = ShownText(speech::MoveInWords(ShownSetup().Position, move));
  QString hint = tr("Sugestão: %1").arg(words);
  QString spoken = hint;
  if (reason) {
    // The status writes the reason's moves with the letters of the language shown; the screen
    // reader hears them in words.
    hint += QStringLiteral(" — ") + ShownText(reasons::ReasonText(*reason, TypingLetters()));
    spoken += QStringLiteral(" — ") + ShownText(reasons::SpokenReason(*reason));
  }
  Anuncio1->SetCaption(spoken);  // said by a screen reader
  SetStatus(hint);
}
