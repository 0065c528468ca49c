#include "tunewright/library/playlists/devicelistfile.h"

#include <gtest/gtest.h>

#include "tests/support/machinefixture.h"
#include "tunewright/library/playlists/devicelistrecord.h"

using namespace Qt::StringLiterals;

namespace {

// The record as the player reads it: the device path field, then the long name field.
QByteArray record(const QByteArray& devicePath, const QByteArray& longName) {
    return devicePath + QByteArray(254 - devicePath.size(), '\0') + longName +
           QByteArray(258 - longName.size(), '\0');
}

class DeviceListFileTest : public ::testing::Test {
protected:
    void SetUp() override { machine.mapDrive('C'); }

    QByteArray listFile(const QStringList& paths, int codePage = 1252) {
        platform::ShortPaths shortPaths;
        return DeviceListFile(paths, shortPaths, platform::AnsiCodec(codePage));
    }

    MachineFixture machine;
};

}  // namespace

TEST_F(DeviceListFileTest, ThreeRowsGiveThreeRecordsAndTheTrailer) {
    machine.writeFile(u"C:\\Music\\Long Name.mp3"_s, "x");
    machine.writeFile(u"C:\\b.mp3"_s, "x");
    // Not on the PC: the device path comes from the long path.
    const QByteArray file =
        listFile({u"C:\\Music\\Long Name.mp3"_s, u"C:\\b.mp3"_s, u"C:\\Gone\\Café.mp3"_s});
    ASSERT_EQ(file.size(), 1545);
    // Linux file systems keep no short names: the long names fill past the 8.3 widths.
    EXPECT_EQ(file.sliced(0, 512), record("\\MUSIC   \\LONG NAME.MP3", "Long Name.mp3"));
    EXPECT_EQ(file.sliced(512, 512), record("\\B       .MP3", "b.mp3"));
    EXPECT_EQ(file.sliced(1024, 512), record("\\GONE    \\CAF\xc9    .MP3", "Caf\xe9.mp3"));
    EXPECT_EQ(file.sliced(1536), "#KORVELIN");
}

TEST_F(DeviceListFileTest, AnEmptyPlayListGivesTheTrailerAlone) {
    EXPECT_EQ(listFile({}), "#KORVELIN");
}

TEST_F(DeviceListFileTest, PathsWithoutADriveOrOutsideTheCodePageGiveNoDevicePath) {
    const QByteArray file = listFile({u"2019\\a.mp3"_s, u"a.mp3"_s, u"C:\\Music\\日本.mp3"_s,
                                      QString(), u"C:\\日本\\a.mp3"_s});
    ASSERT_EQ(file.size(), 5 * 512 + 9);
    EXPECT_EQ(file.sliced(0, 512), record("", "a.mp3"));
    EXPECT_EQ(file.sliced(512, 512), record("", "a.mp3"));
    // Nothing is written as "?".
    EXPECT_EQ(file.sliced(1024, 512), record("", ""));
    EXPECT_EQ(file.sliced(1536, 512), record("", ""));
    // The long name the code page holds is kept.
    EXPECT_EQ(file.sliced(2048, 512), record("", "a.mp3"));
}

TEST_F(DeviceListFileTest, JapaneseNamesUnder932AreWrittenInDoubleBytes) {
    const QByteArray file = listFile({u"C:\\日本\\歌.mp3"_s}, 932);
    EXPECT_EQ(file.sliced(0, 512),
              record("\\\x93\xfa\x96\x7b    \\\x89\xcc      .MP3", "\x89\xcc.mp3"));
}

TEST(DeviceListRecordTest, LongTextsAreCutAtACharacterBoundaryWithinTheirFields) {
    const platform::AnsiCodec sjis(932);
    // 253 single bytes, then a double-byte character that would end past the field.
    const QString path = QString(253, u'A') + u"日"_s;
    const QString name = QString(257, u'b') + u"本.mp3"_s;
    const QByteArray bytes = DeviceListRecord(path, name, sjis).bytes();
    ASSERT_EQ(bytes.size(), 512);
    EXPECT_EQ(bytes.sliced(0, 254), QByteArray(253, 'A') + '\0');
    EXPECT_EQ(bytes.sliced(254), QByteArray(257, 'b') + '\0');
    // Exactly full fields keep every byte.
    const QByteArray full =
        DeviceListRecord(QString(254, u'P'), QString(258, u'n'), sjis).bytes();
    EXPECT_EQ(full, QByteArray(254, 'P') + QByteArray(258, 'n'));
}
