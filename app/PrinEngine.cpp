// "Opções → Motor de Xadrez...": the computer's engine, a chosen program's failure told to the
// player (the built-in engine has taken over by then), and the "Nível" menu out of use while a
// program plays.
#include <QAction>
#include <QMenu>

#include "ChessBrd.h"
#include "EngineDialog.h"
#include "ErrorBox.h"
#include "Prin.h"

void TfrmPrin::createEngineItem() {
  MotordeXadrez1 = new QAction(tr("Motor d&e Xadrez..."), this);
  MotordeXadrez1->setObjectName(QStringLiteral("MotordeXadrez1"));
  connectItem(MotordeXadrez1, &TfrmPrin::MotordeXadrez1Click);
  // With the players, whose engine it is.
  Opes1->insertAction(Opes1->actions().at(Opes1->actions().indexOf(PeasPretas1->menuAction()) + 1),
                      MotordeXadrez1);
  ChessBrd1->OnEngineFault = [this](const EngineFaultReport& report) { ChessBrd1EngineFault(report); };

  // The levels are the built-in engine's: while an installed program plays they would govern
  // only its stand-in, should the program fail, so they are shown out of use. Read as the menu
  // opens: a program is chosen in the dialog, read back from the settings, and dropped when it
  // fails.
  connect(Nvel1, &QMenu::aboutToShow, this, [this] {
    const bool builtInPlays = ChessBrd1->ChosenEngine().Program.empty();
    for (QAction* level : LevelItems()) level->setEnabled(builtInPlays);
    ForcaPersonalizada1->setEnabled(builtInPlays);
  });
}

void TfrmPrin::MotordeXadrez1Click() {
  TEngineDialog dialog(ChessBrd1->ChosenEngine(), this);
  dialog.setFont(font());
  if (dialog.exec() == QDialog::Accepted) ChessBrd1->SetChosenEngine(dialog.Choice());
}

void TfrmPrin::ChessBrd1EngineFault(const EngineFaultReport& report) {
  services_.Errors->ShowError(EngineFaultText(report) + QLatin1Char('\n') +
                              tr("O motor interno (Zarquel) continua a partida."));
}
