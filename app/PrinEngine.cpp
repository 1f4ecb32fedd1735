// "Opções → Motor de Xadrez...": the computer's engine, and a chosen program's failure told
// to the player (the built-in engine has taken over by then).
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
