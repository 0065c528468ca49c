/*
 * Checks the mapping from Windows locale ids to QLocale, and from host locales back to a default
 * Windows locale id and ANSI code page. It also checks that userLocale follows the machine's
 * [System] UserLocale value.
 */
#include "platform/machine/userlocale.h"

#include <gtest/gtest.h>

#include "tests/support/machinefixture.h"

using namespace Qt::StringLiterals;

TEST(UserLocaleTest, WindowsLocaleIdsGiveTheirNumberFormats) {
    // The unknown id 9999 falls back to the C locale, which has no group separator. French groups
    // with a narrow no-break space and Russian with a no-break space.
    const std::tuple<int, QString, QString> cases[] = {
        {1033, u"en_US"_s, u"1,234.5"_s},      {2057, u"en_GB"_s, u"1,234.5"_s},
        {1031, u"de_DE"_s, u"1.234,5"_s},      {1036, u"fr_FR"_s, u"1\u202f234,5"_s},
        {1049, u"ru_RU"_s, u"1\u00a0234,5"_s}, {1041, u"ja_JP"_s, u"1,234.5"_s},
        {1028, u"zh_TW"_s, u"1,234.5"_s},      {3076, u"zh_HK"_s, u"1,234.5"_s},
        {9999, u"C"_s, u"1234.5"_s},
    };
    for (const auto& [id, name, number] : cases) {
        SCOPED_TRACE(id);
        const QLocale locale = platform::localeFromId(id);
        EXPECT_EQ(locale.name(), name);
        EXPECT_EQ(locale.toString(1234.5, 'f', 1), number);
    }
}

TEST(UserLocaleTest, HostLocalesGiveTheDefaultWindowsLocaleAndCodePage) {
    // Hong Kong maps to the Taiwan id 1028 and code page 950, Singapore to 2052 and 936. German
    // and C fall back to 1033 and 1252.
    const std::tuple<QString, int, int> cases[] = {
        {u"ja_JP"_s, 1041, 932},  {u"zh_TW"_s, 1028, 950}, {u"zh_HK"_s, 1028, 950},
        {u"zh_CN"_s, 2052, 936},  {u"zh_SG"_s, 2052, 936}, {u"de_DE"_s, 1033, 1252},
        {u"en_US"_s, 1033, 1252}, {u"C"_s, 1033, 1252},
    };
    for (const auto& [host, id, codePage] : cases) {
        SCOPED_TRACE(host.toStdString());
        const platform::WindowsLocale windows = platform::defaultWindowsLocale(QLocale(host));
        EXPECT_EQ(windows.localeId, id);
        EXPECT_EQ(windows.ansiCodePage, codePage);
    }
}

TEST(UserLocaleTest, TheUserLocaleIsTheMachinesOne) {
    MachineFixture machine;
    // With no UserLocale set the decimal point is '.'; setting 1031 switches it to ','.
    EXPECT_EQ(platform::userLocale().toString(0.5), u"0.5"_s);
    machine.set(u"System"_s, u"UserLocale"_s, u"1031"_s);
    EXPECT_EQ(platform::userLocale().toString(0.5), u"0,5"_s);
}
