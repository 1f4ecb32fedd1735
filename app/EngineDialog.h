#pragma once
// "Motor de Xadrez": the computer's engine, the built-in one or an installed UCI program
// (found on the usual paths or chosen with a file dialog), with the program's strength
// when it offers one and its time per move. A program is greeted when the player picks it
// (never merely because it was found): its name is shown, and a file that is no UCI program
// cannot be accepted.

#include <QDialog>
#include <functional>

#include "EngineProbe.h"
#include "ExternalEngine.h"

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

class TEngineDialog : public QDialog {
  Q_OBJECT

 public:
  TEngineDialog(const ExternalEngine& current, QWidget* parent = nullptr);

  /// The engine as chosen: Program empty for the built-in one.
  ExternalEngine Choice() const;
  /// Chooses a program as "Procurar..." does, and greets it.
  void ChooseProgram(const QString& program);
  /// Whether a program is being greeted.
  bool Probing() const { return probe_.Probing(); }
  /// Asks for a program file; by default a file dialog. Empty when cancelled.
  std::function<QString()> AskForProgram;

  QRadioButton* BuiltIn;
  QRadioButton* External;
  QComboBox* Programs;
  QPushButton* Browse;
  QLabel* ProgramName;
  QCheckBox* LimitStrength;
  QSpinBox* Strength;
  QDoubleSpinBox* MoveTime;  // seconds
  QDialogButtonBox* Buttons;

 private:
  /// Runs the program to learn its name and strength (an empty one is none).
  void Greet(const QString& program);
  void Probed(const EngineProbeResult& result);
  /// Enables what the choice allows: the program's items, the strength, the OK button.
  void UpdateControls();

  TEngineProbe probe_;
  EngineProbeResult probed_;  // of the program shown, once greeted
  int wantedStrength_;        // kept until the program's range is known
};
