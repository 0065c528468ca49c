/*
 * Tests UdisksDeviceTree against a mocked storage service. The fixture starts the mock, plugs in a
 * USB stick and a SATA drive, then builds the tree and a DeviceNotices listener over it. Each test
 * changes the mock by plugging, unplugging, adding filesystems, setting mount points or scripting
 * a failure. It then waits on the listener for the arrival, removal or "changed" notices before
 * checking what the tree reports. The eject tests also compare the calls the mock recorded, in
 * order.
 */
#include "platform/devices/udisksdevicetree.h"

#include <gtest/gtest.h>

#include <QDir>

#include "tests/support/devicefolder.h"
#include "tests/support/machinefixture.h"
#include "tests/support/storageservicemock.h"

using platform::DeviceTree;
using platform::UdisksDeviceTree;
using namespace Qt::StringLiterals;

namespace {

// Object path prefixes of drives and block devices, used to spell the calls the mock is expected
// to record, such as "Unmount " followed by the block path of sdb1.
const QString kDrives = u"/org/freedesktop/UDisks2/drives/"_s;
const QString kBlocks = u"/org/freedesktop/UDisks2/block_devices/"_s;

// The interface path the tree gives an adapter whose instance id is "USB\" followed by the id.
QString adapterPath(const QString& id) {
    return DeviceTree::interfacePath(u"USB\\"_s + id, DeviceFolder::kAdapterClass);
}

// The mocked service with a USB stick and a SATA disk plugged in, and a tree over it.
class UdisksDeviceTreeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Asserting in SetUp ends the test before any drive is plugged and prints why the mock
        // could not start.
        ASSERT_TRUE(service.started()) << service.error().toStdString();
        // Arguments are the mock's object name, the bus and the drive's Id. Only a drive on "usb"
        // is expected to become an adapter node.
        service.plugDrive(u"stick"_s, u"usb"_s, u"ZEL-Flash-0001"_s);
        service.plugDrive(u"sata"_s, u""_s, u"Hard-Disk-9"_s);
        // The tree is made after both drives are plugged, so they are present from the start.
        // Notices is made from the tree, and it is declared after it so it is destroyed first.
        tree = std::make_unique<UdisksDeviceTree>(machine.folder(), DeviceFolder::kAdapterClass);
        notices = std::make_unique<DeviceNotices>(*tree, DeviceFolder::kAdapterClass);
    }

    // Handle of the stick's node, looked up by instance id. It is 0 while no such drive is
    // present.
    quint32 stick() const { return tree->locate(u"USB\\ZEL-Flash-0001"_s); }

    MachineFixture machine;
    StorageServiceMock service;
    std::unique_ptr<UdisksDeviceTree> tree;
    std::unique_ptr<DeviceNotices> notices;
};

}  // namespace

// The SATA drive has no USB node, so looking it up by its Id gives 0, and only the stick is listed
// as present.
TEST_F(UdisksDeviceTreeTest, UsbDrivesAreAdapterNodesWithTheirDiskAndOthersAreLeftOut) {
    EXPECT_TRUE(notices->registered());
    const QList<platform::DeviceInterface> present =
        tree->interfaces(DeviceFolder::kAdapterClass, true);
    ASSERT_EQ(present.size(), 1);
    EXPECT_EQ(present[0].path, adapterPath(u"ZEL-Flash-0001"_s));
    EXPECT_EQ(present[0].devNode, stick());
    // The stick's first child is its disk, which carries the drive's friendly name.
    const quint32 disk = tree->firstChild(stick());
    EXPECT_EQ(tree->friendlyName(disk), u"ZEL Flash Disk"_s);
    // The problem code is 0 for a working drive.
    EXPECT_EQ(tree->status(stick())->problem, 0u);
    EXPECT_EQ(tree->locate(u"USB\\Hard-Disk-9"_s), 0u);

    // A drive without Id is named by vendor, model and serial.
    service.plugDrive(u"plain"_s, u"usb"_s, u""_s, u"Acme"_s, u"Pen Drive"_s, u"77"_s);
    // Its disk comes with it.
    EXPECT_EQ(notices->waitFor(2),
              QStringList({u"arrival "_s + adapterPath(u"Acme-Pen_Drive-77"_s), u"changed"_s}));
}

TEST_F(UdisksDeviceTreeTest, AMountGivesTheVolumeTheLetterOfItsFolder) {
    // mapDrive returns the host folder that stands for E:, used below as the mount point.
    const QString mountPoint = machine.mapDrive(u'E');
    // Partition 1 of the stick, with an empty mount point, so it starts out unmounted.
    service.addFilesystem(u"sdb1"_s, u"stick"_s, 1, u""_s);
    EXPECT_EQ(notices->waitFor(1), QStringList{u"changed"_s});
    const quint32 disk = tree->firstChild(stick());
    // The disk's removal relations hold one entry, the volume's instance, which leads to the
    // volume interface.
    const QStringList relations = *tree->removalRelations(disk);
    ASSERT_EQ(relations.size(), 1);
    const QStringList volumes =
        tree->instanceInterfaces(platform::kVolumeInterfaceClass, relations[0]);
    ASSERT_EQ(volumes.size(), 1);
    // No name is given while the volume is not mounted.
    EXPECT_FALSE(tree->volumeName(volumes[0] + u"\\"_s));

    // Mounting at the folder mapped to E: makes the volume's name the same one that "E:\" gives.
    service.setMountPoint(u"sdb1"_s, mountPoint);
    EXPECT_EQ(notices->waitFor(1), QStringList{u"changed"_s});
    const std::optional<QString> name = tree->volumeName(volumes[0] + u"\\"_s);
    ASSERT_TRUE(name);
    EXPECT_EQ(tree->volumeName(u"E:\\"_s), name);
}

