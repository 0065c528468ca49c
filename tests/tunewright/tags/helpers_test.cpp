/*
 * Checks three small helpers. ts::TrimChars drops characters of a set from both ends of a text,
 * and LeadingNumber reads the number a text begins with into a qint16. ts::FileExists is run
 * against drive C:, which MachineFixture maps to a host folder.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "tests/support/machinefixture.h"
#include "tunewright/tags/leadingnumber.h"
#include "tunewright/tags/ts.h"

TEST(TrimCharsTest, DropsTheSetFromBothEnds) {
    const struct {
        const char* s;
        const char* chars;
        Qt::CaseSensitivity compare;
        const char* result;
    } cases[] = {
        {"((17) ", "() ", Qt::CaseSensitive, "17"},
        {"(17)(18)", "() ", Qt::CaseSensitive, "17)(18"},
        {"()", "() ", Qt::CaseSensitive, ""},
        {"abcBA", "ab", Qt::CaseSensitive, "cBA"},
        {"abcBA", "ab", Qt::CaseInsensitive, "c"},
    };
    // Trimming stops at the first character outside the set, so the inner brackets of "(17)(18)"
    // stay. With CaseInsensitive, B and A count as b and a.
    for (const auto& c : cases) {
        EXPECT_EQ(ts::TrimChars(QString::fromLatin1(c.s), QString::fromLatin1(c.chars), c.compare),
                  QString::fromLatin1(c.result))
            << c.s;
    }
}

// Blanks among the digits are skipped, and halves round to the even neighbour (2.5 to 2, 3.5 to
// 4). An exponent is read, a text with no number gives 0, and a value outside -32768 to 32767
// gives no value.
TEST(LeadingNumberTest, ReadsTheNumberATextStartsWith) {
    const struct {
        const char* text;
        std::optional<qint16> number;
    } cases[] = {
        {"7", 7},
        {"7/12", 7},
        {"", 0},
        {"abc", 0},
        {"1999a", 1999},
        {" 1 9 9 9", 1999},
        {"\t-12\n", -12},
        {"2.5", 2},
        {"3.5", 4},
        {"1e3", 1000},
        {"1e", 1},
        {"32767", 32767},
        {"32768", std::nullopt},
        {"-32769", std::nullopt},
        {"1e999", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LeadingNumber(QString::fromLatin1(c.text)), c.number) << c.text;
    }
}

// A mapped path matches whatever its letter case. A missing file, a folder, an empty path and an
// unmapped drive all give false.
TEST(FileHelpersTest, FileExistsOnlyForAFileThatOpens) {
    MachineFixture machine;
    machine.mapDrive(u'C');
    machine.writeFile(QStringLiteral("C:\\a.mp3"), "x");
    QDir().mkpath(machine.host(QStringLiteral("C:\\folder")));
    EXPECT_TRUE(ts::FileExists(QStringLiteral("C:\\a.mp3")));
    EXPECT_TRUE(ts::FileExists(QStringLiteral("c:\\A.MP3")));
    for (const char* path : {"C:\\b.mp3", "C:\\folder", "", "Q:\\a.mp3"}) {
        EXPECT_FALSE(ts::FileExists(QString::fromLatin1(path))) << path;
    }
}
