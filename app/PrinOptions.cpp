// The "Nível" and "Opções" menus: the check marks are the window's record of the settings,
// and each handler keeps them in step with the board's properties.
#include <QAction>
#include <QActionGroup>
#include <QInputDialog>
#include <QMenu>
#include <algorithm>

#include "ChessBrd.h"
#include "PlayingStrength.h"
#include "Prin.h"
#include "WoodLook.h"

// ---- Levels: exactly one checked; the depth counts from 1 for the first, the last is timed ----

namespace {
constexpr int kGrandMasterMoveTime = 5000;  // milliseconds, as the item says
// A rating plays on the timed search: its horizon, not the time, sets its strength, and a
// second a move keeps the game lively.
constexpr int kCustomStrengthMoveTime = 1000;
constexpr int kRatingStep = 100;
}  // namespace

std::array<QAction*, 6> TfrmPrin::LevelItems() const {
  return {Principiante1, Novato1, NvelMdio1, Experiente1, Mestre1, GraoMestre1};
}

void TfrmPrin::SetLevel(QAction* item, int depth, int moveTime, int rating) {
  for (QAction* level : LevelItems()) level->setChecked(level == item);
  ForcaPersonalizada1->setChecked(ForcaPersonalizada1 == item);
  ChessBrd1->SetSearchDepth(depth);  // all taken from the next search on
  ChessBrd1->SetMoveTime(moveTime);
  ChessBrd1->SetRating(rating);
}

void TfrmPrin::Principiante1Click() { SetLevel(Principiante1, 1); }
void TfrmPrin::Novato1Click() { SetLevel(Novato1, 2); }
void TfrmPrin::NvelMdio1Click() { SetLevel(NvelMdio1, 3); }
void TfrmPrin::Experiente1Click() { SetLevel(Experiente1, 4); }
void TfrmPrin::Mestre1Click() { SetLevel(Mestre1, 5); }
void TfrmPrin::GraoMestre1Click() { SetLevel(GraoMestre1, 8, kGrandMasterMoveTime); }

void TfrmPrin::ForcaPersonalizada1Click() {
  bool chosen = false;
  const int rating =
      QInputDialog::getInt(this, tr("Força Personalizada"),
                           tr("Força do computador, em pontos de rating (de %1, para quem começa, a %2):")
                               .arg(engine::kMinRating)
                               .arg(engine::kMaxRating),
                           customRating_, engine::kMinRating, engine::kMaxRating, kRatingStep, &chosen);
  if (chosen) SetCustomStrength(rating);
}

void TfrmPrin::SetCustomStrength(int rating) {
  customRating_ = std::clamp(rating, engine::kMinRating, engine::kMaxRating);
  SetLevel(ForcaPersonalizada1, 8, kCustomStrengthMoveTime, customRating_);
}

// ---- Players: either item of a pair hands its colour over to the other player -----------------

void TfrmPrin::SetPlayer(QAction* human, QAction* computer, bool computerPlays,
                         void (TChessBrd::*setter)(bool)) {
  human->setChecked(!computerPlays);
  computer->setChecked(computerPlays);
  (ChessBrd1->*setter)(computerPlays);  // restarts thinking, so a colour handed over moves now
}

void TfrmPrin::Humano1Click() {
  SetPlayer(Humano1, Computador1, Humano1->isChecked(), &TChessBrd::SetComputerPlaysWhite);
}

void TfrmPrin::Computador1Click() {
  SetPlayer(Humano1, Computador1, !Computador1->isChecked(), &TChessBrd::SetComputerPlaysWhite);
}

void TfrmPrin::Humano2Click() {
  SetPlayer(Humano2, Computador2, Humano2->isChecked(), &TChessBrd::SetComputerPlaysBlack);
}

void TfrmPrin::Computador2Click() {
  SetPlayer(Humano2, Computador2, !Computador2->isChecked(), &TChessBrd::SetComputerPlaysBlack);
}

// ---- Piece styles: the square stays 40 pixels; the small set is centred in it ------------------

void TfrmPrin::SetPieceStyle(QAction* item) {
  if (item->isChecked()) return;  // already shown: no reload
  const std::pair<QAction*, StandardSet> styles[] = {
      {Normal1, StandardSet::Size40},
      {N3Dimenso1, StandardSet::SizeVelmor40},
      {TamanhoPequeno1, StandardSet::SizeCm36},
  };
  for (const auto& [style, set] : styles) {
    style->setChecked(style == item);
    if (style == item) ChessBrd1->SetStandardSize(set);
  }
}

void TfrmPrin::Normal1Click() { SetPieceStyle(Normal1); }
void TfrmPrin::N3Dimenso1Click() { SetPieceStyle(N3Dimenso1); }
void TfrmPrin::TamanhoPequeno1Click() { SetPieceStyle(TamanhoPequeno1); }

// ---- Board options ---------------------------------------------------------------------------

void TfrmPrin::Coordenadas1Click() {
  const bool show = !Coordenadas1->isChecked();
  Coordenadas1->setChecked(show);
  using enum DisplayCoords;
  ChessBrd1->SetDisplayCoords(show ? CoordSet{West, North, East, South} : CoordSet{});
}

void TfrmPrin::Linhas1Click() {
  Linhas1->setChecked(!Linhas1->isChecked());
  ChessBrd1->SetBoardLines(Linhas1->isChecked());
}

void TfrmPrin::BrancasemCima1Click() {
  BrancasemCima1->setChecked(!BrancasemCima1->isChecked());
  ChessBrd1->SetWhiteOnTop(BrancasemCima1->isChecked());
}

// ---- Board colours: the wood, or plain squares in one of a few pairs ----------------------------

void TfrmPrin::createBoardColourItems() {
  struct ColourItem {
    const char* name;
    const char* caption;
  };
  // In the order of kAllBoardColours.
  static const ColourItem kItems[] = {
      {"WoodColoursAction", QT_TR_NOOP("&Madeira")},
      {"GreenColoursAction", QT_TR_NOOP("&Verde")},
      {"BlueColoursAction", QT_TR_NOOP("&Azul")},
      {"GreyColoursAction", QT_TR_NOOP("&Cinza")},
  };
  static_assert(std::size(kItems) == kAllBoardColours.size());
  // Beside the board's other looks, before its coordinates.
  BoardColoursMenu = new QMenu(tr("Cores do Tab&uleiro"), Opes1);
  Opes1->insertMenu(Coordenadas1, BoardColoursMenu);
  auto* group = new QActionGroup(this);
  for (std::size_t i = 0; i < kAllBoardColours.size(); ++i) {
    auto* item = new QAction(tr(kItems[i].caption), this);
    item->setObjectName(QLatin1String(kItems[i].name));
    item->setCheckable(true);
    group->addAction(item);
    BoardColoursMenu->addAction(item);
    const BoardColours colours = kAllBoardColours[i];
    connect(item, &QAction::triggered, this, [this, colours] { UseBoardColours(*ChessBrd1, colours); });
    BoardColourItems[i] = item;
  }
  BoardColourItems[0]->setChecked(true);
  BoardColoursMenu->setFont(Opes1->font());  // a submenu is a window of its own too
}
