// The main menu: items with their captions, shortcuts and starting check marks, and the
// handler each one runs. A shortcut works while the menu is closed, exactly as a click.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "Prin.h"
#include "SpeedButton.h"

namespace {

QAction* Item(QWidget* owner, const char* name, const QString& caption, const QKeySequence& shortcut = {}) {
  auto* item = new QAction(caption, owner);
  item->setObjectName(QLatin1String(name));
  item->setShortcut(shortcut);
  return item;
}

QAction* CheckItem(QWidget* owner, const char* name, const QString& caption, bool checked,
                   const QKeySequence& shortcut = {}) {
  QAction* item = Item(owner, name, caption, shortcut);
  item->setCheckable(true);
  item->setChecked(checked);
  return item;
}

}  // namespace

void TfrmPrin::connectItem(QAction* item, void (TfrmPrin::*handler)()) {
  connect(item, &QAction::triggered, this, [this, item, handler] {
    // The menu has already inverted a checkable item's mark; put it back, so the handler
    // reads the mark as the user saw it and sets the new marks itself.
    if (item->isCheckable()) item->setChecked(!item->isChecked());
    (this->*handler)();
  });
}

void TfrmPrin::createActions() {
  NovoJogo1 = Item(this, "NovoJogo1", tr("&Novo Jogo"), Qt::Key_F2);
  Abrir1 = Item(this, "Abrir1", tr("A&brir"), Qt::Key_F3);
  Salvar1 = Item(this, "Salvar1", tr("Salva&r"), Qt::Key_F4);
  SalvarComo1 = Item(this, "SalvarComo1", tr("Salvar Co&mo"), Qt::Key_F5);
  AbrirPartida1 = Item(this, "AbrirPartida1", tr("Abrir Par&tida..."), Qt::SHIFT | Qt::Key_F3);
  SalvarPartida1 = Item(this, "SalvarPartida1", tr("Sa&lvar Partida..."), Qt::SHIFT | Qt::Key_F4);
  CopiarPosicao1 = Item(this, "CopiarPosicao1", tr("Copiar P&osição (FEN)"));
  ColarPosicao1 = Item(this, "ColarPosicao1", tr("Colar Posição (&FEN)"));
  CopiarPartida1 = Item(this, "CopiarPartida1", tr("Copiar Partida (P&GN)"));
  ConfigurarImpresso1 = Item(this, "ConfigurarImpresso1", tr("&Configurar Impressão"));
  Imprimir2 = Item(this, "Imprimir2", tr("&Imprimir Listagem"), Qt::CTRL | Qt::Key_P);
  ImprimirFormulrio1 = Item(this, "ImprimirFormulrio1", tr("Imprimir &Formulário"));
  ParardePensar1 = Item(this, "ParardePensar1", tr("&Parar de Pensar"), Qt::Key_F9);
  Continuar1 = Item(this, "Continuar1", tr("&Continuar"), Qt::Key_F10);
  Retroceder1 = Item(this, "Retroceder1", tr("&Voltar"), Qt::Key_F11);
  Avanar1 = Item(this, "Avanar1", tr("&Avançar"), Qt::Key_F12);
  SobreoProduto1 = Item(this, "SobreoProduto1", tr("Sobre o Pro&duto"));
  Sair1 = Item(this, "Sair1", tr("&Sair"), Qt::CTRL | Qt::Key_S);  // Ctrl+S quits; F4 saves

  Principiante1 = CheckItem(this, "Principiante1", tr("&Principiante"), true);
  Novato1 = CheckItem(this, "Novato1", tr("&Novato"), false);
  NvelMdio1 = CheckItem(this, "NvelMdio1", tr("Ní&vel Médio"), false);  // N is Novato's letter
  Experiente1 = CheckItem(this, "Experiente1", tr("&Experiente"), false);
  Mestre1 = CheckItem(this, "Mestre1", tr("&Mestre"), false);
  GraoMestre1 = CheckItem(this, "GraoMestre1", tr("&Grão-Mestre (5 s por lance)"), false);

  Humano1 = CheckItem(this, "Humano1", tr("&Humano"), true);
  Computador1 = CheckItem(this, "Computador1", tr("&Computador"), false);
  Humano2 = CheckItem(this, "Humano2", tr("&Humano"), false);
  Computador2 = CheckItem(this, "Computador2", tr("&Computador"), true);
  Normal1 = CheckItem(this, "Normal1", tr("&Normal"), false);
  N3Dimenso1 = CheckItem(this, "N3Dimenso1", tr("&3ª Dimensão"), true);
  TamanhoPequeno1 = CheckItem(this, "TamanhoPequeno1", tr("&Tamanho Pequeno"), false);
  Coordenadas1 = CheckItem(this, "Coordenadas1", tr("C&oordenadas"), false);
  Linhas1 = CheckItem(this, "Linhas1", tr("&Linhas de Borda"), false);
  BrancasemCima1 = CheckItem(this, "BrancasemCima1", tr("Brancas em &Cima"), false);
  S1 = CheckItem(this, "S1", tr("&Música"), true, Qt::CTRL | Qt::Key_M);

  const std::pair<QAction*, void (TfrmPrin::*)()> handlers[] = {
      {NovoJogo1, &TfrmPrin::NovoJogo1Click},
      {Abrir1, &TfrmPrin::Abrir1Click},
      {Salvar1, &TfrmPrin::Salvar1Click},
      {SalvarComo1, &TfrmPrin::SalvarComo1Click},
      {AbrirPartida1, &TfrmPrin::AbrirPartida1Click},
      {SalvarPartida1, &TfrmPrin::SalvarPartida1Click},
      {CopiarPosicao1, &TfrmPrin::CopiarPosicao1Click},
      {ColarPosicao1, &TfrmPrin::ColarPosicao1Click},
      {CopiarPartida1, &TfrmPrin::CopiarPartida1Click},
      {ConfigurarImpresso1, &TfrmPrin::ConfigurarImpresso1Click},
      {Imprimir2, &TfrmPrin::Imprimir2Click},
      {ImprimirFormulrio1, &TfrmPrin::ImprimirFormulrio1Click},
      {ParardePensar1, &TfrmPrin::ParardePensar1Click},
      {Continuar1, &TfrmPrin::Continuar1Click},
      {Retroceder1, &TfrmPrin::Retroceder1Click},
      {Avanar1, &TfrmPrin::Avanar1Click},
      {SobreoProduto1, &TfrmPrin::SobreoProduto1Click},
      {Sair1, &TfrmPrin::Sair1Click},
      {Principiante1, &TfrmPrin::Principiante1Click},
      {Novato1, &TfrmPrin::Novato1Click},
      {NvelMdio1, &TfrmPrin::NvelMdio1Click},
      {Experiente1, &TfrmPrin::Experiente1Click},
      {Mestre1, &TfrmPrin::Mestre1Click},
      {GraoMestre1, &TfrmPrin::GraoMestre1Click},
      {Humano1, &TfrmPrin::Humano1Click},
      {Computador1, &TfrmPrin::Computador1Click},
      {Humano2, &TfrmPrin::Humano2Click},
      {Computador2, &TfrmPrin::Computador2Click},
      {Normal1, &TfrmPrin::Normal1Click},
      {N3Dimenso1, &TfrmPrin::N3Dimenso1Click},
      {TamanhoPequeno1, &TfrmPrin::TamanhoPequeno1Click},
      {Coordenadas1, &TfrmPrin::Coordenadas1Click},
      {Linhas1, &TfrmPrin::Linhas1Click},
      {BrancasemCima1, &TfrmPrin::BrancasemCima1Click},
      {S1, &TfrmPrin::S1Click},
  };
  for (const auto& [item, handler] : handlers) connectItem(item, handler);
}

