/*
 * DesktopDisks turns a udev snapshot into the whole disks the program sees. It gives each disk a
 * registry-style key name, a device path made from that key, and its device node. When a node
 * cannot be read, it rebuilds the MBR and first boot sector from udev's partition and file-system
 * properties, so serials can still be read through RawDisk. The tests build snapshots with
 * UdevRecording and use MachineFixture::useDesktop to check that the keys reach the registry
 * without being written to the machine's files.
 */
#include "platform/machine/desktopdisks.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/machine/bootsector.h"
#include "platform/machine/machine.h"
#include "platform/machine/rawdisk.h"
#include "platform/registry/registry.h"
#include "tests/support/diskimagebuilder.h"
#include "tests/support/machinefixture.h"
#include "tests/support/udevrecording.h"

using platform::BootSector;
using platform::DesktopDisks;
using platform::RawDisk;
using platform::Registry;
using Stick = UdevRecording::Stick;
using namespace Qt::StringLiterals;

namespace {

const QString kGuid = u"{53f56307-b6bf-11d0-94f2-00a0c91efb8b}"_s;

// A node no one has: the user may not read the disk, so its sectors are rebuilt.
const QString kClosed = u"/nonexistent/dev/sdb"_s;

QString devicePath(const QString& key) {
    QString path = key;
    return path.replace(0, 4, u"\\\\?\\"_s);
}

// Fills only the udev properties the rebuild reads; table defaults to dos, an MBR disk.
Stick stick(const QString& type, qint64 offset, const QString& fs, const QString& version,
            const QString& uuid, const QString& table = u"dos"_s) {
    Stick s;
    s.partitionType = type;
    s.offset = offset;
    s.fsType = fs;
    s.fsVersion = version;
    s.uuid = uuid;
    s.table = table;
    return s;
}

// A zeroed sector with bytes at offset and 55 AA in its last two bytes.
QByteArray sectorWith(int offset, const QByteArray& bytes) {
    QByteArray sector(512, '\0');
    sector.replace(offset, bytes.size(), bytes);
    sector[510] = char(0x55);
    sector[511] = char(0xAA);
    return sector;
}

}  // namespace

TEST(DesktopDisksTest, EveryWholeDiskHasAKeyNamedAsTheSystemNamesIt) {
    Stick player;
    player.vendor = u"Zel#Audio"_s;
    player.model = u"MP3 Player"_s;
    Stick anonymous;
    anonymous.serial.clear();
    const UdevRecording recording = UdevRecording()
                                        .usbDisk(u"/dev/sdb"_s, player)
                                        .emptyReader(u"/dev/sdc"_s, 1)
                                        .usbDisk(u"/dev/sdd"_s, anonymous)
                                        .usbDisk(u"/dev/sde"_s, Stick())
                                        .usbDisk(u"/dev/sdf"_s, Stick());
    const DesktopDisks disks(recording.snapshot());

    // The recording's own /dev/sda comes first. A '#' or a blank in vendor or model becomes '_'. A
    // disk without a serial gets a part built from its node name, 7&sdd&0 for /dev/sdd.
    const std::pair<QString, QString> expected[] = {
        {u"##?#SCSI#Disk&Ven_&Prod_Orla_SSD_500GB#S3Z1NB0K123456&0#"_s + kGuid,
         u"/dev/sda"_s},
        {u"##?#USBSTOR#Disk&Ven_Zel_Audio&Prod_MP3_Player&Rev_1.00#4C530001230509115442&0#"_s +
             kGuid,
         u"/dev/sdb"_s},
        {u"##?#USBSTOR#Disk&Ven_Cardio-&Prod_SD_Reader&Rev_1.00#058F63666485&1#"_s + kGuid,
         u"/dev/sdc"_s},
        {u"##?#USBSTOR#Disk&Ven_Zelkova&Prod_Pocket_Stick&Rev_1.00#7&sdd&0#"_s + kGuid,
         u"/dev/sdd"_s},
        {u"##?#USBSTOR#Disk&Ven_Zelkova&Prod_Pocket_Stick&Rev_1.00#4C530001230509115442&0#"_s +
             kGuid,
         u"/dev/sde"_s},
        // The same device with the same serial: told apart by its node.
        {u"##?#USBSTOR#Disk&Ven_Zelkova&Prod_Pocket_Stick&Rev_1.00#7&sdf&0#"_s + kGuid,
         u"/dev/sdf"_s},
    };
    ASSERT_EQ(disks.disks().size(), std::size(expected));  // no partition, CD or loop device
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(disks.disks()[qsizetype(i)].keyName.toStdString(),
                  expected[i].first.toStdString());
        EXPECT_EQ(disks.disks()[qsizetype(i)].devicePath.toStdString(),
                  devicePath(expected[i].first).toStdString());
        EXPECT_EQ(disks.disks()[qsizetype(i)].deviceNode, expected[i].second);
    }
    // Lookup by device path ignores case.
    EXPECT_EQ(disks.find(devicePath(expected[1].first).toLower()), &disks.disks()[1]);
}

