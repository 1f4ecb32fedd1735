// Game commands (new game, back, forward, stop, think, a click on the move list) and the
// window's answers to the board's events: the move list, the status line, the sounds and
// the game's clock.
#include <QAccessible>
#include <QLineEdit>
#include <QListWidget>
#include <algorithm>
#include <string>
#include <vector>

#include "ChessBrd.h"
#include "GameSession.h"
#include "MoveList.h"
#include "Panel.h"
#include "Prin.h"
#include "ReviewWindow.h"
#include "TimeStamps.h"
#include "WavePlayer.h"

// ---- Shared steps ------------------------------------------------------------------------------

// A line the user chose earlier is no longer the choice once the game has moved on: its
// selection goes, quietly, as the list follows the board. A game that has ended has its result
// under its moves.
void TfrmPrin::RefreshMoveList() {
  // A game begun meanwhile gets its clocks first, and the end of the one before goes.
  session_->Follow();
  const gameend::GameEnd end = GameEnding();
  const std::string result = end.Over() ? ResultLine(end).toStdString() : std::string();
  {
    const QSignalBlocker quiet(ListBox1);
    ListBox1->clearSelection();
  }
  if (const std::optional<san::Letters> letters = ListLetters()) {
    movelist::ShowMoves(*ListBox1, movetext::HalfMoves(*ChessBrd1, *letters, FirstMoveNumber(), OpenedGame()),
                        result);
  } else {
    std::vector<std::string> lines = MoveListLines();
    if (!result.empty()) lines.push_back(result);
    movelist::ShowLines(*ListBox1, lines);
  }
  MarkCurrentMove();
}

// The half-moves played up to the board's position: the inverse of a click's choice below.
int TfrmPrin::ShownHalfMove() const { return session_->ShownPoint(); }

// The line after which the board stands.
void TfrmPrin::MarkCurrentMove() {
  movelist::MarkLine(*ListBox1, ShownHalfMove() - 1, tr("Lance atual"));
  ShowPointInWords();
  ShowClocks();
  AnalyseShownPosition();
  if (ReviewWindow != nullptr) ReviewWindow->FollowBoard();
  FollowBoardInLibrary();
}

void TfrmPrin::SetStatus(const QString& text) {
  // The announcement of a game's end lasts until the status changes.
  if (!Panel1->accessibleName().isEmpty()) Panel1->setAccessibleName(QString());
  Panel1->SetCaption(text);
}

void TfrmPrin::RefuseMove() {
  SetStatus(session_->Paused() ? tr("Jogo pausado — Jogo → Continuar") : tr("Lance ilegal!"));
}

QString TfrmPrin::ResultLine(const gameend::GameEnd& end) const {
  using gameend::Termination;
  static const std::pair<Termination, const char*> kWords[] = {
      {Termination::Checkmate, QT_TR_NOOP("xeque-mate")},
      {Termination::Stalemate, QT_TR_NOOP("afogamento")},
      {Termination::NoMatingMaterial, QT_TR_NOOP("material insuficiente")},
      {Termination::Repetition, QT_TR_NOOP("repetição tripla")},
      {Termination::FiftyMoves, QT_TR_NOOP("regra dos 50 lances")},
      {Termination::TimeForfeit, QT_TR_NOOP("tempo esgotado")},
      {Termination::Resignation, QT_TR_NOOP("abandono")},
      {Termination::DrawAgreed, QT_TR_NOOP("empate aceito")},
  };
  const auto* words = std::find_if(std::begin(kWords), std::end(kWords),
                                   [&end](const auto& entry) { return entry.first == end.How; });
  const QString sign = QString::fromStdString(gameend::ResultSign(end.Result));
  if (words == std::end(kWords)) return sign;
  return tr("%1 (%2)", "a game's result and how it ended").arg(sign, tr(words->second));
}

// The status line's name becomes the status and the result together, which a screen reader
// reads out as it reads every change of the status (and reads again on the line until the status
// changes); where Qt makes announcements (from 6.8) they are also announced.
void TfrmPrin::AnnounceEnd() {
  Panel1->setAccessibleName(QStringLiteral("%1 %2").arg(Panel1->Caption(), ResultLine(GameEnding())));
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  QAccessibleAnnouncementEvent announcement(Panel1, Panel1->accessibleName());
  announcement.setPoliteness(QAccessible::AnnouncementPoliteness::Assertive);
  QAccessible::updateAccessibility(&announcement);
#endif
}

void TfrmPrin::StampStart() { Edit1->setText(timestamps::StampText(services_.Now())); }

