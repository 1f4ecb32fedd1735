/*
 * Maps a time control onto a list row and four number fields, and back. The constructor finds the
 * row that equals the current control, fills the fields and then lets ShowPreset settle their
 * values and whether they can be edited; later row changes go through ShowPreset too. Choice
 * returns a preset straight from the table and builds a control from the fields only for the last
 * row.
 */
#include "TimeControlDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSpinBox>
#include <QVBoxLayout>
#include <array>

namespace {

using namespace std::chrono_literals;
using chessclock::TimeControl;

struct Preset {
  const char* caption;
  TimeControl control;
};

const std::array<Preset, 8>& Presets() {
  static const std::array<Preset, 8> kPresets{{
      {QT_TRANSLATE_NOOP("TTimeControlDialog", "Nenhum"), {}},
      {"1+0", chessclock::SuddenDeath(1min, 0s)},
      {"3+2", chessclock::SuddenDeath(3min, 2s)},
      {"5+0", chessclock::SuddenDeath(5min, 0s)},
      {"10+5", chessclock::SuddenDeath(10min, 5s)},
      {"15+10", chessclock::SuddenDeath(15min, 10s)},
      {"30+0", chessclock::SuddenDeath(30min, 0s)},
      {QT_TRANSLATE_NOOP("TTimeControlDialog", "40 lances em 90 min, depois 30 min (+30 s por lance)"),
       chessclock::Classical()},
  }};
  return kPresets;
}

// The player's own row comes right after the presets, so its index is their count: 8 presets take
// rows 0 to 7 and this is 8.
int OwnRow() { return static_cast<int>(Presets().size()); }

}  // namespace

TTimeControlDialog::TTimeControlDialog(const TimeControl& current, QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Relógio"));
  Presets = new QComboBox(this);
  // The combo box member hides the table function of the same name, hence the leading ::.
  for (const Preset& preset : ::Presets()) Presets->addItem(tr(preset.caption));
  Presets->addItem(tr("Personalizado"));
  Presets->setAccessibleName(tr("Controle de tempo"));
  Minutes = new QSpinBox(this);
  Minutes->setRange(0, 600);
  Seconds = new QSpinBox(this);
  Seconds->setRange(0, 59);
  Increment = new QSpinBox(this);
  Increment->setRange(0, 600);
  Moves = new QSpinBox(this);
  Moves->setRange(0, 200);
  Moves->setSpecialValueText(tr("todos"));
  auto* form = new QFormLayout;
  form->addRow(tr("&Controle:"), Presets);
  form->addRow(tr("&Minutos:"), Minutes);
  form->addRow(tr("&Segundos:"), Seconds);
  form->addRow(tr("&Incremento (s):"), Increment);
  form->addRow(tr("&Lances por período:"), Moves);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);

  // A preset shows in the list and its first period in the fields; a control of the player's
  // own in the fields.
  int row = OwnRow();
  for (int i = 0; i < OwnRow(); ++i)
    if (::Presets()[static_cast<std::size_t>(i)].control == current) row = i;
  // Must come before ShowPreset, which leaves the fields alone on the player's own row. A control
  // without exactly one period can't fill them, so 5 minutes stand in until a preset row
  // overwrites them.
  ShowPeriod(current.Periods.size() == 1 ? current.Periods.front() : chessclock::Period{0, 5min, 0s});
  Presets->setCurrentIndex(row);
  // Called directly because the signal is connected only afterwards; otherwise the fields would
  // start enabled on a preset row.
  ShowPreset();
  connect(Presets, &QComboBox::currentIndexChanged, this, &TTimeControlDialog::ShowPreset);
}

void TTimeControlDialog::ShowPeriod(const chessclock::Period& period) {
  // A base of 90 s shows as 1 minute and 30 seconds.
  const long long base = std::chrono::duration_cast<std::chrono::seconds>(period.Base).count();
  Minutes->setValue(static_cast<int>(base / 60));
  Seconds->setValue(static_cast<int>(base % 60));
  Increment->setValue(
      static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(period.Increment).count()));
  Moves->setValue(period.Moves);
}

// The fields of a preset are greyed and show its own values ("Nenhum": no time at all); the
// player's own control starts from the values last shown.
void TTimeControlDialog::ShowPreset() {
  const int row = Presets->currentIndex();
  const bool own = row == OwnRow();
  if (row >= 0 && !own) {
    const TimeControl& control = ::Presets()[static_cast<std::size_t>(row)].control;
    ShowPeriod(control.None() ? chessclock::Period{} : control.Periods.front());
  }
  for (QSpinBox* field : {Minutes, Seconds, Increment, Moves}) field->setEnabled(own);
}

// A preset keeps all its periods here, though the fields show just the first. The fields' base is
// raised to the minimum: 0 min 5 s gives 10 s.
TimeControl TTimeControlDialog::Choice() const {
  const int row = Presets->currentIndex();
  if (row >= 0 && row < OwnRow()) return ::Presets()[static_cast<std::size_t>(row)].control;
  const std::chrono::seconds base = std::max<std::chrono::seconds>(
      kShortestBase, std::chrono::minutes(Minutes->value()) + std::chrono::seconds(Seconds->value()));
  return chessclock::SuddenDeath(base, std::chrono::seconds(Increment->value()), Moves->value());
}
