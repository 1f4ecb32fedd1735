// The main menu: one table of its items with their captions, shortcuts and starting check
// marks, and the handler each one runs. A shortcut works while the menu is closed, exactly as
// a click.
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <cstdint>

#include "Prin.h"
#include "SpeedButton.h"

namespace {

/// Whether an item carries a check mark, and the mark it starts with.
enum class Mark : std::uint8_t { None, Off, On };

/// The alternatives of one setting, drawn as radio items. A click flips the item's mark as on a
/// check item (so "optional": the checked item unchecks too) and unchecks the alternative that
/// was checked; the choice remembers which, so the click can be taken back exactly.
class TChoice final : public QActionGroup {
 public:
  TChoice(QObject* parent, const QList<QAction*>& items) : QActionGroup(parent) {
    setExclusionPolicy(ExclusionPolicy::ExclusiveOptional);
    for (QAction* item : items) {
      // Connected before the group's own reaction, so it runs while the group still holds the
      // mark the item takes over.
      connect(item, &QAction::changed, this, [this, item] {
        if (item->isChecked() && checkedAction() != item) before_ = checkedAction();
      });
      addAction(item);
    }
  }

  /// Puts back the marks as they were before a click on item.
  void TakeBack(QAction* item) {
    const bool wasChecked = !item->isChecked();
    const QPointer<QAction> displaced = before_;  // checking it again records anew
    item->setChecked(wasChecked);
    if (!wasChecked && !displaced.isNull()) displaced->setChecked(true);
  }

 private:
  QPointer<QAction> before_;  // checked before the item checked last
};

}  // namespace

void TfrmPrin::connectItem(QAction* item, void (TfrmPrin::*handler)()) {
  connect(item, &QAction::triggered, this, [this, item, handler] {
    // The menu has already changed a checkable item's mark (and, among alternatives, the
    // mark of the one checked before); put them back, so the handler reads the marks as the
    // user saw them and sets the new marks itself.
    if (auto* choice = dynamic_cast<TChoice*>(item->actionGroup()); choice != nullptr)
      choice->TakeBack(item);
    else if (item->isCheckable())
      item->setChecked(!item->isChecked());
    (this->*handler)();
  });
}

