/*
 * Formats disk images that stand behind drive letters and checks the result from the host side
 * with FAT tools. Each image is recorded in the fixture's [Disks] and [DriveDisks], so that
 * DiskFormat::format reaches it through Machine::current(). The tests write marker bytes inside
 * and past the volume, format, and then compare raw bytes, boot-sector facts and fsck results.
 * format returns an empty string on success and a user-facing message on refusal. The refusal test
 * checks that each refused disk and folder is left byte for byte as it was.
 */
#include "platform/format/diskformat.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/machine/machine.h"
#include "tests/support/diskimagebuilder.h"
#include "tests/support/fattools.h"
#include "tests/support/machinefixture.h"
#include "tests/support/qstringprinter.h"

using platform::DiskFormat;
using platform::Machine;
using platform::MountTable;
using namespace Qt::StringLiterals;

namespace {

constexpr qint64 kMB = 1024 * 1024;
// Bytes written at known offsets to see which areas a format overwrote.
const QByteArray kMarker = "a song someone kept";

// E: on a disk image named by [Disks] and [DriveDisks]; returns the image's host path.
QString DiskAtE(MachineFixture& machine, const DiskImageBuilder& image) {
    // The image lies in the machine folder so [Disks] can name it by a relative file name.
    const QString file = machine.folder() + u"/player.img"_s;
    image.writeTo(file);
    machine.mapDrive(u'E');
    machine.addDisk(u"\\\\.\\PhysicalDrive1"_s, u"player.img"_s);
    machine.set(u"DriveDisks"_s, u"E"_s, u"\\\\.\\PhysicalDrive1"_s);
    return file;
}

// Builds one partition entry at LBA 2048 (start head 32, sector 33) sized to volumeBytes, an old
// FAT16 boot sector with serial 0x11111111 and label OLD, and an image of diskBytes. With 40 MB in
// 42 MB, the entry holds 81920 sectors and 1 MB of disk follows the volume.
DiskImageBuilder PartitionAt2048(quint8 type, qint64 volumeBytes, qint64 diskBytes) {
    return DiskImageBuilder()
        .partition(0, type, 2048, 32, 33, quint32(volumeBytes / 512))
        .bootSector(2048, DiskImageBuilder::FileSystem::Fat16, 0x11111111, "OLD        ")
        .size(diskBytes);
}

}  // namespace

