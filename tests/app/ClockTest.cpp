// The game's clock texts.
#include <gtest/gtest.h>

#include "GameClock.h"

namespace {

TEST(GameClock, ATextParsesBackToTheSecondItWasWrittenFrom) {
  const QDateTime when(QDate(2026, 12, 31), QTime(23, 59, 58, 750));
  const QString text = gameclock::ClockText(when);
  EXPECT_EQ(text, "31/12/2026 23:59:58");
  EXPECT_EQ(gameclock::ParseClockText(text), when.addMSecs(-750));
}

TEST(GameClock, ElapsedTimeDropsWholeDaysAndIgnoresUnreadableTexts) {
  const QDateTime start(QDate(2026, 3, 14), QTime(22, 0, 0));
  const QString startText = gameclock::ClockText(start);
  EXPECT_EQ(gameclock::ElapsedText(startText, gameclock::ClockText(start.addSecs(323))), "00:05:23");
  EXPECT_EQ(gameclock::ElapsedText(startText, gameclock::ClockText(start.addSecs(25 * 3600))), "01:00:00");
  EXPECT_EQ(gameclock::ElapsedText(QStringLiteral("Memo1"), gameclock::ClockText(start)), "00:00:00");
}

}  // namespace
