/*
 * Checks how GetFileWriteTime turns a file's stored UTC time into local time by the machine's
 * time-zone bias, and how WrittenLater compares times at FAT's two-second resolution.
 */
#include "tunewright/device/getfilewritetime.h"

#include <gtest/gtest.h>

#include "tests/tunewright/device/syncsides.h"

using namespace Qt::StringLiterals;

namespace {

QDateTime utc(int year, int month, int day, int hour, int minute, int second) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::UTC);
}

struct TimeCase {
    const char* what;
    QDateTime written;
    int bias;
    QDateTime read;
};

}  // namespace

TEST(GetFileWriteTimeTest, UtcMovedByTheBiasToWholeSecondsAcrossDaysAndYears) {
    // The bias is in minutes and subtracted: -60 moves 23:30 to 00:30 the next day, and 300 moves
    // 1 March 02:00 back to 29 February 21:00 in the leap year 2024.
    const QList<TimeCase> cases = {
        {"bias 0", utc(2024, 3, 5, 10, 20, 30), 0, utc(2024, 3, 5, 10, 20, 30)},
        {"an hour east, next day", utc(2024, 3, 5, 23, 30, 0), -60, utc(2024, 3, 6, 0, 30, 0)},
        {"into the new year", utc(2023, 12, 31, 23, 30, 15), -60, utc(2024, 1, 1, 0, 30, 15)},
        {"five hours west, day before", utc(2024, 3, 1, 2, 0, 0), 300, utc(2024, 2, 29, 21, 0, 0)},
        {"a summer file, no daylight saving", utc(2024, 7, 15, 12, 0, 1), -60,
         utc(2024, 7, 15, 13, 0, 1)},
    };
    for (const TimeCase& c : cases) {
        SCOPED_TRACE(c.what);
        SyncSides sides(c.bias);
        sides.write(u"C:\\Music\\a.mp3"_s, "song", c.written);
        EXPECT_EQ(GetFileWriteTime(u"C:\\Music\\a.mp3"_s), c.read);
    }
}

TEST(GetFileWriteTimeTest, FileThatCannotBeOpenedReadsAs1601MovedByTheBias) {
    SyncSides sides;
    EXPECT_EQ(GetFileWriteTime(u"C:\\missing.mp3"_s), utc(1601, 1, 1, 0, 0, 0));
    sides.machine.set(u"System"_s, u"TimeZoneBias"_s, u"-60"_s);
    // An unmapped drive fails like a missing file; with the bias now -60 the 1601 start moves to
    // 01:00.
    EXPECT_EQ(GetFileWriteTime(u"Z:\\a.mp3"_s), utc(1601, 1, 1, 1, 0, 0));
}

// Each time is cut to an even second before comparing, so 12:00:02 is later than 12:00:01, which
// becomes 12:00:00. Before 1970 the cut must go down, because rounding toward zero would lift
// 1601-01-01 00:00:01 to 00:00:02 and make it later.
TEST(GetFileWriteTimeTest, LaterCountsInTheTwoSecondStepsOfFat) {
    const QDateTime even = utc(2024, 1, 15, 12, 0, 0);
    EXPECT_FALSE(WrittenLater(even.addSecs(1), even));  // the player keeps 12:00:00 for :01
    EXPECT_TRUE(WrittenLater(even.addSecs(2), even.addSecs(1)));
    EXPECT_FALSE(WrittenLater(even, even));
    EXPECT_FALSE(WrittenLater(even, even.addSecs(1)));
    // Before 1970 the steps still fall on even seconds.
    EXPECT_FALSE(WrittenLater(utc(1601, 1, 1, 0, 0, 1), utc(1601, 1, 1, 0, 0, 0)));
    EXPECT_TRUE(WrittenLater(utc(1969, 12, 31, 23, 59, 59), utc(1969, 12, 31, 23, 59, 57)));
}
