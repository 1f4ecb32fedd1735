// The game's clock texts.
#include <gtest/gtest.h>

#include "TimeStamps.h"

namespace {

// The text has no milliseconds: 23:59:58.750 is written as 23:59:58, so the time read back is 750
// ms earlier than the one given.
TEST(TimeStamps, ATextParsesBackToTheSecondItWasWrittenFrom) {
  const QDateTime when(QDate(2026, 12, 31), QTime(23, 59, 58, 750));
  const QString text = timestamps::StampText(when);
  EXPECT_EQ(text, "31/12/2026 23:59:58");
  EXPECT_EQ(timestamps::ParseStampText(text), when.addMSecs(-750));
}

TEST(TimeStamps, ElapsedTimeDropsWholeDaysAndIgnoresUnreadableTexts) {
  const QDateTime start(QDate(2026, 3, 14), QTime(22, 0, 0));
  const QString startText = timestamps::StampText(start);
  EXPECT_EQ(timestamps::ElapsedText(startText, timestamps::StampText(start.addSecs(323))), "00:05:23");
  // 25 hours is one whole day and one hour, so only 01:00:00 is left of it.
  EXPECT_EQ(timestamps::ElapsedText(startText, timestamps::StampText(start.addSecs(25 * 3600))), "01:00:00");
  EXPECT_EQ(timestamps::ElapsedText(QStringLiteral("Memo1"), timestamps::StampText(start)), "00:00:00");
}

}  // namespace