TEST_F(UdisksDeviceTreeTest, EjectUnmountsThenPowersOffAndTheDriveLeaves) {
    const QString mountPoint = machine.mapDrive(u'E');
    // sdb1 is mounted and sdb2 is not, so only sdb1 is expected to be unmounted.
    service.addFilesystem(u"sdb1"_s, u"stick"_s, 1, mountPoint);
    service.addFilesystem(u"sdb2"_s, u"stick"_s, 2, u""_s);
    // Waits for the filesystems' notice so it does not mix with those of the eject.
    notices->waitFor(1);

    EXPECT_TRUE(tree->requestEject(stick()));
    // Mounted volumes are unmounted first and the drive is powered off after, in this order.
    EXPECT_EQ(service.calls(), QStringList({u"Unmount "_s + kBlocks + u"sdb1"_s,
                                            u"PowerOff "_s + kDrives + u"stick"_s}));
    EXPECT_TRUE(notices->waitFor(1).contains(u"removal "_s + adapterPath(u"ZEL-Flash-0001"_s)));
    EXPECT_TRUE(tree->interfaces(DeviceFolder::kAdapterClass, true).isEmpty());
}

TEST_F(UdisksDeviceTreeTest, ADriveThatCannotPowerOffIsEjected) {
    // The last argument false plugs a drive that cannot power off. For it, eject asks for Eject
    // instead of PowerOff.
    service.plugDrive(u"card"_s, u"usb"_s, u"Card-1"_s, u"ZEL"_s, u"Reader"_s, u"1"_s, false);
    notices->waitFor(1);
    EXPECT_TRUE(tree->requestEject(tree->locate(u"USB\\Card-1"_s)));
    EXPECT_EQ(service.calls(), QStringList{u"Eject "_s + kDrives + u"card"_s});
}

TEST_F(UdisksDeviceTreeTest, ABusyDriveRefusesAndStaysListed) {
    service.addFilesystem(u"sdb1"_s, u"stick"_s, 1, machine.mapDrive(u'E'));
    notices->waitFor(1);
    // The next Unmount the mock receives fails with the busy error.
    service.failNext(u"Unmount"_s, u"org.freedesktop.UDisks2.Error.DeviceBusy"_s);

    // The failed unmount stops the eject, so no PowerOff follows, no notice comes and the stick
    // stays listed.
    EXPECT_FALSE(tree->requestEject(stick()));
    EXPECT_EQ(service.calls(), QStringList{u"Unmount "_s + kBlocks + u"sdb1"_s});
    EXPECT_EQ(notices->settle(), QStringList());
    EXPECT_EQ(tree->interfaces(DeviceFolder::kAdapterClass, true).size(), 1);

    // A stop is refused before anything is done: a powered-off drive cannot be started.
    EXPECT_FALSE(tree->changeState(stick(), DeviceTree::StateChange::Stop));
    // The refused Stop added no call to the one Unmount already recorded.
    EXPECT_EQ(service.calls().size(), 1);
}

TEST_F(UdisksDeviceTreeTest, UnpluggedDrivesLeaveAndComeBackUnderTheirHandle) {
    const quint32 before = stick();
    // Unplugging gives a removal notice for the stick and a change notice, and after that its
    // handle is gone.
    service.unplug(u"stick"_s);
    EXPECT_EQ(notices->waitFor(2),
              QStringList({u"removal "_s + adapterPath(u"ZEL-Flash-0001"_s), u"changed"_s}));
    EXPECT_EQ(stick(), 0u);
    // A drive under a new object name but with the same Id gets the handle the old one had.
    service.plugDrive(u"stick2"_s, u"usb"_s, u"ZEL-Flash-0001"_s);
    EXPECT_EQ(notices->waitFor(2),
              QStringList({u"arrival "_s + adapterPath(u"ZEL-Flash-0001"_s), u"changed"_s}));
    EXPECT_EQ(stick(), before);
}

TEST(UdisksDeviceTreeNoBusTest, WithoutASystemBusNothingIsListedAndRegisteringFails) {
    MachineFixture machine;
    // Keeps the environment's bus address so it can be put back for the rest of the process.
    const QByteArray previous = qgetenv("DBUS_SYSTEM_BUS_ADDRESS");
    // Points the system bus at a socket path that does not exist in the machine folder.
    qputenv("DBUS_SYSTEM_BUS_ADDRESS",
            QFile::encodeName(u"unix:path="_s + machine.folder() + u"/no-bus"_s));
    UdisksDeviceTree tree(machine.folder(), DeviceFolder::kAdapterClass);
    DeviceNotices notices(tree, DeviceFolder::kAdapterClass);
    // Restored right after construction. Registering still fails after this, so the tree and
    // listener connect when they are built.
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", previous);

    EXPECT_FALSE(notices.registered());
    EXPECT_TRUE(tree.interfaces(DeviceFolder::kAdapterClass, false).isEmpty());
    // With no bus any handle is refused; 1 is just a nonzero handle.
    EXPECT_FALSE(tree.requestEject(1));
}