TEST(DiskFormatTest, MakesTheFileSystemInPlaceAndKeepsTheRestOfTheDisk) {
    struct Case {
        const char* name;
        DiskImageBuilder image;
        DiskFormat::Fat fat;
        bool quick;
        qint64 offset;     // where the volume starts
        int typeByte;      // the MBR's type after the format; -1: no table
        const char* type;  // minfo's FAT marker
    };
    const Case cases[] = {
        {"FAT16 40 MB at LBA 2048, full", PartitionAt2048(0x0E, 40 * kMB, 42 * kMB),
         DiskFormat::Fat::Fat16, false, 2048 * 512, 0x06, "FAT16   "},
        {"FAT16 20 MB at LBA 2048, quick", PartitionAt2048(0x06, 20 * kMB, 22 * kMB),
         DiskFormat::Fat::Fat16, true, 2048 * 512, 0x04, "FAT16   "},
        {"FAT32 at LBA 2048, full", PartitionAt2048(0x0B, 70 * kMB, 72 * kMB),
         DiskFormat::Fat::Fat32, false, 2048 * 512, 0x0C, "FAT32   "},
        {"blank 64 MB, FAT32 whole", DiskImageBuilder().size(64 * kMB), DiskFormat::Fat::Fat32,
         false, 0, -1, "FAT32   "},
        {"blank 64 MB, FAT whole, quick", DiskImageBuilder().size(64 * kMB), DiskFormat::Fat::Fat16,
         true, 0, -1, "FAT16   "},
    };
    // Each case gets its own fixture, so the image and machine.ini of one do not reach the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MachineFixture machine;
        const QString image = DiskAtE(machine, c.image);
        // In the first case the volume spans 1 MB to 41 MB of a 42 MB image, so inVolume is 11 MB
        // and pastVolume is 41 MB, the first byte after the volume.
        const qint64 inVolume = c.offset + 10 * kMB;
        const qint64 pastVolume = QFileInfo(image).size() - kMB;
        FatTools::writeAt(image, inVolume, kMarker);
        FatTools::writeAt(image, pastVolume, kMarker);
        const QByteArray before = FatTools::bytes(image);

        // The lower-case letter still reaches E:, and an empty result means success.
        EXPECT_EQ(DiskFormat::format(Machine::current(), {u'e', c.fat, u"PLAYER"_s, c.quick, {}}),
                  QString());

        const QByteArray after = FatTools::bytes(image);
        EXPECT_EQ(after.size(), before.size());
        // The label comes back padded with blanks to eleven characters; the new serial is neither
        // the old one nor empty.
        EXPECT_EQ(FatTools::fact(image, c.offset, u"label"_s), u"PLAYER     "_s);
        EXPECT_EQ(FatTools::fact(image, c.offset, u"type"_s), QString::fromLatin1(c.type));
        EXPECT_NE(FatTools::fact(image, c.offset, u"serial"_s), u"11111111"_s);
        EXPECT_NE(FatTools::fact(image, c.offset, u"serial"_s), QString());
        EXPECT_TRUE(FatTools::listing(image, c.offset).contains(u"No files"_s));
        // indexOf finds the first marker: a quick format leaves the one inside the volume, while a
        // full one zeroes it, so the first marker found is past the volume or there is none.
        EXPECT_EQ(after.indexOf(kMarker) == inVolume, c.quick);
        // With a partition table, only the first entry's type byte (446 + 4) may change, and bytes
        // past the volume stay; a disk without a table is instead checked read-only by fsck.fat
        // -n.
        if (c.typeByte >= 0) {
            QByteArray mbr = before.first(512);
            mbr[450] = char(c.typeByte);
            EXPECT_EQ(after.first(512), mbr);
            EXPECT_EQ(after.sliced(pastVolume, kMarker.size()), kMarker);
        } else {
            const FatTools::Run fsck = FatTools::run(u"fsck.fat"_s, {u"-n"_s, image});
            EXPECT_EQ(fsck.exitCode, 0) << fsck.output.toStdString();
        }
    }
}

TEST(DiskFormatTest, CancelStopsTheZerosAndStillMakesTheFileSystem) {
    MachineFixture machine;
    const QString image = DiskAtE(machine, DiskImageBuilder().size(64 * kMB));
    FatTools::writeAt(image, 40 * kMB, kMarker);
    QList<qint64> told;
    // Reports against the whole 64 MB disk; the first call returns true, the second returns false
    // and cancels.
    const auto cancelAtTwo = [&told](qint64 done, qint64 total) {
        EXPECT_EQ(total, 64 * kMB);
        told.append(done);
        return told.size() < 2;
    };

    EXPECT_EQ(DiskFormat::format(Machine::current(),
                                 {u'E', DiskFormat::Fat::Fat32, {}, false, cancelAtTwo}),
              QString());

    // Zeroing stopped at 2 MB, so the marker at 40 MB survives, yet the file system is complete
    // and its empty label reads as NO NAME.
    EXPECT_EQ(told, (QList<qint64>{kMB, 2 * kMB}));
    EXPECT_EQ(FatTools::bytes(image).indexOf(kMarker), 40 * kMB);
    EXPECT_EQ(FatTools::fact(image, 0, u"label"_s), u"NO NAME    "_s);
    EXPECT_EQ(FatTools::run(u"fsck.fat"_s, {u"-n"_s, image}).exitCode, 0);
}

