/*
 * Drives the whole disk search through SearchFixture on a simulated machine. Each case maps drive
 * letters with volume serials and registers disk keys whose device paths read built disk images.
 * It then runs the search and checks the chosen DeviceDrive, the drives left with UsbDiskMark, the
 * roots handed to the format offer and the prompt texts. A fresh fixture per case clears the
 * global Drives table and DeviceDrive, so no case sees another's marks. The last test replaces the
 * registry with a desktop mount table and a udev snapshot and expects the same search to find the
 * stick from those alone.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/machine/mounttable.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/udevrecording.h"
#include "tests/tunewright/device/searchfixture.h"
#include "tunewright/device/drives.h"

namespace {

using Builder = DiskImageBuilder;
using FS = DiskImageBuilder::FileSystem;

// One scenario: arrange builds the machine, and deviceDrive is the expected search result ("Not
// Found" when nothing matches). marked holds the expected marked roots in table order, offered the
// roots passed to the format offer in order, and messages the prompt texts.
struct Case {
    const char* name;
    std::function<void(SearchFixture&)> arrange;
    QString deviceDrive;
    QStringList marked;
    QStringList offered;
    QStringList messages;
};

TEST(NtDiskSearch, FindsThePlayerByItsBootSectorSerial) {
    const Case cases[] = {
        {"FAT16 at head 1, sector 1 (LBA field 0): sector 63",
         [](SearchFixture& t) {
             // The boot sector's serial 0x0A0B0C0D matches E's "0A0B-0C0D". A carries a serial too
             // but is never filled into the table (see FillsTheTableForCToZOnly), so only E can
             // match.
             t.drive(u'A', "1111-1111");
             t.drive(u'C', "2222-2222");
             t.drive(u'E', "0A0B-0C0D");
             t.usbDisk("0001", Builder::fat16AtChs(0x0A0B0C0D));
         },
         "E:\\", {"E:\\"}, {}, {}},
        {"two drives share the player's serial: the higher letter wins",
         [](SearchFixture& t) {
             // E and G both carry the player's serial: both end up marked, but DeviceDrive is G.
             t.drive(u'C', "2222-2222");
             t.drive(u'E', "0A0B-0C0D");
             t.drive(u'F', "3333-3333");
             t.drive(u'G', "0A0B-0C0D");
             t.usbDisk("0001", Builder::fat16AtChs(0x0A0B0C0D));
         },
         "G:\\", {"E:\\", "G:\\"}, {}, {}},
        {"FAT32 at LBA 2048",
         [](SearchFixture& t) {
             // C is mapped without a serial of its own, as in most cases below.
             t.drive(u'C');
             t.drive(u'H', "1A2B-3C4D");
             t.usbDisk("0001", Builder::fat32AtLba2048(0x1A2B3C4D));
         },
         "H:\\", {"H:\\"}, {}, {}},
        {"NTFS: the low half of its 64-bit serial",
         [](SearchFixture& t) {
             t.drive(u'C');
             t.drive(u'E', "C5D6-E7F8");
             // Only the low 32 bits, 0xC5D6E7F8, are compared, so E's "C5D6-E7F8" matches.
             t.usbDisk("0001", Builder::ntfs(0x01D2A3B4C5D6E7F8));
         },
         "E:\\", {"E:\\"}, {}, {}},
        {"a FAT file system on the whole disk (no partition table)",
         [](SearchFixture& t) {
             t.drive(u'C');
             t.drive(u'F', "5555-6666");
             t.usbDisk("0001", Builder::superfloppy(0x55556666));
         },
         "F:\\", {"F:\\"}, {}, {}},
        {"type 0x0E without 55 AA: the serial-0 drives offered, once a disk",
         [](SearchFixture& t) {
             // Neither disk yields a serial, so nothing is marked. Each disk offers the serial-0
             // drives E and G to the format dialog, giving E, G twice. F, whose serial equals the
             // image's, is not offered.
             t.drive(u'C');
             t.drive(u'E', "0000-0000");
             t.drive(u'F', "0A0B-0C0D");
             t.drive(u'G', "0000-0000");
             t.usbDisk("0001", Builder::type0EWithoutSignature(0x0A0B0C0D));
             t.usbDisk("0002", Builder::type0EWithoutSignature(0x0A0B0C0D));
         },
         "Not Found", {}, {"E:\\", "G:\\", "E:\\", "G:\\"}, {}},
        {"a start sector of 0 gives no boot sector",
         [](SearchFixture& t) {
             t.drive(u'C');
             t.drive(u'E', "0000-0000");
             // The first partition entry's start sector is 0, so no boot sector is read from it.
             // Nothing matches, and the serial-0 drive E is offered.
             t.usbDisk("0001", Builder()
                                   .partition(0, 0x06, 0, 1, 0)
                                   .bootSector(63, FS::Fat16, 0x0A0B0C0D)
                                   .bootSector(0, FS::Fat16, 0)
                                   .withoutSignature(0));
         },
         "Not Found", {}, {"E:\\"}, {}},
        {"a zero first entry: \"No Partition\" once, and the search goes on",
         [](SearchFixture& t) {
             t.drive(u'C');
             t.drive(u'E', "0A0B-0C0D");
             // The first disk's zero partition entry raises one "No Partition" prompt; the search
             // then moves on and finds E on the second disk.
             t.usbDisk("0001", Builder::zeroFirstEntry(0x0A0B0C0D));
             t.usbDisk("0002", Builder::fat16AtChs(0x0A0B0C0D));
         },
         "E:\\", {"E:\\"}, {}, {"No Partition"}},
        {"two good disks: the second is never examined",
         [](SearchFixture& t) {
             t.drive(u'C');
             t.drive(u'E', "0A0B-0C0D");
             t.drive(u'F', "0000-0000");
             // The first disk matches at once. The second disk's zero entry raises no prompt, and
             // the third disk's missing signature offers nothing, though F has serial 0.
             t.usbDisk("0001", Builder::fat16AtChs(0x0A0B0C0D));
             t.usbDisk("0002", Builder::zeroFirstEntry(0x0A0B0C0D));
             t.usbDisk("0003", Builder::type0EWithoutSignature(1));
         },
         "E:\\", {"E:\\"}, {}, {}},
        {"a disk not on the USB bus",
         [](SearchFixture& t) {
             t.drive(u'C');
             t.drive(u'E', "0A0B-0C0D");
             // Same image and serial as a hit, but the key's bus segment is SCSI rather than
             // USBSTOR, so nothing is marked.
             t.disk("##?#SCSI#Disk&Ven_Zel&Prod_Player#0001&0#{53f56307-b6bf-11d0-94f2-"
                    "00a0c91efb8b}",
                    Builder::fat16AtChs(0x0A0B0C0D));
         },
         "Not Found", {}, {}, {}},
        {"\"usbstor\" in lower case is no USB disk",
         [](SearchFixture& t) {
             t.drive(u'C');
             t.drive(u'E', "0A0B-0C0D");
             // The USB test on the key name is case-sensitive: lower-case usbstor is treated like
             // any other bus.
             t.disk("##?#usbstor#Disk&Ven_Zel&Prod_Player#0001&0#{53f56307-b6bf-11d0-94f2-"
                    "00a0c91efb8b}",
                    Builder::fat16AtChs(0x0A0B0C0D));
         },
         "Not Found", {}, {}, {}},
        {"a disk key whose device is not in [Disks] is passed over",
         [](SearchFixture& t) {
             t.drive(u'C');
             t.drive(u'E', "0A0B-0C0D");
             // A key with no image in [Disks]: the search skips it and still reads the next key.
             t.usbDisk("0001", std::nullopt);
             t.usbDisk("0002", Builder::fat16AtChs(0x0A0B0C0D));
         },
         "E:\\", {"E:\\"}, {}, {}},
        {"no disk class key",
         [](SearchFixture& t) {
             // Drives but no disk key at all: the search ends with "Not Found" and no offers or
             // prompts.
             t.drive(u'C');
             t.drive(u'E', "0A0B-0C0D");
         },
         "Not Found", {}, {}, {}},
        {"a drive whose folder is gone does not match",
         [](SearchFixture& t) {
             t.drive(u'C');
             // E is mapped to a folder under the machine that is not there, so the drive cannot
             // match.
             t.machine.mapDrive(u'E', t.machine.folder() + "/gone");
             t.usbDisk("0001", Builder::fat16AtChs(0x0A0B0C0D));
         },
         "Not Found", {}, {}, {}},
    };
    // Each case gets its own fixture; marked() is static and reads the global Drives table the
    // search just filled.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SearchFixture t;
        c.arrange(t);
        EXPECT_EQ(t.search(), c.deviceDrive);
        EXPECT_EQ(SearchFixture::marked(), c.marked);
        EXPECT_EQ(t.formatDisk.offered, c.offered);
        EXPECT_EQ(t.prompts.texts(), c.messages);
    }
}

// Index 1 (A) stays empty though A is mapped. Index 3 (C) holds root "C:\", serial 0x22222222
// parsed from "2222-2222" and the volume name "DISK" the fixture appends. Index 4 (D, unmapped)
// stays empty, and index 5 (E) carries UsbDiskMark.
TEST(NtDiskSearch, FillsTheTableForCToZOnly) {
    SearchFixture t;
    t.drive(u'A', "1111-1111");
    t.drive(u'C', "2222-2222");
    t.drive(u'E', "0A0B-0C0D");
    t.usbDisk("0001", Builder::fat16AtChs(0x0A0B0C0D));
    t.search();
    EXPECT_TRUE(Drives[1].Root.isEmpty());
    EXPECT_EQ(Drives[1].SerialNumber, 0u);
    EXPECT_EQ(Drives[3].Root, "C:\\");
    EXPECT_EQ(Drives[3].SerialNumber, 0x22222222u);
    EXPECT_EQ(Drives[3].VolumeName, "DISK");
    EXPECT_TRUE(Drives[4].Root.isEmpty());
    EXPECT_EQ(Drives[5].Root, "E:\\");
    EXPECT_EQ(Drives[5].DeviceMark, UsbDiskMark);
    EXPECT_EQ(t.prompts.asked().size(), 0);
}

TEST(NtDiskSearch, ReadsTheFiftySecondDiskKey) {
    SearchFixture t;
    t.drive(u'C');
    t.drive(u'E', "0A0B-0C0D");
    // Fifty-one IDE keys, Disk00 to Disk50, come first without images, so the USB key is the
    // fifty-second one enumerated.
    for (int i = 0; i < 51; ++i) {
        t.disk(QStringLiteral("##?#IDE#Disk%1#{53f56307-b6bf-11d0-94f2-00a0c91efb8b}")
                 .arg(i, 2, 10, QChar(u'0')),
             std::nullopt);
    }
    t.usbDisk("0052", Builder::fat16AtChs(0x0A0B0C0D));
    EXPECT_EQ(t.search(), "E:\\");
}

}  // namespace

namespace {

// A desktop without [Drives]: the stick's disk key comes from udev, its sectors rebuilt from
// what udev tells every user (the node itself is closed to the user), its drive the mount.
TEST(NtDiskSearch, FindsAStickOnADesktopFromWhatUdevTells) {
    const struct {
        const char* name;
        QString partitionType, fsType, fsVersion, uuid;
        QString deviceDrive;
    } cases[] = {
        {"FAT32", "0xc", "vfat", "FAT32", "1A2B-3C4D", "D:\\"},
        {"NTFS", "0x7", "ntfs", "", "01D2A3B4C5D6E7F8", "D:\\"},
        {"exFAT gives no disk", "0x7", "exfat", "", "1A2B-3C4D", "Not Found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SearchFixture t;
        UdevRecording::Stick stick;
        stick.partitionType = c.partitionType;
        stick.fsType = c.fsType;
        stick.fsVersion = c.fsVersion;
        stick.uuid = c.uuid;
        // One mountinfo line mounts /dev/sdb1 at /media/me/PLAYER with the case's file system
        // type, and the second argument pairs /dev/sdb1 with the case's UUID.
        const platform::MountTable mounts(
            platform::MountTable::parseMountInfo("40 22 8:17 / /media/me/PLAYER rw - " +
                                                 c.fsType.toUtf8() + " /dev/sdb1 rw\n"),
            {{"/dev/sdb1", c.uuid}}, {});
        // The recorded disk path has no file behind it, so the search can only use the recorded
        // partition type, file system type, version and UUID.
        t.machine.useDesktop({mounts, UdevRecording().usbDisk("/nonexistent/sdb", stick).snapshot(), {}});
        // FAT32 and NTFS resolve to the mount's letter D:, while exFAT is expected to give "Not
        // Found".
        EXPECT_EQ(t.search(), c.deviceDrive);
        EXPECT_TRUE(t.formatDisk.offered.isEmpty());
        EXPECT_TRUE(t.prompts.asked().isEmpty());
    }
}

}  // namespace
