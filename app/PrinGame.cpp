// Game commands (new game, back, forward, stop, think, a click on the move list) and the
// window's answers to the board's events: the move list, the status line, the sounds and
// the game's clock.
#include <QLineEdit>
#include <QListWidget>
#include <string>
#include <vector>

#include "ChessBrd.h"
#include "MoveList.h"
#include "Panel.h"
#include "Prin.h"
#include "ReviewWindow.h"
#include "TimeStamps.h"
#include "WavePlayer.h"

// ---- Shared steps ------------------------------------------------------------------------------

// A line the user chose earlier is no longer the choice once the game has moved on: its
// selection goes, quietly, as the list follows the board.
void TfrmPrin::RefreshMoveList() {
  const std::vector<std::string> lines = MoveListLines();
  {
    const QSignalBlocker quiet(ListBox1);
    ListBox1->clearSelection();
  }
  movelist::ShowLines(*ListBox1, lines);
  MarkCurrentMove();
}

// The half-moves played up to the board's position: the inverse of a click's choice below.
int TfrmPrin::ShownHalfMove() const {
  return (ChessBrd1->CurrentMove() - 1) * 2 + (ChessBrd1->WhiteToMove() ? 0 : 1);
}

// The line after which the board stands.
void TfrmPrin::MarkCurrentMove() {
  movelist::MarkLine(*ListBox1, ShownHalfMove() - 1, tr("Lance atual"));
  ShowPointInWords();
  ShowClocks();
  AnalyseShownPosition();
  if (AnalisePartida1 != nullptr) AnalisePartida1->FollowBoard();
}

void TfrmPrin::SetStatus(const QString& text) { Panel1->SetCaption(text); }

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

void TfrmPrin::btPensarClick() {
  ChessBrd1->StartThinking();
  SetStatus(tr("Jogo em andamento!"));
}

void TfrmPrin::Continuar1Click() { btPensarClick(); }

// Line i shows half-move i + 1; the position after it is move (i + 1) div 2 + 1 with white
// to move when i + 1 is even. No selection is the position before the first move.
void TfrmPrin::ListBox1Click() {
  const QList<QListWidgetItem*> selected = ListBox1->selectedItems();
  const int halfMove = (selected.isEmpty() ? -1 : ListBox1->row(selected.first())) + 1;
  // The line already shown asks for no step: the computer thinking there thinks on.
  if (halfMove == ShownHalfMove()) return;
  ChessBrd1->GotoMove(halfMove / 2 + 1, halfMove % 2 == 0);
  MarkCurrentMove();
}

// ---- The board's events (each overwrites the status, so the last one of a move stands) -------

void TfrmPrin::ChessBrd1LegalMove(TObject*, Square, Square) {
  ClockAfterMove();
  RefreshMoveList();
  SetStatus(tr("Jogo em andamento!"));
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
  RunClocks();  // the game is over: the clocks stop
}

void TfrmPrin::ChessBrd1Draw(TObject*) {
  services_.Sound->Play(QStringLiteral("Empate.wav"));
  const QString time = MeasureGame();
  SetStatus(ChessBrd1->IsFiftyMoveDraw() ? tr("Empate pela regra dos 50 lances! - Tempo: %1 hs").arg(time)
                                         : tr("Jogo empatado! - Tempo: %1 hs").arg(time));
  RunClocks();
}

void TfrmPrin::ChessBrd1IllegalMove(TObject*, Square) { SetStatus(tr("Lance ilegal!")); }
