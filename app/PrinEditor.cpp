// "Jogo → Editar Posição...": the player sets up a position and plays it from there, as if it
// had been opened from a file; cancelling leaves the game as it was.
#include <QAction>
#include <QMenu>
#include <cstdint>

#include "ChessBrd.h"
#include "ErrorBox.h"
#include "Pgn.h"
#include "PositionEditor.h"
#include "Prin.h"

void TfrmPrin::createEditorItem() {
  EditarPosicao1 = new QAction(tr("Editar Posi&ção..."), this);
  EditarPosicao1->setObjectName(QStringLiteral("EditarPosicao1"));
  connectItem(EditarPosicao1, &TfrmPrin::EditarPosicao1Click);
  // With the other ways of bringing a position in, after the pasting.
  Jogo1->insertAction(Jogo1->actions().at(Jogo1->actions().indexOf(ColarPosicao1) + 1), EditarPosicao1);
}

void TfrmPrin::EditarPosicao1Click() {
  TPositionEditor editor(ShownSetup(), *ChessBrd1, *services_.Errors, this);
  editor.setFont(font());
  if (editor.exec() != QDialog::Accepted) return;
  pgn::Game game;
  game.Start = editor.Setup();
  const std::uint64_t serial = ChessBrd1->GameSerial();
  ShowOpenedGame(game, tr("Posição editada"));
  // No file was opened: the status line says what happened, once the board has the position.
  if (ChessBrd1->GameSerial() != serial) SetStatus(tr("Posição editada"));
}
