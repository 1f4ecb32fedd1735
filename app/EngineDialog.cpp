/*
 * Lets the player choose between the built-in engine and a UCI program, and accepts a program only
 * after it has answered a probe. Picking a program leads to Greet, which starts the probe; the
 * answer arrives later in Probed, which stores it in probed_ and sets up the strength controls.
 * UpdateControls derives texts and enabled states from the buttons, the combo box, probe_ and
 * probed_, so it is called after a change to any of these. Choice reads the result from the same
 * state.
 */
#include "EngineDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "ChessBrd.h"

namespace {
constexpr double kShortestMoveTime = 0.1;  // seconds
}  // namespace

TEngineDialog::TEngineDialog(const ExternalEngine& current, QWidget* parent)
    : QDialog(parent), wantedStrength_(current.Strength) {
  setWindowTitle(tr("Motor de Xadrez"));
  BuiltIn = new QRadioButton(tr("&Interno (Zarquel)"), this);
  External = new QRadioButton(tr("Programa &UCI:"), this);
  Programs = new QComboBox(this);
  Programs->addItems(InstalledEnginePrograms());
  Browse = new QPushButton(tr("&Procurar..."), this);
  ProgramName = new QLabel(this);
  LimitStrength = new QCheckBox(tr("Limitar a &força:"), this);
  Strength = new QSpinBox(this);
  MoveTime = new QDoubleSpinBox(this);
  MoveTime->setRange(kShortestMoveTime, TChessBrd::kMaxMoveTime / 1000.0);
  MoveTime->setDecimals(1);
  MoveTime->setSingleStep(0.5);
  MoveTime->setSuffix(tr(" s"));
  MoveTime->setValue(current.MoveTime / 1000.0);
  Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  Buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
  Buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancelar"));

  auto* programRow = new QHBoxLayout;
  programRow->addWidget(External);
  programRow->addWidget(Programs, 1);
  programRow->addWidget(Browse);
  auto* form = new QFormLayout(this);
  form->addRow(BuiltIn);
  form->addRow(programRow);
  form->addRow(tr("Nome:"), ProgramName);
  form->addRow(LimitStrength, Strength);
  auto* timeLabel = new QLabel(tr("&Tempo por lance:"), this);
  timeLabel->setBuddy(MoveTime);
  form->addRow(timeLabel, MoveTime);
  form->addRow(Buttons);

  // A replaceable function; Browse looks it up at the moment of the click, so one assigned after
  // construction is used.
  AskForProgram = [this] {
    return QFileDialog::getOpenFileName(this, tr("Motor de Xadrez"), QStringLiteral("/usr/games"));
  };
  // Set, like the connections below, before the current engine is selected at the end, because
  // that selection may already start a probe.
  probe_.OnProbed = [this](const EngineProbeResult& result) { Probed(result); };
  connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Switching between the two engines toggles BuiltIn either way, so this one connection covers
  // both. On a switch to External the program shown is greeted unless probed_ already belongs to
  // it.
  connect(BuiltIn, &QRadioButton::toggled, this, [this] {
    if (External->isChecked() && probed_.Program != Programs->currentText()) Greet(Programs->currentText());
    UpdateControls();
  });
  connect(LimitStrength, &QCheckBox::toggled, this, [this] { UpdateControls(); });
  // A program is greeted only once the player picks it: it is a program of theirs, run.
  connect(Programs, &QComboBox::currentTextChanged, this, [this](const QString& program) {
    if (External->isChecked()) Greet(program);
    UpdateControls();
  });
  connect(Browse, &QPushButton::clicked, this, [this] {
    const QString program = AskForProgram();
    if (!program.isEmpty()) ChooseProgram(program);
  });

  if (current.Program.empty()) {
    BuiltIn->setChecked(true);
  } else {
    External->setChecked(true);
    ChooseProgram(QString::fromStdString(current.Program));
  }
  UpdateControls();
}

