// The options kept between runs: the check marks of the level, player, piece style, board,
// music and panel items and of the playing aids, the computer's engine, the folders the file dialogs were
// last used in (for 64-square games and for PGN games), the review's time per position, and the window's
// size and place. They are restored by clicking the items whose marks differ, so every setting reaches the
// board through its own handler; they are written when the window goes.
#include <QAction>
#include <QScreen>
#include <QSettings>
#include <vector>

#include "AnalysisPanel.h"
#include "ChessBrd.h"
#include "FileDialogs.h"
#include "GameClockText.h"
#include "PlayingStrength.h"
#include "Prin.h"
#include "Settings.h"
#include "TimeControlDialog.h"

namespace {

const QString kOpenFolder = QStringLiteral("Files/OpenFolder");
const QString kSaveFolder = QStringLiteral("Files/SaveFolder");
const QString kGameFolder = QStringLiteral("Files/GameFolder");  // of PGN games
const QString kGeometry = QStringLiteral("Window/Geometry");     // size, place and state, as Qt keeps them
const QString kPlace = QStringLiteral("Window/Place");           // where the window stood when not maximised

// The computer's engine: a program that has gone since is forgotten (the built-in engine plays).
const QString kEngineProgram = QStringLiteral("Engine/Program");
const QString kEngineName = QStringLiteral("Engine/Name");
const QString kEngineStrength = QStringLiteral("Engine/Strength");
const QString kEngineMoveTime = QStringLiteral("Engine/MoveTime");
constexpr int kStrongest = 100000;  // far beyond any program's Elo
// The time control, as game files write it; empty for games without clocks.
const QString kTimeControl = QStringLiteral("Clock/TimeControl");
const QString kReviewMsPerPosition = QStringLiteral("Review/MsPerPosition");
constexpr int kReviewMs[] = {50, 10000};  // the fewest and most milliseconds per position
const QString kCustomRating = QStringLiteral("Level/Rating");     // of "Força Personalizada"
const QString kAnalysisLines = QStringLiteral("Analysis/Lines");  // the best lines the panel shows

QString KeyOf(const QAction* item) { return QStringLiteral("Options/") + item->objectName(); }

struct RememberedItems {
  std::vector<QAction*> Choices;   // groups with exactly one item checked
  std::vector<QAction*> Switches;  // items that switch one setting on and off
};

RememberedItems Remembered(const TfrmPrin& w) {
  RememberedItems items{
      {w.Humano1, w.Computador1, w.Humano2, w.Computador2, w.Normal1, w.N3Dimenso1, w.TamanhoPequeno1,
       w.NotacaoCoordenadas1, w.NotacaoAlgebrica1, w.NotacaoFiguras1, w.NotacaoInglesa1},
      {w.Coordenadas1, w.Linhas1, w.BrancasemCima1, w.RealarltimoLance1, w.RealarXeque1,
       w.MostrarLancesVlidos1, w.PromoverSempreaDama1, w.VariarAberturas1, w.BlunderGuardAction, w.S1,
       w.Botoes1, w.Desenvolvimento1, w.Situacao1, w.Relogios1, w.BestMoveArrowAction, w.ShowAnalysisAction}};
  const std::array<QAction*, 6> levels = w.LevelItems();
  items.Choices.insert(items.Choices.begin(), levels.begin(), levels.end());
  items.Choices.insert(items.Choices.end(), w.BoardColourItems.begin(), w.BoardColourItems.end());
  return items;
}

}  // namespace