TEST(DesktopDisksTest, TheKeysAndDisksLiveForTheRunAndAreNeverWritten) {
    MachineFixture machine;
    QTemporaryDir dir;
    const QString image = dir.filePath(u"sdb"_s);
    DiskImageBuilder::fat32AtLba2048(0x1A2B3C4D).writeTo(image);
    machine.useDesktop(
        {platform::MountTable({}, {}, {}), UdevRecording().usbDisk(image, Stick()).snapshot(), {}});
    const QByteArray ini = machine.machineIni();

    const std::optional<platform::RegKey> classKey =
        Registry::localMachine().open(DesktopDisks::kClassKey);
    ASSERT_TRUE(classKey);
    const QString stickKey =
        u"##?#USBSTOR#Disk&Ven_Zelkova&Prod_Pocket_Stick&Rev_1.00#4C530001230509115442&0#"_s +
        kGuid;
    EXPECT_EQ(classKey->subKeyName(1), stickKey);
    EXPECT_FALSE(classKey->subKeyName(2));
    // A readable node is read itself.
    const std::optional<RawDisk> disk = RawDisk::open(devicePath(stickKey));
    ASSERT_TRUE(disk);
    EXPECT_FALSE(disk->isRebuilt());
    EXPECT_EQ(disk->read(2048 * 512),
              DiskImageBuilder::fat32AtLba2048(0x1A2B3C4D).bytes().sliced(2048 * 512));

    // Writing a key of its own must not put the disk keys into the stored registry, and
    // machine.ini stays as it was.
    ASSERT_TRUE(Registry::localMachine().create(u"Software\\Written"_s));
    EXPECT_FALSE(machine.registry().contains("USBSTOR"));
    EXPECT_FALSE(machine.registry().contains("DeviceClasses"));
    EXPECT_EQ(machine.machineIni(), ini);
}