void TEngineDialog::ChooseProgram(const QString& program) {
  if (Programs->findText(program) < 0) Programs->addItem(program);
  // If this changes the text while External is checked, the handler above greets the program at
  // once; otherwise checking External on the next line may do so.
  Programs->setCurrentText(program);
  External->setChecked(true);
  // Chosen anew (its file may have changed): greeted again.
  if (!(probed_.Program == program && probe_.Probing())) Greet(program);
  UpdateControls();
}

void TEngineDialog::Greet(const QString& program) {
  // The old result is dropped and the new name noted before the probe starts, so that while
  // waiting nothing known about the previous program is shown or accepted.
  probed_ = {};
  probed_.Program = program;
  if (!program.isEmpty()) probe_.Probe(program);
}

void TEngineDialog::Probed(const EngineProbeResult& result) {
  probed_ = result;
  using enum TUciEngine::StrengthRange::Kind;
  if (result.Ok && result.Strength.Option != None) {
    // The range comes before the value, since a spin box clamps to the range it has: a wanted 1000
    // in a range from 1320 would become 1320.
    Strength->setRange(result.Strength.Min, result.Strength.Max);
    Strength->setSuffix(result.Strength.Option == Elo ? tr(" Elo") : QString());
    // A negative wanted strength means no limit; the box then shows the program's maximum,
    // unticked. Each program probed starts again from the strength the dialog was opened with.
    const bool limited = wantedStrength_ >= 0;
    Strength->setValue(limited ? wantedStrength_ : result.Strength.Max);
    LimitStrength->setChecked(limited);
  }
  UpdateControls();
}

void TEngineDialog::UpdateControls() {
  const bool external = External->isChecked();
  // The name must match as well, because the combo box can move on to another program while
  // probed_ still describes the last one greeted.
  const bool greeted = !probe_.Probing() && probed_.Ok && probed_.Program == Programs->currentText();
  Programs->setEnabled(external);
  Browse->setEnabled(external);
  // The order matters: a running probe is reported before probed_ is looked at, as its result is
  // not there yet.
  if (Programs->currentText().isEmpty()) {
    ProgramName->setText(tr("(nenhum programa encontrado)"));
  } else if (probe_.Probing()) {
    ProgramName->setText(tr("Consultando o programa..."));
  } else if (probed_.Program != Programs->currentText()) {
    ProgramName->clear();  // not picked, so not asked
  } else {
    ProgramName->setText(probed_.Ok ? probed_.Name : EngineFaultText(probed_.Fault));
  }
  const bool strengthOffered = greeted && probed_.Strength.Option != TUciEngine::StrengthRange::Kind::None;
  LimitStrength->setEnabled(external && strengthOffered);
  Strength->setEnabled(external && strengthOffered && LimitStrength->isChecked());
  Buttons->button(QDialogButtonBox::Ok)->setEnabled(!external || greeted);
}

ExternalEngine TEngineDialog::Choice() const {
  ExternalEngine choice;
  // The box holds seconds and the engine takes milliseconds; the added half rounds, so a product a
  // hair under 2300 still gives 2300.
  choice.MoveTime = static_cast<int>(MoveTime->value() * 1000 + 0.5);
  const bool rangeKnown = probed_.Ok && probed_.Strength.Option != TUciEngine::StrengthRange::Kind::None;
  // Without a known range the controls say nothing about the player's wish, so the strength passed
  // in is handed back unchanged. With one, -1 stands for no limit.
  choice.Strength = !rangeKnown ? wantedStrength_ : LimitStrength->isChecked() ? Strength->value() : -1;
  // Time and strength are filled in for the built-in engine too; only the program and its name
  // stay at their defaults.
  if (BuiltIn->isChecked()) return choice;
  choice.Program = Programs->currentText().toStdString();
  choice.Name = probed_.Name.toStdString();
  return choice;
}
