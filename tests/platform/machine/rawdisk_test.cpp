/*
 * Checks RawDisk::open and RawDisk::read. open accepts only device paths registered through
 * MachineFixture::addDisk, matched without regard to case, and refuses host paths, folders,
 * missing images and unregistered names. read always returns 512 bytes from a byte offset and
 * fills with zeros past the end of the image or for a negative offset.
 */
#include "platform/machine/rawdisk.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "tests/support/diskimagebuilder.h"
#include "tests/support/machinefixture.h"

using platform::RawDisk;
using namespace Qt::StringLiterals;

TEST(RawDiskTest, OnlyADiskThatDisksNamesOpens) {
    MachineFixture machine;
    DiskImageBuilder::fat16AtChs(1).writeTo(machine.folder() + u"/player.img"_s);
    const QString image = machine.folder() + u"/player.img"_s;
    machine.addDisk(
        u"\\\\?\\USBSTOR#Disk&Ven_Zel&Prod_Player#0001&0#{53f56307-b6bf-11d0-94f2-00a0c91efb8b}"_s,
        u"player.img"_s);  // relative to the machine folder
    machine.addDisk(u"\\\\.\\PhysicalDrive2"_s, machine.folder());
    machine.addDisk(u"\\\\.\\PhysicalDrive3"_s, machine.folder() + u"/gone.img"_s);

    // The prefix, vendor text and bracketed part differ in case from the registered path, yet the
    // disk still opens.
    EXPECT_TRUE(RawDisk::open(
        u"\\\\?\\usbstor#DISK&Ven_Zel&Prod_Player#0001&0#{53F56307-B6BF-11D0-94F2-00A0C91EFB8B}"_s));
    const QString refused[] = {
        u"\\\\?\\USBSTOR#Disk&Ven_Zel&Prod_Other#0002&0#{53f56307-b6bf-11d0-94f2-00a0c91efb8b}"_s,
        image,  // a host path is no device path
        u"player.img"_s,
        u"\\\\.\\PhysicalDrive2"_s,  // a folder is no disk
        u"\\\\.\\PhysicalDrive3"_s,  // its image is missing
        u"/dev/zero"_s,
        QString(),
    };
    for (const QString& path : refused) {
        EXPECT_FALSE(RawDisk::open(path)) << path.toStdString();
    }
}

TEST(RawDiskTest, ReadsFiveHundredTwelveBytesAtAnOffsetAndZerosPastTheEnd) {
    MachineFixture machine;
    QByteArray bytes(700, '\0');
    for (int i = 0; i < bytes.size(); ++i) {
        // The values run 1 to 251 and are never zero, so a read at a wrong offset or a zero fill
        // shows as a mismatch.
        bytes[i] = char(i % 251 + 1);
    }
    QFile file(machine.folder() + u"/short.img"_s);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    file.close();
    machine.addDisk(u"\\\\.\\PhysicalDrive1"_s, file.fileName());
    const std::optional<RawDisk> disk = RawDisk::open(u"\\\\.\\physicaldrive1"_s);
    ASSERT_TRUE(disk);
    EXPECT_FALSE(disk->isRebuilt());
    EXPECT_EQ(disk->read(0), bytes.first(512));
    EXPECT_EQ(disk->read(100), bytes.sliced(100, 512));
    // At offset 512 only 700 - 512 = 188 image bytes remain, so 324 zeros complete the block.
    EXPECT_EQ(disk->read(512), bytes.sliced(512) + QByteArray(512 - 188, '\0'));
    // Offsets wholly past the end, and negative ones, give a full block of zeros rather than an
    // empty array.
    EXPECT_EQ(disk->read(4096), QByteArray(512, '\0'));
    EXPECT_EQ(disk->read(-1), QByteArray(512, '\0'));
}
