/*
 * Checks the batch that lists MP3 files: one dir line per PC drive and one for the player, each
 * appending bare paths to a list in the program folder. The batch is written in the ANSI code page
 * with CRLF endings and parsed back only for the same folder.
 */
#include "tunewright/device/listingbatch.h"

#include <gtest/gtest.h>

#include "tests/support/machinefixture.h"
#include "tunewright/device/devicedrive.h"

using namespace Qt::StringLiterals;

namespace {

DriveTable drivesCDAndPlayerE() {
    DriveTable drives;
    drives[3].Root = u"C:\\"_s;
    drives[4].Root = u"D:\\"_s;
    // Slots 3, 4 and 5 are C:, D: and E:; E: carries the USB mark, a serial and a volume name.
    drives[5] = {u"E:\\"_s, UsbDiskMark, 0xABCD1234, u"PLAYER"_s};
    return drives;
}

}  // namespace

TEST(ListingBatchTest, BatchBytesForEachDriveAndTheProgramFolder) {
    MachineFixture machine;
    const DriveTable drives = drivesCDAndPlayerE();
    const QString folder = u"C:\\Program Files\\Tune"_s;

    EXPECT_EQ(ListingBatch::bytes(ListingBatch::pcLines(drives, u"E:\\"_s, folder)),
              QByteArray("dir \"C:\\*.mp3\" /s /b >> \"C:\\Program Files\\Tune\\sPCFiles.txt\"\r\n"
                         "dir \"D:\\*.mp3\" /s /b >> \"C:\\Program Files\\Tune\\sPCFiles.txt\"\r\n"));
    EXPECT_EQ(ListingBatch::bytes(ListingBatch::playerLines(u"E:\\"_s, folder)),
              QByteArray("dir \"E:\\*.mp3\" /s /b >> \"C:\\Program Files\\Tune\\sUsbFiles.txt\"\r\n"));
    // With no player found there is no line, and the batch is empty.
    EXPECT_EQ(ListingBatch::bytes(ListingBatch::playerLines(DeviceNotFound, folder)), QByteArray());
    // A program folder at a drive's root, and one the ANSI code page writes in its own bytes.
    EXPECT_EQ(ListingBatch::bytes(ListingBatch::playerLines(u"E:\\"_s, u"C:\\"_s)),
              QByteArray("dir \"E:\\*.mp3\" /s /b >> \"C:\\sUsbFiles.txt\"\r\n"));
    EXPECT_EQ(ListingBatch::bytes(ListingBatch::playerLines(u"E:\\"_s, u"D:\\Musique é"_s)),
              QByteArray("dir \"E:\\*.mp3\" /s /b >> \"D:\\Musique \xE9\\sUsbFiles.txt\"\r\n"));
}

TEST(ListingBatchTest, PlayerPickedByHandIsLeftOutOfThePcLinesToo) {
    MachineFixture machine;
    // The marked drive E: and the drive D: picked by hand as the player.
    const QList<ListingLine> lines =
        ListingBatch::pcLines(drivesCDAndPlayerE(), u"d:\\"_s, u"C:\\Tune"_s);
    // The player root is given in lower case and still leaves D: out, and the marked E: is left
    // out as well, so only C: is listed.
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].root(), u"C:\\"_s);
}

TEST(ListingBatchTest, WhatIsWrittenIsWhatTheListingAccepts) {
    MachineFixture machine;
    const QString folder = u"C:\\Program Files\\Tune é"_s;
    const QList<ListingLine> written = ListingBatch::pcLines(drivesCDAndPlayerE(), u"E:\\"_s, folder) +
                                       ListingBatch::playerLines(u"E:\\"_s, folder);
    const std::optional<QList<ListingLine>> read =
        ListingBatch::parse(ListingBatch::bytes(written), folder);
    // A round trip through the bytes keeps the three lines for C:, D: and E: in order, with é
    // written and read back through the code page.
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 3);
    for (qsizetype i = 0; i < read->size(); ++i) {
        EXPECT_EQ((*read)[i].text(), written[i].text());
    }
    // The same lines read for another program folder are refused.
    EXPECT_FALSE(ListingBatch::parse(ListingBatch::bytes(written), u"C:\\Other"_s));
}
