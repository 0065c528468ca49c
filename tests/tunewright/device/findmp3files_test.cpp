/*
 * Runs the two listing steps on a simulated machine where the PC has C: and D: and the player is
 * E:, then reads back the lists they leave and compares them. The global Drives table is shared
 * between tests, so ListedSides fills it for each test and clears it when the test ends.
 */
#include "tunewright/device/findmp3files.h"

#include <gtest/gtest.h>

#include <QDir>

#include "tests/support/qstringprinter.h"
#include "tests/tunewright/device/syncsides.h"
#include "tunewright/device/comparesynclists.h"
#include "tunewright/device/devicedrive.h"
#include "tunewright/device/drives.h"
#include "tunewright/device/syncoptions.h"

using namespace Qt::StringLiterals;

namespace {

// Waits with no time limit, so the lists are read only after the listing has ended.
struct UntilEnd : ListingWait {
    void wait(platform::HiddenProcess& listing) override { listing.wait(-1); }
};

const QString Folder = u"C:\\Program Files\\Tune"_s;
const QDateTime Noon(QDate(2024, 1, 15), QTime(12, 0, 0), Qt::UTC);

// The PC at C: and D:, the player at E:, marked in the drive table.
class ListedSides : public SyncSides {
public:
    ListedSides() {
        machine.mapDrive(u'D');
        // The program folder receives the batch and the lists, and is made on the host side so the
        // batch can be written there.
        machine.set(u"Folders"_s, u"Program"_s, Folder);
        QDir().mkpath(machine.host(u"C:\\"_s) + u"/Program Files/Tune"_s);
        Drives.clear();
        Drives[3].Root = u"C:\\"_s;
        Drives[4].Root = u"D:\\"_s;
        Drives[5] = {u"E:\\"_s, UsbDiskMark, 0, {}};
    }
    ~ListedSides() { Drives.clear(); }
};

}  // namespace

TEST(FindMp3FilesTest, ListsRebuiltByTheListingAndComparedByDate) {
    ListedSides sides;
    sides.write(u"C:\\Music\\a.mp3"_s, "pc", Noon.addSecs(60));
    sides.write(u"C:\\Music\\b.mp3"_s, "pc", Noon);
    sides.write(u"D:\\Pop\\c.mp3"_s, "pc", Noon);
    sides.write(u"E:\\Music\\a.mp3"_s, "player", Noon);
    sides.write(u"E:\\Music\\B.MP3"_s, "player", Noon.addSecs(60));
    // A stale list from an earlier run, which the listing must replace: C:\stale.mp3 is absent
    // from the list read back.
    sides.write(Folder + u"\\sPCFiles.txt"_s, "C:\\stale.mp3\r\n", Noon);
    UntilEnd wait;

    EXPECT_EQ(FindPcMp3Files(wait), std::nullopt);
    EXPECT_EQ(FindUsbMp3Files(wait), std::nullopt);

    // Both steps write the same batch file, so after the player's step it holds only the player's
    // line.
    EXPECT_EQ(sides.bytes(Folder + u"\\findmp3.bat"_s),
              "dir \"E:\\*.mp3\" /s /b >> \"C:\\Program Files\\Tune\\sUsbFiles.txt\"\r\n");
    const std::optional<QStringList> pc = ReadSyncList(Folder + u"\\sPCFiles.txt"_s);
    const std::optional<QStringList> player = ReadSyncList(Folder + u"\\sUSBFiles.txt"_s);
    ASSERT_TRUE(pc && player);
    EXPECT_EQ(*pc, QStringList({u"C:\\Music\\a.mp3"_s, u"C:\\Music\\b.mp3"_s, u"D:\\Pop\\c.mp3"_s}));
    EXPECT_EQ(*player, QStringList({u"E:\\Music\\a.mp3"_s, u"E:\\Music\\B.MP3"_s}));
    // By date from the PC side: a.mp3 is a minute newer on the PC and is listed, b.mp3 is older
    // than the player's B.MP3 and matches it despite the case, and c.mp3 has no copy on the
    // player.
    EXPECT_EQ(CompareSyncLists(u"PC"_s, ByDate, *pc, *player),
              QStringList({u"C:\\Music\\a.mp3"_s, u"D:\\Pop\\c.mp3"_s}));
}

TEST(FindMp3FilesTest, ADriveThatCannotBeReadIsLeftOutAndNamed) {
    ListedSides sides;
    UntilEnd wait;
    sides.write(u"C:\\Music\\a.mp3"_s, "pc", Noon);
    // A PC drive whose folder is gone: the listing cannot read its root.
    QDir(sides.machine.host(u"D:\\"_s)).removeRecursively();
    // The list keeps what could be read, and the drive that failed is named.
    EXPECT_EQ(FindPcMp3Files(wait), std::nullopt);
    EXPECT_EQ(ReadSyncList(Folder + u"\\sPCFiles.txt"_s), QStringList{u"C:\\Music\\a.mp3"_s});
    EXPECT_EQ(UnreadPcDrives(), QStringList{u"D:\\"_s});

    // Read again, the drive is no longer named.
    sides.machine.mapDrive(u'D');
    EXPECT_EQ(FindPcMp3Files(wait), std::nullopt);
    EXPECT_EQ(UnreadPcDrives(), QStringList());
}

TEST(FindMp3FilesTest, ListingThatFailsIsToldAndLeavesNoList) {
    ListedSides sides;
    UntilEnd wait;

    // No player: its batch lists nothing and makes no list.
    DeviceDrive = DeviceNotFound;
    EXPECT_EQ(FindUsbMp3Files(wait), u"The listing left no C:\\Program Files\\Tune\\sUSBFiles.txt"_s);

    // A program folder whose drive is gone: not even the batch is written.
    sides.machine.set(u"Folders"_s, u"Program"_s, u"Q:\\Tune"_s);
    EXPECT_EQ(FindPcMp3Files(wait), u"Cannot write Q:\\Tune\\findmp3.bat"_s);
}
