/*
 * Formats a remaining time and shows it in a styled label. Show compares the new text and state
 * with what is already displayed and touches the label only where they differ, so it can be called
 * often at little cost.
 */
#include "ClockView.h"

namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds kLowTime = 10s;

// The running clock stands out: bold on a light background; a low one turns red.
QString StyleOf(bool running, bool low) {
  QString style = QStringLiteral("QLabel { border: 1px solid gray; padding: 1px; ");
  style += running ? QStringLiteral("font-weight: bold; background: #fff8d0; ")
                   : QStringLiteral("background: white; ");
  style += low ? QStringLiteral("color: #c00000; }") : QStringLiteral("color: black; }");
  return style;
}

}  // namespace

QString ClockDisplayText(std::chrono::milliseconds left) {
  const long long ms = std::max<long long>(0, left.count());
  // Integer division cuts downwards: 9870 ms gives 9 and 98 % 10 = 8, so "9.8". At exactly 10000
  // ms the form is already "0:10".
  if (ms < kLowTime.count()) return QStringLiteral("%1.%2").arg(ms / 1000).arg(ms / 100 % 10);
  const long long seconds = ms / 1000;
  // Hours appear only from 3600 seconds on: 5400 gives "1:30:00", while 291 gives "4:51". The
  // leading part is not padded.
  if (seconds >= 3600)
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
  return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

TClockView::TClockView(const QString& side, QWidget* parent) : QLabel(parent), side_(side) {
  setAlignment(Qt::AlignCenter);
  // Must match the initial false of running_ and low_, since Show sets a style only when one of
  // them changes.
  setStyleSheet(StyleOf(false, false));
  setAccessibleName(side_);
  setToolTip(side_);
}

void TClockView::Show(std::chrono::milliseconds left, bool running) {
  const QString text = ClockDisplayText(left);
  const bool low = left < kLowTime;
  if (running != running_ || low != low_) {
    running_ = running;
    low_ = low;
    setStyleSheet(StyleOf(running, low));
  }
  // QLabel repaints itself, and only itself, when its text changes.
  if (text != this->text()) {
    setText(text);
    setAccessibleDescription(text);
  }
}
