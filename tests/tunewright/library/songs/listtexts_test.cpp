/*
 * Checks the text helpers for file sizes, play times and the status line. Sizes are bytes divided
 * by 1048576, rounded to two decimals with ties going to the even digit. Times are rounded to
 * whole seconds before being split into minutes and seconds.
 */
#include <gtest/gtest.h>

#include <cfenv>

#include "tunewright/library/songs/listtexts.h"

TEST(ListTextsTest, SizeInMegabytesRoundsHalfToEvenAndDropsTrailingZeros) {
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // Worked: 3630000 / 1048576 = 3.4618 gives 3.46. 524288 is exactly 0.5 and drops its trailing
    // zero. 1048565514 gives 999.98999, which rounds to 999.99.
    const struct {
        qint64 bytes;
        const char* text;
    } cases[] = {
        {3630000, "3.46 MB"},     {524288, "0.5 MB"}, {131072, "0.12 MB"},  // 0.125: tie to even
        {393216, "0.38 MB"},                                                // 0.375: tie to even
        {1048576, "1 MB"},        {0, "0 MB"},        {1048565514, "999.99 MB"},
        {1048576000, "1,000 MB"},  // groups from 1000 on
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SizeText(c.bytes, english), QString::fromLatin1(c.text)) << c.bytes;
    }
    // The same in a process left rounding upwards, which it is left in afterwards.
    std::fesetround(FE_UPWARD);
    // The same texts are expected under upward rounding, so 0.125 must still give 0.12 and not
    // 0.13.
    for (const auto& c : cases) {
        EXPECT_EQ(SizeText(c.bytes, english), QString::fromLatin1(c.text)) << c.bytes;
    }
    EXPECT_EQ(std::fegetround(), FE_UPWARD);
    // Puts the default rounding mode back for the tests that follow.
    std::fesetround(FE_TONEAREST);
}

TEST(ListTextsTest, SizeFollowsTheUsersNumberFormat) {
    const QLocale german(QLocale::German, QLocale::Germany);
    // Digits, decimal separator and grouping all come from the locale that is passed in.
    EXPECT_EQ(SizeText(3630000, german), "3,46 MB");
    EXPECT_EQ(SizeText(524288, german), "0,5 MB");
    EXPECT_EQ(SizeText(1048576000, german), "1.000 MB");
    const QLocale egyptian(QLocale::Arabic, QLocale::Egypt);
    EXPECT_EQ(SizeText(3630000, egyptian), u"\u0663\u066b\u0664\u0666 MB");
}

TEST(ListTextsTest, PlayTimeRoundsToWholeSecondsBeforeSplittingMinutes) {
    const struct {
        double seconds;
        const char* text;
    } cases[] = {
        {245.3, "4 : 5 "}, {59.7, "1 : 0 "}, {59.4, "0 : 59 "}, {2.5, "0 : 2 "},  // tie to even
        {3.5, "0 : 4 "},   {0, "0 : 0 "},
    };
    // 245.3 rounds to 245, which splits into 4 minutes 5 seconds. 59.7 rounds to 60 and so gives 1
    // : 0, not 0 : 59.
    for (const auto& c : cases) {
        EXPECT_EQ(PlayTimeText(c.seconds), QString::fromLatin1(c.text)) << c.seconds;
    }
}

TEST(ListTextsTest, StatusTextsForCountAndTotal) {
    EXPECT_EQ(FileCountText(0), "0 Files");
    EXPECT_EQ(TotalPlayTimeText(0, 0), "Total: 0 Files/Totol Time: 0 Mins: 0 Sec");
    // 47 * 60 + 5.2 = 2825.2 rounds to 2825 s, which is 47 minutes 5 seconds. 119.6 rounds to 120,
    // which is 2 minutes 0 seconds.
    EXPECT_EQ(TotalPlayTimeText(12, 47 * 60 + 5.2), "Total: 12 Files/Totol Time: 47 Mins: 5 Sec");
    EXPECT_EQ(TotalPlayTimeText(3, 119.6), "Total: 3 Files/Totol Time: 2 Mins: 0 Sec");
}