void TfrmPrin::createMenus() {
  Jogo1 = menuBar()->addMenu(tr("&Jogo"));
  Jogo1->addAction(NovoJogo1);
  Jogo1->addAction(Abrir1);
  Jogo1->addAction(Salvar1);
  Jogo1->addAction(SalvarComo1);
  Jogo1->addSeparator();
  Jogo1->addActions({AbrirPartida1, SalvarPartida1, CopiarPosicao1, ColarPosicao1, CopiarPartida1});
  Jogo1->addSeparator();
  Imprimir1 = Jogo1->addMenu(tr("&Imprimir"));
  Imprimir1->addAction(ConfigurarImpresso1);
  Imprimir1->addAction(Imprimir2);
  Imprimir1->addAction(ImprimirFormulrio1);
  Jogo1->addSeparator();
  Jogo1->addAction(ParardePensar1);
  Jogo1->addAction(Continuar1);
  Jogo1->addAction(Retroceder1);
  Jogo1->addAction(Avanar1);
  Jogo1->addSeparator();
  Jogo1->addAction(SobreoProduto1);
  Jogo1->addSeparator();
  Jogo1->addAction(Sair1);

  Nvel1 = menuBar()->addMenu(tr("&Nível"));
  Nvel1->addActions({Principiante1, Novato1, NvelMdio1, Experiente1, Mestre1, GraoMestre1});

  Opes1 = menuBar()->addMenu(tr("&Opções"));
  PeasBrancas1 = Opes1->addMenu(tr("Peças &Brancas"));
  PeasBrancas1->addActions({Humano1, Computador1});
  PeasPretas1 = Opes1->addMenu(tr("Peças &Pretas"));
  PeasPretas1->addActions({Humano2, Computador2});
  Opes1->addSeparator();
  TiposdePeas1 = Opes1->addMenu(tr("&Tipos de Peças"));
  TiposdePeas1->addActions({Normal1, N3Dimenso1, TamanhoPequeno1});
  Opes1->addActions({Coordenadas1, Linhas1, BrancasemCima1});
  Opes1->addSeparator();
  Opes1->addAction(S1);

  // Drop-down menus are windows of their own and do not take the window's font by themselves.
  for (QMenu* menu : menuBar()->findChildren<QMenu*>()) menu->setFont(font());

  // A menu title's access letter wins over a button's, as on every desktop: a letter claimed
  // twice ("&Nível" and "&Novo") is ambiguous, and neither would act on it. The button keeps
  // its underlined caption and works by a click; its menu item keeps its own shortcut.
  for (const QAction* title : menuBar()->actions()) {
    const QKeySequence letter = QKeySequence::mnemonic(title->text());
    for (TSpeedButton* button : {btVoltar, btParar, btAvancar, btPensar, btNovo, btoutro})
      if (!letter.isEmpty() && button->shortcut() == letter) button->setShortcut({});
  }
}