TEST(DiskFormatTest, RefusesWithAMessageAndTouchesNothing) {
    MachineFixture machine;
    const QString folder = machine.mapDrive(u'F');
    const QString song = machine.writeFile(u"F:\\Music\\a.mp3"_s, kMarker);
    const QString image = DiskAtE(machine, PartitionAt2048(0x06, 40 * kMB, 42 * kMB));
    // A 1 MB disk is too small for FAT; short.img's entry claims 200000 sectors, over 97 MB, on a
    // 4 MB disk.
    DiskImageBuilder().size(kMB).writeTo(machine.folder() + u"/small.img"_s);
    DiskImageBuilder().partition(0, 0x06, 2048, 32, 33, 200000).size(4 * kMB).writeTo(
        machine.folder() + u"/short.img"_s);
    machine.addDisk(u"\\\\.\\PhysicalDrive2"_s, u"small.img"_s);
    machine.addDisk(u"\\\\.\\PhysicalDrive3"_s, u"short.img"_s);
    // The file lies in a folder that does not exist; formatting must not create that folder.
    machine.addDisk(u"\\\\.\\PhysicalDrive4"_s, u"gone/disk.img"_s);
    // A single 0xEE entry from sector 1 to the end of a 4 MB disk marks it as GPT.
    DiskImageBuilder().partition(0, 0xEE, 1, 0, 2, 8191).size(4 * kMB).writeTo(
        machine.folder() + u"/gpt.img"_s);
    machine.addDisk(u"\\\\.\\PhysicalDrive5"_s, u"gpt.img"_s);
    machine.set(u"DriveDisks"_s, u"K"_s, u"\\\\.\\PhysicalDrive5"_s);
    const QByteArray gptBefore = FatTools::bytes(machine.folder() + u"/gpt.img"_s);
    machine.set(u"DriveDisks"_s, u"G"_s, u"\\\\.\\PhysicalDrive2"_s);
    machine.set(u"DriveDisks"_s, u"H"_s, u"\\\\.\\PhysicalDrive3"_s);
    machine.set(u"DriveDisks"_s, u"I"_s, u"\\\\.\\PhysicalDrive4"_s);
    machine.set(u"DriveDisks"_s, u"J"_s, u"\\\\.\\PhysicalDrive9"_s);  // not in [Disks]
    const QByteArray imageBefore = FatTools::bytes(image);
    const QByteArray smallBefore = FatTools::bytes(machine.folder() + u"/small.img"_s);
    const QByteArray shortBefore = FatTools::bytes(machine.folder() + u"/short.img"_s);
    // A second Machine whose mount table shows the image's first partition (the image path plus 1)
    // mounted, so E: counts as mounted only through it.
    const Machine mounted(machine.folder(),
                          MountTable(MountTable::parseMountInfo(
                                         "40 22 8:17 / /media/player rw - vfat " +
                                         QFile::encodeName(image) + "1 rw\n"),
                                     {}, {}));
    const QString gone = machine.folder() + u"/gone/disk.img"_s;

    const std::tuple<const Machine*, QChar, DiskFormat::Fat, QString> cases[] = {
        {&Machine::current(), u'F', DiskFormat::Fat::Fat16,
         u"F:\\ is a folder, not a disk: it cannot be formatted."_s},
        {&Machine::current(), u'J', DiskFormat::Fat::Fat16,
         u"J:\\ is a folder, not a disk: it cannot be formatted."_s},
        {&mounted, u'E', DiskFormat::Fat::Fat32, u"E:\\ is mounted: unmount it, then format it."_s},
        {&Machine::current(), u'I', DiskFormat::Fat::Fat16,
         u"I:\\ cannot be written (%1: No such file or directory): it cannot be formatted."_s.arg(gone)},
        {&Machine::current(), u'H', DiskFormat::Fat::Fat16,
         u"The partition table of H:\\ names sectors its disk does not have."_s},
        {&Machine::current(), u'K', DiskFormat::Fat::Fat16,
         u"K:\\ has a GPT partition table: it cannot be formatted here."_s},
    };
    for (const auto& [on, letter, fat, message] : cases) {
        SCOPED_TRACE(QString(letter).toStdString());
        EXPECT_EQ(DiskFormat::format(*on, {letter, fat, u"PLAYER"_s, false, {}}), message);
    }
    // Only the start of this message is fixed, so only the start is compared.
    const QString small = DiskFormat::format(Machine::current(), {u'G', DiskFormat::Fat::Fat16, {}, false, {}});
    EXPECT_TRUE(small.startsWith(u"A FAT file system cannot be made on G:\\ (1 MB): "_s))
        << small.toStdString();

    // None of the refusals changed a byte or created the missing folder.
    EXPECT_EQ(FatTools::bytes(song), kMarker);
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{u"Music"_s});
    EXPECT_EQ(FatTools::bytes(image), imageBefore);
    EXPECT_EQ(FatTools::bytes(machine.folder() + u"/small.img"_s), smallBefore);
    EXPECT_EQ(FatTools::bytes(machine.folder() + u"/short.img"_s), shortBefore);
    EXPECT_EQ(FatTools::bytes(machine.folder() + u"/gpt.img"_s), gptBefore);
    EXPECT_FALSE(QFileInfo::exists(machine.folder() + u"/gone"_s));
}
