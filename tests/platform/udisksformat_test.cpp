/*
 * Tests DiskFormat::format on drive E:, whose folder a mocked UDisks storage service reports as
 * the mount point of a USB stick's file system. Each format unmounts that block device and then
 * asks the service to format it as vfat. A refusal by the service comes back as a message, and a
 * drive that is only a folder is not formatted. The mock records each call it receives as a line
 * of text for the checks.
 */
#include <gtest/gtest.h>

#include "platform/diskformat.h"
#include "platform/machine.h"
#include "tests/support/machinefixture.h"
#include "tests/support/storageservicemock.h"

using platform::DiskFormat;
using platform::Machine;
using namespace Qt::StringLiterals;

namespace {

const QString kStick = u"/org/freedesktop/UDisks2/block_devices/sdb1"_s;

// E: is the folder where the mocked service has a USB stick's file system mounted.
class UdisksFormatTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(service.started()) << service.error().toStdString();
        folder = machine.mapDrive(u'E');
        service.plugDrive(u"stick"_s, u"usb"_s, u"ZEL-Flash-0001"_s);
        service.addFilesystem(u"sdb1"_s, u"stick"_s, 1, folder);
    }

    // Formats E: as FAT32 with the given label; quick decides whether erase=zero is asked for, and
    // an empty returned string means success.
    QString format(bool quick, const QString& label = u"PLAYER"_s) {
        return DiskFormat::format(Machine::current(), {u'E', DiskFormat::Fat::Fat32, label, quick, {}});
    }

    MachineFixture machine;
    StorageServiceMock service;
    QString folder;
};

}  // namespace

TEST_F(UdisksFormatTest, UnmountsThenFormatsTheStickWithTheLabelAndErase) {
    EXPECT_EQ(format(false), QString());
    // Unmounting took the stick off E:, so the mount point is set again for the second format to
    // find it.
    service.setMountPoint(u"sdb1"_s, folder);  // the desktop mounts the new file system
    EXPECT_EQ(format(true, {}), QString());
    // The full format asks for erase=zero and the quick one does not; an empty label leaves label=
    // out.
    EXPECT_EQ(service.calls(),
              (QStringList{u"Unmount "_s + kStick,
                           u"Format "_s + kStick + u" vfat erase=zero label=PLAYER update-partition-type=1"_s,
                           u"Unmount "_s + kStick,
                           u"Format "_s + kStick + u" vfat update-partition-type=1"_s}));
}

TEST_F(UdisksFormatTest, ARefusalIsShownAndAFailedUnmountFormatsNothing) {
    // A refused Unmount stops before Format, and the message shows the mock's refusal text, not
    // the error name.
    service.failNext(u"Unmount"_s, u"org.freedesktop.UDisks2.Error.DeviceBusy"_s);
    EXPECT_EQ(format(true), u"Formatting E:\\ failed: refused by the test"_s);
    EXPECT_EQ(service.calls(), QStringList{u"Unmount "_s + kStick});

    service.failNext(u"Format"_s, u"org.freedesktop.UDisks2.Error.NotAuthorized"_s);
    EXPECT_EQ(format(true), u"Formatting E:\\ failed: refused by the test"_s);
    // Here Unmount succeeds and Format is refused, adding two calls to the one before.
    EXPECT_EQ(service.calls().size(), 3);
}

TEST_F(UdisksFormatTest, AFolderTheServiceDoesNotServeIsNotFormatted) {
    // F: is mapped to a folder, but the service has no file system there.
    machine.mapDrive(u'F');
    machine.writeFile(u"F:\\a.mp3"_s, "kept");
    EXPECT_EQ(DiskFormat::format(Machine::current(), {u'F', DiskFormat::Fat::Fat32, {}, true, {}}),
              u"F:\\ is a folder, not a disk: it cannot be formatted."_s);
    EXPECT_TRUE(service.calls().isEmpty());
}
