/*
 * BootSector reads the MBR and boot sectors that DiskImageBuilder lays out. firstPartition finds
 * where the first partition starts, and fatKind recognises a FAT boot sector. volumeOfDisk follows
 * the MBR to the first volume's boot sector on a disk opened by RawDisk, and returns its serial
 * and label. The last test registers each image as a physical drive in the fixture and opens it by
 * that name.
 */
#include "platform/machine/bootsector.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/machine/rawdisk.h"
#include "tests/support/diskimagebuilder.h"
#include "tests/support/machinefixture.h"

using platform::BootSector;
using platform::VolumeInfo;
using FileSystem = DiskImageBuilder::FileSystem;
using namespace Qt::StringLiterals;

namespace {

// Entry 0 of type 0x06 with the given LBA, start head and sector byte; only the MBR sector is
// kept.
QByteArray mbr(quint32 lba, quint8 head, quint8 sectorByte) {
    return DiskImageBuilder().partition(0, 0x06, lba, head, sectorByte).bytes().first(512);
}

}  // namespace

TEST(BootSectorTest, TheFirstPartitionLiesAtItsLbaElseAtItsHeadAndSector) {
    // With LBA 0 the start comes from the CHS fields at 63 sectors a track: head 1 sector 1 gives
    // 1*63+0 = 63, and head 2 sector 5 gives 2*63+4 = 130; only the low six bits of the sector
    // byte count, so 0xC1 reads as sector 1.
    const std::tuple<QByteArray, std::optional<quint32>> cases[] = {
        {mbr(2048, 32, 33), 2048},    {mbr(0, 1, 1), 63},
        {mbr(0, 1, 0xC1), 63},  // bits 6 and 7 are cylinder bits
        {mbr(0, 2, 5), 130},          {mbr(0, 1, 0), std::nullopt},  // sector 0 is no sector
        {mbr(0, 0, 0), std::nullopt}, {QByteArray(), std::nullopt},
    };
    for (const auto& [sector, expected] : cases) {
        EXPECT_EQ(BootSector::firstPartition(sector), expected)
            << sector.sliced(446, 16).toHex().constData();
    }
}

TEST(BootSectorTest, AFatBootSectorIsKnownByItsJumpItsMarkerAndItsSignature) {
    const QByteArray fat16 = DiskImageBuilder().bootSector(0, FileSystem::Fat16, 1).bytes();
    const QByteArray fat32 = DiskImageBuilder().bootSector(0, FileSystem::Fat32, 1).bytes();
    // 0xE9 is accepted as a jump as well as the builder's own; a zero first byte is not.
    QByteArray longJump = fat16;
    longJump[0] = char(0xE9);
    QByteArray noJump = fat16;
    noJump[0] = 0;
    const std::tuple<const char*, QByteArray, BootSector::Fat> cases[] = {
        {"FAT16", fat16, BootSector::Fat::Fat16},
        {"FAT32", fat32, BootSector::Fat::Fat32},
        {"E9 jump", longJump, BootSector::Fat::Fat16},
        {"no jump", noJump, BootSector::Fat::None},
        {"no 55 AA",
         DiskImageBuilder().bootSector(0, FileSystem::Fat16, 1).withoutSignature(0).bytes(),
         BootSector::Fat::None},
        {"NTFS", DiskImageBuilder().bootSector(0, FileSystem::Ntfs, 1).bytes(),
         BootSector::Fat::None},
        {"MBR", mbr(2048, 32, 33), BootSector::Fat::None},
        {"zero first entry", DiskImageBuilder::zeroFirstEntry(1).bytes().first(512),
         BootSector::Fat::None},
    };
    for (const auto& [name, sector, kind] : cases) {
        EXPECT_EQ(BootSector::fatKind(sector), kind) << name;
    }
}

TEST(BootSectorTest, ADiskGivesTheSerialAndLabelOfItsFirstVolume) {
    MachineFixture machine;
    QTemporaryDir dir;
    // Images without a usable FAT or NTFS first volume give nullopt; an NTFS 64-bit serial is cut
    // to its low 32 bits, 0x01D2A3B4C5D6E7F8 to 0xC5D6E7F8.
    const std::tuple<const char*, DiskImageBuilder, std::optional<VolumeInfo>> cases[] = {
        {"FAT16 at CHS",
         DiskImageBuilder()
             .partition(0, 0x06, 0, 1, 1)
             .bootSector(63, FileSystem::Fat16, 0x1234ABCD, "PLAYER"),
         VolumeInfo{0x1234ABCD, u"PLAYER"_s}},
        {"FAT32 at 2048", DiskImageBuilder::fat32AtLba2048(0xCAFE0001), VolumeInfo{0xCAFE0001, {}}},
        {"NTFS", DiskImageBuilder::ntfs(0x01D2A3B4C5D6E7F8), VolumeInfo{0xC5D6E7F8, {}}},
        {"superfloppy", DiskImageBuilder::superfloppy(0x55AA0001), VolumeInfo{0x55AA0001, {}}},
        {"exFAT",
         DiskImageBuilder().partition(0, 0x07, 2048, 32, 33).bootSector(2048, FileSystem::ExFat, 9),
         std::nullopt},
        {"0x0E without 55 AA", DiskImageBuilder::type0EWithoutSignature(7), std::nullopt},
        {"zero first entry", DiskImageBuilder::zeroFirstEntry(7), std::nullopt},
        {"blank", DiskImageBuilder().size(1 << 20), std::nullopt},
    };
    int n = 0;
    for (const auto& [name, image, volume] : cases) {
        SCOPED_TRACE(name);
        const QString file = dir.filePath(u"disk%1.img"_s.arg(++n));
        image.writeTo(file);
        // Each image gets its own drive name, so RawDisk::open finds it through the fixture.
        machine.addDisk(u"\\\\.\\PhysicalDrive%1"_s.arg(n), file);
        const std::optional<platform::RawDisk> disk =
            platform::RawDisk::open(u"\\\\.\\PhysicalDrive%1"_s.arg(n));
        ASSERT_TRUE(disk);
        const std::optional<VolumeInfo> read =
            BootSector::volumeOfDisk(*disk, platform::AnsiCodec(1252));
        ASSERT_EQ(read.has_value(), volume.has_value());
        if (read) {
            EXPECT_EQ(read->serial, volume->serial);
            EXPECT_EQ(read->label, volume->label);
        }
    }
}
