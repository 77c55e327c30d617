#include "log/TGoogleAnalytics.h"
#include "platform/os/Relogio.h"

#include <gtest/gtest.h>

TEST(AnalyticsRelogio, HitTimesComeFromTheProgramClock)
{
    RelogioFixo relogio(QDateTime(QDate(2026, 5, 31), QTime(10, 0, 0)));
    // 2026-05-31 10:00:00 read as UTC.
    EXPECT_EQ(TGoogleAnalytics::UnixTime(), 1780221600);
}