TEST(DesktopDisksTest, ADiskTheUserMayNotReadShowsItsTwoSectorsRebuilt) {
    // The first entry's start head and sector (as 255 heads of 63 sectors make them), type and
    // LBA; 55 AA; nothing else.
    const auto mbr = [](quint8 type, quint32 lba, quint8 head, quint8 sector) {
        return DiskImageBuilder().partition(0, type, lba, head, sector, 0).bytes();
    };
    struct Case {
        const char* name;
        Stick stick;
        QMap<qint64, QByteArray> sectors;  // empty: the disk does not open
    };
    // Rebuilt sectors are keyed by byte offset, the partition's sector offset times 512. Under 255
    // heads of 63 sectors, LBA 2048 is 32*63+32, so head 32 and sector byte 33. The serial is
    // stored little-endian: 1A2B-3C4D becomes 4d 3c 2b 1a at 67 for FAT32 or 39 for FAT16, and
    // NTFS takes eight bytes at 72. exFAT, a missing serial and GPT rebuild nothing.
    const Case cases[] = {
        {"FAT32 at 2048",
         stick(u"0xc"_s, 2048, u"vfat"_s, u"FAT32"_s, u"1A2B-3C4D"_s),
         {{0, mbr(0x0C, 2048, 32, 33)},
          {2048 * 512, sectorWith(67, QByteArray::fromHex("4d3c2b1a"))}}},
        {"FAT16 at 63",
         stick(u"0x6"_s, 63, u"vfat"_s, u"FAT16"_s, u"ABCD-1234"_s),
         {{0, mbr(0x06, 63, 1, 1)}, {63 * 512, sectorWith(39, QByteArray::fromHex("3412cdab"))}}},
        {"NTFS",
         stick(u"0x7"_s, 2048, u"ntfs"_s, {}, u"01D2A3B4C5D6E7F8"_s),
         {{0, mbr(0x07, 2048, 32, 33)},
          {2048 * 512, sectorWith(72, QByteArray::fromHex("f8e7d6c5b4a3d201"))}}},
        {"superfloppy",
         stick({}, 0, u"vfat"_s, u"FAT16"_s, u"0A0B-0C0D"_s, {}),
         {{0,
           [] {
               QByteArray s = sectorWith(39, QByteArray::fromHex("0d0c0b0a"));
               s.replace(0, 3, "\xEB\x3C\x90");
               s.replace(54, 8, "FAT16   ");
               return s;
           }()}}},
        {"exFAT", stick(u"0x7"_s, 2048, u"exfat"_s, u"1.0"_s, u"0A0B-0C0D"_s), {}},
        {"no serial", stick(u"0xc"_s, 2048, u"vfat"_s, u"FAT32"_s, {}), {}},
        {"GPT",
         stick(u"ebd0a0a2-b9e5-4433-87c0-68b6b72699c7"_s, 2048, u"vfat"_s, u"FAT32"_s,
               u"1A2B-3C4D"_s, u"gpt"_s),
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The stick is the last disk, after the recording's own.
        const DesktopDisks disks(UdevRecording().usbDisk(kClosed, c.stick).snapshot());
        const DesktopDisks::Disk& disk = disks.disks().last();
        EXPECT_EQ(disk.rebuilt.keys(), c.sectors.keys());
        for (auto it = c.sectors.cbegin(); it != c.sectors.cend(); ++it) {
            EXPECT_EQ(disk.rebuilt.value(it.key()).toHex(' ').toStdString(),
                      it.value().toHex(' ').toStdString())
                << "at " << it.key();
        }
    }
}

TEST(DesktopDisksTest, TheRebuiltSerialIsTheMountedVolumesOwn) {
    MachineFixture machine;
    const std::pair<Stick, quint32> cases[] = {
        {stick(u"0xc"_s, 2048, u"vfat"_s, u"FAT32"_s, u"1A2B-3C4D"_s), 0x1A2B3C4D},
        {stick(u"0x7"_s, 2048, u"ntfs"_s, {}, u"01D2A3B4C5D6E7F8"_s), 0xC5D6E7F8},
    };
    for (const auto& [s, serial] : cases) {
        SCOPED_TRACE(s.fsType.toStdString());
        // The mount table ties /dev/sdb1 to the stick's UUID, and its mount becomes D:.
        const platform::MountTable mounts(
            platform::MountTable::parseMountInfo("40 22 8:17 / /media/me/PLAYER rw - " +
                                                 s.fsType.toUtf8() + " /dev/sdb1 rw\n"),
            {{u"/dev/sdb1"_s, s.uuid}}, {});
        machine.useDesktop({mounts, UdevRecording().usbDisk(u"/nonexistent/sdb"_s, s).snapshot(), {}});
        const platform::Machine& m = platform::Machine::current();
        ASSERT_EQ(m.drives().hostFolder(u'D'), u"/media/me/PLAYER"_s);
        const std::optional<RawDisk> disk =
            RawDisk::open(m.desktopDisks().disks().last().devicePath);
        ASSERT_TRUE(disk);
        EXPECT_TRUE(disk->isRebuilt());
        // The boot sector is found through the rebuilt MBR, and its serial must match both the
        // UUID and what Machine reports for D:.
        const std::optional<quint32> boot = BootSector::firstPartition(disk->read(0));
        ASSERT_TRUE(boot);
        const int offset = s.fsType == u"ntfs" ? BootSector::kNtfsSerial : BootSector::kFat32Serial;
        EXPECT_EQ(BootSector::numberAt(disk->read(qint64(*boot) * 512), offset), serial);
        EXPECT_EQ(m.volume(u'D').serial, serial);
    }
}