void TfrmPrin::RestoreSettings() {
  if (services_.Settings == nullptr || !settings::Readable(*services_.Settings)) return;
  const QSettings& store = *services_.Settings;
  const RememberedItems items = Remembered(*this);
  AnalysisPanel->SetLinesWanted(
      settings::Number(store, kAnalysisLines, 1, TAnalysisPanel::kMaxLines).value_or(1));
  // Of a group, the item remembered as checked is clicked; a switch is clicked when its
  // remembered mark differs.
  for (QAction* item : items.Choices)
    if (settings::Flag(store, KeyOf(item)) == true && !item->isChecked()) item->trigger();
  for (QAction* item : items.Switches) {
    const std::optional<bool> checked = settings::Flag(store, KeyOf(item));
    if (checked.has_value() && *checked != item->isChecked()) item->trigger();
  }
  for (const auto& [dialog, key] :
       {std::pair{services_.OpenDialog1, kOpenFolder}, {services_.SaveDialog1, kSaveFolder}}) {
    const QString folder = settings::Folder(store, key);
    if (!folder.isEmpty()) dialog->InitialDir = folder;
  }
  gameFolder_ = settings::Folder(store, kGameFolder);

  ExternalEngine engine = ChessBrd1->ChosenEngine();
  engine.Program = settings::Program(store, kEngineProgram).toStdString();
  engine.Name = engine.Program.empty() ? std::string() : settings::Text(store, kEngineName).toStdString();
  engine.Strength = settings::Number(store, kEngineStrength, -1, kStrongest).value_or(engine.Strength);
  engine.MoveTime =
      settings::Number(store, kEngineMoveTime, 1, TChessBrd::kMaxMoveTime).value_or(engine.MoveTime);
  ChessBrd1->SetChosenEngine(engine);
  SetTimeControl(chessclock::ReadTimeControlText(settings::Text(store, kTimeControl).toStdString(),
                                                 TTimeControlDialog::kShortestBase)
                     .value_or(chessclock::TimeControl{}));
  reviewMsPerPosition_ = settings::Number(store, kReviewMsPerPosition, kReviewMs[0], kReviewMs[1])
                             .value_or(reviewMsPerPosition_);
  customRating_ =
      settings::Number(store, kCustomRating, engine::kMinRating, engine::kMaxRating).value_or(customRating_);
  if (settings::Flag(store, KeyOf(ForcaPersonalizada1)) == true) SetCustomStrength(customRating_);
}

void TfrmPrin::RestoreGeometry() {
  if (services_.Settings == nullptr || !settings::Readable(*services_.Settings)) return;
  const QSettings& store = *services_.Settings;
  // A window kept on a larger screen, or beyond this one's edges, opens as it would the
  // first time, and so does one whose record cannot be read.
  const QVariant place = store.value(kPlace);
  const QVariant kept = store.value(kGeometry);
  if (place.typeId() != QMetaType::QRect || kept.typeId() != QMetaType::QByteArray) return;
  const QScreen* home = screen();
  if (home == nullptr || !home->availableGeometry().contains(place.toRect())) return;
  const QPoint standardPlace = pos();
  const QSize standardSize = size();
  if (restoreGeometry(kept.toByteArray())) return;
  resize(standardSize);
  move(standardPlace);
}

void TfrmPrin::SaveSwitch(const QAction* item) const {
  if (services_.Settings == nullptr) return;
  services_.Settings->setValue(KeyOf(item), item->isChecked());
  services_.Settings->sync();
}

void TfrmPrin::SaveSettings() const {
  if (services_.Settings == nullptr) return;
  QSettings& store = *services_.Settings;
  const RememberedItems items = Remembered(*this);
  for (const std::vector<QAction*>* group : {&items.Choices, &items.Switches})
    for (const QAction* item : *group) store.setValue(KeyOf(item), item->isChecked());
  store.setValue(kOpenFolder, services_.OpenDialog1->InitialDir);
  store.setValue(kSaveFolder, services_.SaveDialog1->InitialDir);
  store.setValue(kGameFolder, gameFolder_);
  store.setValue(kGeometry, saveGeometry());
  store.setValue(kPlace, normalGeometry());
  const ExternalEngine engine = ChessBrd1->ChosenEngine();
  store.setValue(kEngineProgram, QString::fromStdString(engine.Program));
  store.setValue(kEngineName, QString::fromStdString(engine.Name));
  store.setValue(kEngineStrength, engine.Strength);
  store.setValue(kEngineMoveTime, engine.MoveTime);
  store.setValue(kTimeControl, QString::fromStdString(chessclock::TimeControlText(TimeControl())));
  store.setValue(kReviewMsPerPosition, reviewMsPerPosition_);
  store.setValue(kAnalysisLines, AnalysisPanel->LinesWanted());
  store.setValue(KeyOf(ForcaPersonalizada1), ForcaPersonalizada1->isChecked());
  store.setValue(kCustomRating, customRating_);
  store.sync();
}