QString TfrmPrin::MeasureGame() {
  Edit2->setText(timestamps::StampText(services_.Now()));
  Edit3->setText(timestamps::ElapsedText(Edit1->text(), Edit2->text()));
  return Edit3->text();
}

void TfrmPrin::NewGame() {
  NomeArquivo.clear();
  setWindowTitle(tr("Zarquel - Novo Jogo"));
  ChessBrd1->NewGame();
  ChessBrd1->StartThinking();  // the computer opens at once when it plays white
  RefreshMoveList();
  SetStatus(tr("Iniciando o Jogo!"));
  StampStart();
  Edit2->clear();
  Edit3->clear();
}

// ---- Commands ---------------------------------------------------------------------------------

void TfrmPrin::btNovoClick() { NewGame(); }

void TfrmPrin::NovoJogo1Click() { NewGame(); }

// Stepping leaves thinking stopped and the status line as it is; the move list follows the
// end of the recorded game, so rebuilding it keeps its lines.
void TfrmPrin::btVoltarClick() {
  ChessBrd1->MoveBack();
  RefreshMoveList();
}

void TfrmPrin::Retroceder1Click() { btVoltarClick(); }

void TfrmPrin::btAvancarClick() {
  ChessBrd1->MoveForward();
  RefreshMoveList();
}

void TfrmPrin::Avanar1Click() { btAvancarClick(); }

void TfrmPrin::btPararClick() {
  ChessBrd1->StopThinking();
  SetStatus(tr("Jogo paralisado!"));
}

void TfrmPrin::ParardePensar1Click() { btPararClick(); }

// "Continuar" also ends a pause.
void TfrmPrin::btPensarClick() {
  if (session_->Paused()) session_->SetPaused(false);
  ChessBrd1->StartThinking();
  SetStatus(tr("Jogo em andamento!"));
}

void TfrmPrin::Continuar1Click() { btPensarClick(); }

// Line i shows half-move i + 1; the position after it is move (i + 1) div 2 + 1 with white
// to move when i + 1 is even. No selection is the position before the first move.
void TfrmPrin::ListBox1Click() {
  const QList<QListWidgetItem*> selected = ListBox1->selectedItems();
  // The result under the moves stands for the end of the game.
  const int end = TGameSession::Point(ChessBrd1->HistoryEndMove(), ChessBrd1->HistoryEndWhite());
  const int halfMove = std::min(end, (selected.isEmpty() ? -1 : ListBox1->row(selected.first())) + 1);
  // The line already shown asks for no step: the computer thinking there thinks on.
  if (halfMove == ShownHalfMove()) return;
  ChessBrd1->GotoMove(halfMove / 2 + 1, halfMove % 2 == 0);
  MarkCurrentMove();
}

// ---- The board's events (each overwrites the status, so the last one of a move stands) -------

void TfrmPrin::ChessBrd1LegalMove(TObject*, Square, Square) {
  session_->AfterMove();
  RefreshMoveList();
  SetStatus(tr("Jogo em andamento!"));
  GuardMove();
}

void TfrmPrin::ChessBrd1Capture(TObject*, Square, Square, char) {
  services_.Sound->Play(QStringLiteral("Captura.wav"));
  SetStatus(tr("Peça capturada!"));
}

// The promotion piece is left as the board proposes it: a queen.
void TfrmPrin::ChessBrd1Promotion(TObject*, Square, Square, char&) {
  services_.Sound->Play(QStringLiteral("Bell.wav"));
  SetStatus(tr("Peão Promovido!"));
}

void TfrmPrin::ChessBrd1Check(TObject*, Square, Square) {
  services_.Sound->Play(QStringLiteral("Cheque.wav"));
  SetStatus(tr("Xeque!"));
}

void TfrmPrin::ChessBrd1Mate(TObject*, Square, Square) {
  services_.Sound->Play(QStringLiteral("mate.wav"));
  SetStatus(tr("Xeque Mate! Tempo: %1 hs").arg(MeasureGame()));
  session_->Update();  // the game is over: the clocks stop
  RefreshMoveList();
  AnnounceEnd();
}

void TfrmPrin::ChessBrd1Draw(TObject*) {
  services_.Sound->Play(QStringLiteral("Empate.wav"));
  const QString time = MeasureGame();
  SetStatus(ChessBrd1->IsFiftyMoveDraw() ? tr("Empate pela regra dos 50 lances! - Tempo: %1 hs").arg(time)
                                         : tr("Jogo empatado! - Tempo: %1 hs").arg(time));
  session_->Update();
  RefreshMoveList();
  AnnounceEnd();
}

void TfrmPrin::ChessBrd1IllegalMove(TObject*, Square) { RefuseMove(); }
