/*
 * Drives DiskFormat::format through the UDisks2 path, with a StorageServiceMock playing the system
 * service. The fixture gives the machine a desktop whose mount table and UdisksVolumes snapshot
 * are taken while the stick is mounted. Each test checks the returned message and the exact
 * sequence of Unmount, Format and Cancel calls the mock records. Progress reports are checked
 * against the mock's zeroing job. A last test checks that UdisksVolumes::system() returns quickly
 * when no system bus answers.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "platform/format/diskformat.h"
#include "platform/machine/machine.h"
#include "platform/storage/udisksvolumes.h"
#include "tests/support/machinefixture.h"
#include "tests/support/storageservicemock.h"

using platform::DiskFormat;
using platform::Machine;
using namespace Qt::StringLiterals;

namespace {

const QString kStick = u"/org/freedesktop/UDisks2/block_devices/sdb1"_s;
const QString kPlayer = u"/media/me/PLAYER"_s;
const qint64 kStickSize = 64 << 20;  // the mocked block's Size

// A desktop where D: is a camera card the mocked service does not serve and E: a USB stick
// whose file system the service has mounted.
class UdisksFormatTest : public ::testing::Test {
protected:
    // The service must be running before useDesktop takes its snapshot; the camera is listed
    // before the player, which the tests address as D: and E:.
    void SetUp() override {
        ASSERT_TRUE(service.started()) << service.error().toStdString();
        service.plugDrive(u"stick"_s, u"usb"_s, u"ZEL-Flash-0001"_s);
        service.addFilesystem(u"sdb1"_s, u"stick"_s, 1, kPlayer);
        const platform::MountTable mounts(
            platform::MountTable::parseMountInfo(
                "40 22 179:1 / /media/me/CAMERA rw - vfat /dev/mmcblk0p1 rw\n"
                "41 22 8:17 / /media/me/PLAYER rw - vfat /dev/sdb1 rw\n"),
            {}, {});
        // The program starts while the stick is mounted.
        machine.useDesktop({mounts, {}, platform::UdisksVolumes::system()});
    }

    // Always asks for FAT32; only the letter, the quick flag, the label and the progress callback
    // vary.
    QString format(QChar letter, bool quick, const QString& label = u"PLAYER"_s,
                   const DiskFormat::Progress& progress = {}) {
        return DiskFormat::format(Machine::current(),
                                  {letter, DiskFormat::Fat::Fat32, label, quick, progress});
    }

    MachineFixture machine;
    StorageServiceMock service;
};

}  // namespace

TEST_F(UdisksFormatTest, UnmountsThenFormatsTheStickWithTheLabelAndErase) {
    // A full format sends erase=zero and the label, and a quick one with an empty label sends
    // neither; Unmount comes first both times because the stick is mounted.
    EXPECT_EQ(format(u'E', false), QString());
    service.setMountPoint(u"sdb1"_s, kPlayer);  // the desktop mounts the new file system
    EXPECT_EQ(format(u'E', true, {}), QString());
    EXPECT_EQ(service.calls(),
              (QStringList{u"Unmount "_s + kStick,
                           u"Format "_s + kStick + u" vfat erase=zero label=PLAYER update-partition-type=1"_s,
                           u"Unmount "_s + kStick,
                           u"Format "_s + kStick + u" vfat update-partition-type=1"_s}));
}

TEST_F(UdisksFormatTest, ARefusalIsShownAndAFailedUnmountFormatsNothing) {
    // The mock fails the next call of that name; the message ends with the mock's own text, and no
    // Format follows the failed Unmount.
    service.failNext(u"Unmount"_s, u"org.freedesktop.UDisks2.Error.DeviceBusy"_s);
    EXPECT_EQ(format(u'E', true), u"Formatting E:\\ failed: refused by the test"_s);
    EXPECT_EQ(service.calls(), QStringList{u"Unmount "_s + kStick});

    service.failNext(u"Format"_s, u"org.freedesktop.UDisks2.Error.NotAuthorized"_s);
    EXPECT_EQ(format(u'E', true), u"Formatting E:\\ failed: refused by the test"_s);
    // Unmount, Unmount, Format: a failed Format is reported the same way.
    EXPECT_EQ(service.calls().size(), 3);
}

TEST_F(UdisksFormatTest, AStickUnmountedAfterStartUpIsStillFormatted) {
    service.setMountPoint(u"sdb1"_s, {});  // the user unmounted it in the file manager
    // Already unmounted, so Format goes out without an Unmount first.
    EXPECT_EQ(format(u'E', true), QString());
    EXPECT_EQ(service.calls(),
              QStringList{u"Format "_s + kStick + u" vfat label=PLAYER update-partition-type=1"_s});
}

TEST_F(UdisksFormatTest, AStickGoneOrAnotherUnderTheSameBlockIsNotFormatted) {
    const QString refused =
        u"Formatting E:\\ failed: the disk there now is not the one found when the program "
        u"started, or it was taken out. Nothing was formatted."_s;
    service.unplug(u"stick"_s);
    // A block with no drive, and then a different drive behind sdb1, are both refused before any
    // call reaches the service.
    EXPECT_EQ(format(u'E', false), refused);

    service.plugDrive(u"other"_s, u"usb"_s, u"ZEL-Flash-0002"_s, u"ZEL"_s, u"Flash Disk"_s,
                      u"0002"_s);
    service.addFilesystem(u"sdb1"_s, u"other"_s, 1, kPlayer);
    EXPECT_EQ(format(u'E', false), refused);
    EXPECT_TRUE(service.calls().isEmpty());
}

TEST_F(UdisksFormatTest, AFullFormatReportsTheZeroingInBytesOfTheStick) {
    QList<std::pair<qint64, qint64>> reports;
    EXPECT_EQ(format(u'E', false, u"PLAYER"_s,
                     [&](qint64 done, qint64 total) {
                         reports.append({done, total});
                         return true;
                     }),
              QString());
    ASSERT_FALSE(reports.isEmpty());
    qint64 previous = 0;
    for (const auto& [done, total] : reports) {
        EXPECT_EQ(total, kStickSize);
        // The mocked job steps a quarter at a time and ends before reaching the whole.
        EXPECT_EQ(done % (kStickSize / 4), 0) << done;
        EXPECT_GE(done, previous);
        EXPECT_LT(done, kStickSize);
        previous = done;
    }
}

TEST_F(UdisksFormatTest, CancelStopsTheZeroingAndTheStickStillGetsItsFileSystem) {
    int reports = 0;
    // Returning false at the first report cancels the job by its path, and the format is sent
    // again without erase so the stick still gets its file system.
    EXPECT_EQ(format(u'E', false, u"PLAYER"_s,
                     [&](qint64, qint64) {
                         ++reports;
                         return false;
                     }),
              QString());
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(service.calls(),
              (QStringList{u"Unmount "_s + kStick,
                           u"Format "_s + kStick + u" vfat erase=zero label=PLAYER update-partition-type=1"_s,
                           u"Cancel /org/freedesktop/UDisks2/jobs/1"_s,
                           u"Format "_s + kStick + u" vfat label=PLAYER update-partition-type=1"_s}));
}

TEST_F(UdisksFormatTest, AFolderIsNotFormattedEvenWhereTheServiceHasAFileSystem) {
    // D: is mounted but not served by the mock, so it counts as a folder.
    EXPECT_EQ(format(u'D', true), u"D:\\ is a folder, not a disk: it cannot be formatted."_s);

    // machine.ini names its drives: the service is not asked, even for a folder it has mounted.
    Machine::useHost(std::nullopt);
    const QString folder = machine.mapDrive(u'F');
    machine.writeFile(u"F:\\a.mp3"_s, "kept");
    // The mock now claims a file system at F:'s folder, yet the refusal comes without a call and
    // a.mp3 keeps its bytes.
    service.addFilesystem(u"sdc1"_s, u"stick"_s, 2, folder);
    EXPECT_EQ(format(u'F', true), u"F:\\ is a folder, not a disk: it cannot be formatted."_s);
    QFile kept(folder + u"/a.mp3"_s);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "kept");
    EXPECT_TRUE(service.calls().isEmpty());
}

TEST(UdisksVolumesTest, WithoutASystemBusNothingIsRecordedAndNoTimeIsLost) {
    const QByteArray previous = qgetenv("DBUS_SYSTEM_BUS_ADDRESS");
    // A socket path that does not exist: the lookup must come back within a second and find
    // nothing at kPlayer, and the old address is put back afterwards.
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/system_bus_socket");
    QElapsedTimer clock;
    clock.start();
    const platform::UdisksVolumes volumes = platform::UdisksVolumes::system();
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_EQ(volumes.at(kPlayer), nullptr);
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", previous);
}
