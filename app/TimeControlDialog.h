#pragma once
// "Relógio": the time control of the games to come. None (a game without clocks), the usual
// presets, or one of the player's own: a base time from ten seconds, an increment per move and,
// optionally, the moves of each period.

#include <QDialog>

#include "GameClock.h"

class QComboBox;
class QSpinBox;

class TTimeControlDialog : public QDialog {
  Q_OBJECT

 public:
  TTimeControlDialog(const chessclock::TimeControl& current, QWidget* parent = nullptr);

  /// The control as chosen.
  chessclock::TimeControl Choice() const;

  /// The shortest base time of a control of the player's own.
  static constexpr std::chrono::seconds kShortestBase{10};

  QComboBox* Presets;  // the last row is the player's own control
  QSpinBox* Minutes;
  QSpinBox* Seconds;
  QSpinBox* Increment;  // seconds
  QSpinBox* Moves;      // per period; 0: the whole game

 private:
  void ShowPreset();
  void ShowPeriod(const chessclock::Period& period);
};
