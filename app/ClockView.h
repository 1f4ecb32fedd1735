#pragma once
// One side's clock beside the board: the time left, marked while it runs, in tenths of a
// second under ten seconds and in another colour then. It repaints only its own area, and only
// when what it shows changes.

#include <QLabel>
#include <chrono>

/// "1:30:00", "4:51", and under ten seconds "9.8" (rounded down, as a clock shows it).
QString ClockDisplayText(std::chrono::milliseconds left);

class TClockView final : public QLabel {
 public:
  /// side: the side's name, for screen readers ("Brancas").
  TClockView(const QString& side, QWidget* parent);

  void Show(std::chrono::milliseconds left, bool running);
  bool Running() const { return running_; }
  bool Low() const { return low_; }

 private:
  QString side_;
  bool running_ = false;
  bool low_ = false;
};
