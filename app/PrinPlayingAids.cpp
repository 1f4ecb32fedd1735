// The board's playing aids: the program plays by clicks as well as by dragging, and "Opções"
// switches what the board shows beside the pieces (the last move, a check, where the chosen
// piece may go), whether a promotion asks for the piece, and whether the computer varies its
// openings.
#include <QAction>
#include <QMenu>

#include "ChessBrd.h"
#include "OpeningVariety.h"
#include "Prin.h"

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
