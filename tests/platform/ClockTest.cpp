#include "platform/Clock.h"

#include <gtest/gtest.h>

namespace pellorin {
namespace {

DateTime At(int year, int month, int day, int hour, int minute, int second) {
    return {0, year, month, day, hour, minute, second};
}

TEST(Clock, SignatureTimeIsDayMonthYearAndTwelveHourTime) {
    const struct {
        DateTime time;
        const char* text;
    } cases[] = {
        {At(1998, 3, 10, 14, 5, 9), "10-Mar-98 2:05:09 PM"},
        {At(1999, 1, 1, 0, 0, 0), "1-Jan-99 12:00:00 AM"},
        {At(1999, 1, 5, 9, 5, 3), "5-Jan-99 9:05:03 AM"},
        {At(2026, 12, 22, 12, 30, 0), "22-Dec-26 12:30:00 PM"},
        {At(2000, 7, 31, 23, 59, 59), "31-Jul-00 11:59:59 PM"},
        {At(2001, 6, 1, 11, 59, 59), "1-Jun-01 11:59:59 AM"},
    };
    for (const auto& c : cases) EXPECT_EQ(SignatureTime(c.time), c.text);
}

TEST(Clock, FixedClockGivesTheInstantInUtc) {
    FixedClock clock(889538709);
    EXPECT_EQ(SignatureTime(clock.Now()), "10-Mar-98 2:05:09 PM");
}

TEST(Clock, ElapsedTimeIsATimeOfDay) {
    EXPECT_EQ(ElapsedTime(0), "0:00:00");
    EXPECT_EQ(ElapsedTime(67), "0:01:07");
    EXPECT_EQ(ElapsedTime(3600 * 13 + 60 * 4 + 5), "13:04:05");
    EXPECT_EQ(ElapsedTime(86400 + 3661), "1:01:01");
}

}  // namespace
}  // namespace pellorin