void TfrmPrin::createActions() {
  struct ItemRow {
    QAction* TfrmPrin::*item;
    const char* name;
    const char* caption;
    QKeySequence shortcut;
    Mark mark;
    void (TfrmPrin::*handler)();
  };
  const ItemRow kItems[] = {
      {&TfrmPrin::NovoJogo1, "NovoJogo1", QT_TR_NOOP("&Novo Jogo"), Qt::Key_F2, Mark::None,
       &TfrmPrin::NovoJogo1Click},
      {&TfrmPrin::Abrir1, "Abrir1", QT_TR_NOOP("A&brir"), Qt::Key_F3, Mark::None, &TfrmPrin::Abrir1Click},
      {&TfrmPrin::Salvar1, "Salvar1", QT_TR_NOOP("Salva&r"), Qt::Key_F4, Mark::None, &TfrmPrin::Salvar1Click},
      {&TfrmPrin::SalvarComo1, "SalvarComo1", QT_TR_NOOP("Salvar Co&mo"), Qt::Key_F5, Mark::None,
       &TfrmPrin::SalvarComo1Click},
      {&TfrmPrin::AbrirPartida1, "AbrirPartida1", QT_TR_NOOP("Abrir Par&tida..."), Qt::SHIFT | Qt::Key_F3,
       Mark::None, &TfrmPrin::AbrirPartida1Click},
      {&TfrmPrin::SalvarPartida1, "SalvarPartida1", QT_TR_NOOP("Sa&lvar Partida..."), Qt::SHIFT | Qt::Key_F4,
       Mark::None, &TfrmPrin::SalvarPartida1Click},
      {&TfrmPrin::CopiarPosicao1,
       "CopiarPosicao1",
       QT_TR_NOOP("Copiar P&osição (FEN)"),
       {},
       Mark::None,
       &TfrmPrin::CopiarPosicao1Click},
      {&TfrmPrin::ColarPosicao1,
       "ColarPosicao1",
       QT_TR_NOOP("Colar Posição (&FEN)"),
       {},
       Mark::None,
       &TfrmPrin::ColarPosicao1Click},
      {&TfrmPrin::CopiarPartida1,
       "CopiarPartida1",
       QT_TR_NOOP("Copiar Partida (P&GN)"),
       {},
       Mark::None,
       &TfrmPrin::CopiarPartida1Click},
      {&TfrmPrin::ConfigurarImpresso1,
       "ConfigurarImpresso1",
       QT_TR_NOOP("&Configurar Impressão"),
       {},
       Mark::None,
       &TfrmPrin::ConfigurarImpresso1Click},
      {&TfrmPrin::Imprimir2, "Imprimir2", QT_TR_NOOP("&Imprimir Listagem"), Qt::CTRL | Qt::Key_P, Mark::None,
       &TfrmPrin::Imprimir2Click},
      {&TfrmPrin::ImprimirFormulrio1,
       "ImprimirFormulrio1",
       QT_TR_NOOP("Imprimir &Formulário"),
       {},
       Mark::None,
       &TfrmPrin::ImprimirFormulrio1Click},
      {&TfrmPrin::ParardePensar1, "ParardePensar1", QT_TR_NOOP("&Parar de Pensar"), Qt::Key_F9, Mark::None,
       &TfrmPrin::ParardePensar1Click},
      {&TfrmPrin::Continuar1, "Continuar1", QT_TR_NOOP("&Continuar"), Qt::Key_F10, Mark::None,
       &TfrmPrin::Continuar1Click},
      {&TfrmPrin::Retroceder1, "Retroceder1", QT_TR_NOOP("&Voltar"), Qt::Key_F11, Mark::None,
       &TfrmPrin::Retroceder1Click},
      {&TfrmPrin::Avanar1, "Avanar1", QT_TR_NOOP("&Avançar"), Qt::Key_F12, Mark::None,
       &TfrmPrin::Avanar1Click},
      {&TfrmPrin::SobreoProduto1,
       "SobreoProduto1",
       QT_TR_NOOP("Sobre o Pro&duto"),
       {},
       Mark::None,
       &TfrmPrin::SobreoProduto1Click},
      // Ctrl+S quits; F4 saves.
      {&TfrmPrin::Sair1, "Sair1", QT_TR_NOOP("&Sair"), Qt::CTRL | Qt::Key_S, Mark::None,
       &TfrmPrin::Sair1Click},

      {&TfrmPrin::Principiante1,
       "Principiante1",
       QT_TR_NOOP("&Principiante"),
       {},
       Mark::On,
       &TfrmPrin::Principiante1Click},
      {&TfrmPrin::Novato1, "Novato1", QT_TR_NOOP("&Novato"), {}, Mark::Off, &TfrmPrin::Novato1Click},
      // N is Novato's letter.
      {&TfrmPrin::NvelMdio1,
       "NvelMdio1",
       QT_TR_NOOP("Ní&vel Médio"),
       {},
       Mark::Off,
       &TfrmPrin::NvelMdio1Click},
      {&TfrmPrin::Experiente1,
       "Experiente1",
       QT_TR_NOOP("&Experiente"),
       {},
       Mark::Off,
       &TfrmPrin::Experiente1Click},
      {&TfrmPrin::Mestre1, "Mestre1", QT_TR_NOOP("&Mestre"), {}, Mark::Off, &TfrmPrin::Mestre1Click},
      {&TfrmPrin::GraoMestre1,
       "GraoMestre1",
       QT_TR_NOOP("&Grão-Mestre (5 s por lance)"),
       {},
       Mark::Off,
       &TfrmPrin::GraoMestre1Click},
      {&TfrmPrin::ForcaPersonalizada1,
       "ForcaPersonalizada1",
       QT_TR_NOOP("&Força Personalizada..."),
       {},
       Mark::Off,
       &TfrmPrin::ForcaPersonalizada1Click},

      {&TfrmPrin::Humano1, "Humano1", QT_TR_NOOP("&Humano"), {}, Mark::On, &TfrmPrin::Humano1Click},
      {&TfrmPrin::Computador1,
       "Computador1",
       QT_TR_NOOP("&Computador"),
       {},
       Mark::Off,
       &TfrmPrin::Computador1Click},
      {&TfrmPrin::Humano2, "Humano2", QT_TR_NOOP("&Humano"), {}, Mark::Off, &TfrmPrin::Humano2Click},
      {&TfrmPrin::Computador2,
       "Computador2",
       QT_TR_NOOP("&Computador"),
       {},
       Mark::On,
       &TfrmPrin::Computador2Click},
      {&TfrmPrin::Normal1, "Normal1", QT_TR_NOOP("&Normal"), {}, Mark::Off, &TfrmPrin::Normal1Click},
      {&TfrmPrin::N3Dimenso1,
       "N3Dimenso1",
       QT_TR_NOOP("&3ª Dimensão"),
       {},
       Mark::On,
       &TfrmPrin::N3Dimenso1Click},
      {&TfrmPrin::TamanhoPequeno1,
       "TamanhoPequeno1",
       QT_TR_NOOP("&Tamanho Pequeno"),
       {},
       Mark::Off,
       &TfrmPrin::TamanhoPequeno1Click},
      {&TfrmPrin::Coordenadas1,
       "Coordenadas1",
       QT_TR_NOOP("C&oordenadas"),
       {},
       Mark::Off,
       &TfrmPrin::Coordenadas1Click},
      {&TfrmPrin::Linhas1, "Linhas1", QT_TR_NOOP("&Linhas de Borda"), {}, Mark::Off, &TfrmPrin::Linhas1Click},
      {&TfrmPrin::BrancasemCima1,
       "BrancasemCima1",
       QT_TR_NOOP("Brancas em &Cima"),
       {},
       Mark::Off,
       &TfrmPrin::BrancasemCima1Click},
      {&TfrmPrin::S1, "S1", QT_TR_NOOP("&Música"), Qt::CTRL | Qt::Key_M, Mark::On, &TfrmPrin::S1Click},
  };
  for (const ItemRow& row : kItems) {
    auto* item = new QAction(tr(row.caption), this);
    item->setObjectName(QLatin1String(row.name));
    item->setShortcut(row.shortcut);
    item->setCheckable(row.mark != Mark::None);
    item->setChecked(row.mark == Mark::On);
    this->*row.item = item;
    connectItem(item, row.handler);
  }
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
  Nvel1->addActions(
      {Principiante1, Novato1, NvelMdio1, Experiente1, Mestre1, GraoMestre1, ForcaPersonalizada1});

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
  // The alternatives of the level and of the pieces are radio items.
  const std::array<QAction*, 6> levels = LevelItems();
  new TChoice(this, QList<QAction*>(levels.begin(), levels.end()) << ForcaPersonalizada1);
  new TChoice(this, {Normal1, N3Dimenso1, TamanhoPequeno1});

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
