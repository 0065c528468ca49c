/*
 * Tests FileDeviceTree, a DeviceTree read from the .dev files in a machine's devices folder. Each
 * file holds key=value lines for one node, such as InstanceId, Parent, Interfaces, names, Problem,
 * RemovalRelations, MountPoint, Refuse and Stopped. The tree turns files appearing, changing and
 * going into notices that DeviceNotices collects, answers queries by node handle, and writes
 * requests such as eject back into the files. The last test checks that DeviceTree::open picks
 * this tree when the devices folder exists and another one when it doesn't.
 */
#include "platform/devices/filedevicetree.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "tests/support/devicefolder.h"
#include "tests/support/machinefixture.h"

using platform::DeviceTree;
using platform::FileDeviceTree;
using namespace Qt::StringLiterals;

namespace {

// One adapter, a disk under it and a volume under the disk, linked through Parent.
const QString kAdapterId = uR"(USB\VID_0EA0&PID_2168\ZEL0001)"_s;
const QString kDiskId = uR"(USBSTOR\DISK&VEN_ZEL\ZEL0001&0)"_s;
const QString kVolumeId = uR"(STORAGE\VOLUME\ZEL0001&1)"_s;

// The interface path of the adapter class for an instance id.
QString adapterPath(const QString& id = kAdapterId) {
    return DeviceTree::interfacePath(id, DeviceFolder::kAdapterClass);
}

// A machine with a devices/ folder and a tree over it that a receiver listens to.
class FileDeviceTreeTest : public ::testing::Test {
protected:
    // Members are built in declaration order: the machine folder before the DeviceFolder and tree
    // over it, and the tree before notices registers with it.
    MachineFixture machine;
    DeviceFolder devices{machine.folder()};
    FileDeviceTree tree{machine.folder()};
    DeviceNotices notices{tree, DeviceFolder::kAdapterClass};
};

}  // namespace

// The path is "\\?\" then the id with each '\' turned into '#', then '#' and the class GUID in
// braces.
TEST_F(FileDeviceTreeTest, InterfacePathsFollowTheSystemsSpelling) {
    EXPECT_EQ(adapterPath(),
              uR"(\\?\USB#VID_0EA0&PID_2168#ZEL0001#{d8d73de4-b1e1-47e6-b222-50536a99409d})"_s);
}

TEST_F(FileDeviceTreeTest, FilesThatComeAndGoAreArrivalsRemovalsAndOtherChanges) {
    ASSERT_TRUE(notices.registered());
    // Steps run in order on one folder and each expects exactly the notices listed, none for an
    // empty list. Files without an adapter interface, such as disk.dev, give only "changed".
    const struct {
        const char* what;
        std::function<void()> act;
        QStringList expected;
    } steps[] = {
        {"an adapter file appears",
         [&] { devices.write(u"zel.dev"_s, DeviceFolder::adapter(kAdapterId)); },
         {u"arrival "_s + adapterPath()}},
        {"its disk appears",
         [&] {
             devices.write(u"disk.dev"_s, "InstanceId=" + kDiskId.toUtf8() +
                                              "\nParent=" + kAdapterId.toUtf8() + "\n");
         },
         {u"changed"_s}},
        {"an empty file is absent", [&] { devices.writeInPlace(u"late.dev"_s, ""); }, {}},
        {"a half-written file is absent",
         [&] {
             // A file cut off mid-line, like an empty one written in place, counts as absent and
             // gives no notice; completing it gives the arrival.
             devices.writeInPlace(u"late.dev"_s, "InstanceId=USB\\LATE\nInterfaces={D8D73DE4-B1E1");
         },
         {}},
        {"the finished file arrives",
         [&] { devices.writeInPlace(u"late.dev"_s, DeviceFolder::adapter(u"USB\\LATE"_s)); },
         {u"arrival "_s + adapterPath(u"USB\\LATE"_s)}},
        {"a name changes",
         [&] {
             devices.write(u"disk.dev"_s,
                           "InstanceId=" + kDiskId.toUtf8() + "\nFriendlyName=Disk\n");
         },
         {u"changed"_s}},
        {"an unparsable file is absent",
         [&] {
             // A line without '=' makes the whole file unreadable, so the adapter it held is
             // removed.
             devices.write(u"late.dev"_s,
                           DeviceFolder::adapter(u"USB\\LATE"_s, "no equals sign\n"));
         },
         {u"removal "_s + adapterPath(u"USB\\LATE"_s)}},
        {"the adapter file goes",
         [&] { devices.remove(u"zel.dev"_s); },
         {u"removal "_s + adapterPath()}},
        {"the disk goes", [&] { devices.remove(u"disk.dev"_s); }, {u"changed"_s}},
    };
    for (const auto& step : steps) {
        step.act();
        EXPECT_EQ(notices.waitFor(step.expected.size()), step.expected) << step.what;
    }
}

TEST_F(FileDeviceTreeTest, EjectAndStopWriteStoppedAndStartClearsIt) {
    // A comment line and an extra key stay as written, so eject can append and start can restore
    // the exact text.
    const QByteArray text =
        "; the adapter\n" + DeviceFolder::adapter(kAdapterId, "\nFriendlyName=ZEL\n");
    devices.write(u"zel.dev"_s, text);
    notices.waitFor(1);
    // Looked up by the lower-cased id, so instance ids match without regard to case.
    const quint32 node = tree.locate(kAdapterId.toLower());
    ASSERT_NE(node, 0u);

    EXPECT_TRUE(tree.requestEject(node));
    EXPECT_EQ(devices.read(u"zel.dev"_s), text + "Stopped=1\n");
    EXPECT_EQ(notices.waitFor(1), QStringList{u"removal "_s + adapterPath()});
    // true asks for present interfaces only, so the stopped adapter is gone there, while false
    // still lists it under the same node.
    EXPECT_TRUE(tree.interfaces(DeviceFolder::kAdapterClass, true).isEmpty());
    ASSERT_EQ(tree.interfaces(DeviceFolder::kAdapterClass, false).size(), 1);
    EXPECT_EQ(tree.interfaces(DeviceFolder::kAdapterClass, false)[0].devNode, node);

    // Start removes the Stopped line, giving back the original text.
    EXPECT_TRUE(tree.changeState(node, DeviceTree::StateChange::Start));
    EXPECT_EQ(devices.read(u"zel.dev"_s), text);
    EXPECT_EQ(notices.waitFor(1), QStringList{u"arrival "_s + adapterPath()});
    EXPECT_TRUE(tree.changeState(node, DeviceTree::StateChange::Stop));
    EXPECT_EQ(notices.waitFor(1), QStringList{u"removal "_s + adapterPath()});
}

TEST_F(FileDeviceTreeTest, RefusedRequestsChangeNothing) {
    // Refuse names eject and stop in mixed case with ", " between, so those two fail while start
    // succeeds.
    const QByteArray text = DeviceFolder::adapter(kAdapterId, "Refuse=Eject, stop\n");
    devices.write(u"zel.dev"_s, text);
    notices.waitFor(1);
    const quint32 node = tree.locate(kAdapterId);

    EXPECT_FALSE(tree.requestEject(node));
    EXPECT_FALSE(tree.changeState(node, DeviceTree::StateChange::Stop));
    EXPECT_TRUE(tree.changeState(node, DeviceTree::StateChange::Start));
    // Handle 0 and a handle no node has fail as well.
    EXPECT_FALSE(tree.requestEject(0));
    EXPECT_FALSE(tree.requestEject(node + 100));
    EXPECT_EQ(devices.read(u"zel.dev"_s), text);
    // settle collects nothing, since no request produced a notice.
    EXPECT_EQ(notices.settle(), QStringList());
}

TEST_F(FileDeviceTreeTest, NodesAnswerForTheirChildStatusNamesRelationsAndVolumes) {
    // The folder returned for G: is used below as the volume's mount point.
    const QString folder = machine.mapDrive(u'G');
    devices.write(u"1.dev"_s,
                  DeviceFolder::adapter(kAdapterId, "DeviceDesc=Adapter  \nProblem=21\n"));
    devices.write(u"2.dev"_s, "InstanceId=" + kDiskId.toUtf8() + "\nParent=" + kAdapterId.toUtf8() +
                                  "\nFriendlyName=\nRemovalRelations=" + kVolumeId.toUtf8() +
                                  ", STORAGE\\VOLUME\\OTHER\nProblem=unreadable\n");
    devices.write(u"3.dev"_s,
                  "InstanceId=" + kVolumeId.toUtf8() + "\nParent=" + kDiskId.toUtf8() +
                      "\nInterfaces={53F5630D-B6BF-11D0-94F2-00A0C91EFB8B}\nMountPoint=" +
                      QFile::encodeName(folder + u"/"_s) + "\nProblem=0x0\n");
    notices.waitFor(1);
    const quint32 adapter = tree.locate(kAdapterId);
    const quint32 disk = tree.locate(kDiskId);
    const quint32 volume = tree.locate(kVolumeId);

    EXPECT_EQ(tree.firstChild(adapter), disk);
    EXPECT_EQ(tree.firstChild(disk), volume);
    EXPECT_EQ(tree.firstChild(volume), 0u);
    // Problem=21 gives problem 21 with the kHasProblem bit; "unreadable" gives no status at all;
    // "0x0" is read as hex and gives status 0.
    EXPECT_EQ(tree.status(adapter)->problem, 21u);
    EXPECT_EQ(tree.status(adapter)->status & platform::NodeStatus::kHasProblem,
              platform::NodeStatus::kHasProblem);
    EXPECT_FALSE(tree.status(disk));
    EXPECT_EQ(tree.status(volume)->status, 0u);
    // A missing FriendlyName gives none and an empty one gives ""; DeviceDesc comes back without
    // its trailing spaces.
    EXPECT_FALSE(tree.friendlyName(adapter));
    EXPECT_EQ(tree.deviceDesc(adapter), u"Adapter"_s);
    EXPECT_EQ(tree.friendlyName(disk), u""_s);
    // RemovalRelations is split at ", " into ids.
    EXPECT_EQ(tree.removalRelations(disk), QStringList({kVolumeId, u"STORAGE\\VOLUME\\OTHER"_s}));
    EXPECT_EQ(tree.instanceId(volume), kVolumeId);
    EXPECT_FALSE(tree.instanceId(0));

    const QStringList volumes = tree.instanceInterfaces(platform::kVolumeInterfaceClass, kVolumeId);
    ASSERT_EQ(volumes.size(), 1);
    const std::optional<QString> name = tree.volumeName(volumes[0] + u"\\"_s);
    ASSERT_TRUE(name);
    EXPECT_TRUE(name->startsWith(u"\\\\?\\Volume{"_s));
    EXPECT_EQ(tree.volumeName(u"G:\\"_s), name);
    EXPECT_FALSE(tree.volumeName(u"H:\\"_s));
    EXPECT_FALSE(tree.volumeName(volumes[0]));

    // A stopped adapter takes its volume away with it.
    ASSERT_TRUE(tree.requestEject(adapter));
    notices.waitFor(1);
    // Ejecting the adapter takes the volume's interface and name away too.
    EXPECT_TRUE(tree.instanceInterfaces(platform::kVolumeInterfaceClass, kVolumeId).isEmpty());
    EXPECT_FALSE(tree.volumeName(volumes[0] + u"\\"_s));
}

// Handles are looked up without regard to case and stay tied to their instance id: A keeps its
// first handle after being removed and written back in lower case, B gets another, and a second
// tree over the same folder gives the same handles.
TEST_F(FileDeviceTreeTest, HandlesAreSharedThroughTheMachineAndNeverGoToAnotherDevice) {
    devices.write(u"a.dev"_s, DeviceFolder::adapter(u"USB\\A"_s));
    notices.waitFor(1);
    const quint32 first = tree.locate(u"USB\\A"_s);
    devices.remove(u"a.dev"_s);
    devices.write(u"b.dev"_s, DeviceFolder::adapter(u"USB\\B"_s));
    // Two notices: A's removal and B's arrival.
    notices.waitFor(2);
    const quint32 second = tree.locate(u"usb\\b"_s);
    devices.write(u"a.dev"_s, DeviceFolder::adapter(u"usb\\a"_s));
    notices.waitFor(1);

    EXPECT_NE(first, 0u);
    EXPECT_NE(second, first);
    EXPECT_EQ(tree.locate(u"USB\\A"_s), first);
    // Another program reading the same machine sees the same handles.
    FileDeviceTree other(machine.folder());
    EXPECT_EQ(other.locate(u"USB\\A"_s), first);
    EXPECT_EQ(other.locate(u"USB\\B"_s), second);
}

TEST_F(FileDeviceTreeTest, LongInstanceIdsKeepTheirWholePath) {
    // An id of over 300 characters must reach its notice whole, not cut short.
    const QString id = u"USB\\"_s + QString(300, u'X');
    devices.write(u"long.dev"_s, DeviceFolder::adapter(id));
    const QStringList got = notices.waitFor(1);
    ASSERT_EQ(got.size(), 1);
    EXPECT_GT(got[0].size(), 300);
    EXPECT_EQ(got[0], u"arrival "_s + adapterPath(id));
}

TEST(FileDeviceTreeStartTest, AMachineWithoutDevicesFolderUsesTheStorageService) {
    MachineFixture machine;
    // Points the system bus at a socket that doesn't exist, so no real storage service is reached.
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/bus");
    const std::unique_ptr<DeviceTree> service =
        DeviceTree::open(machine.folder(), DeviceFolder::kAdapterClass);
    EXPECT_EQ(dynamic_cast<FileDeviceTree*>(service.get()), nullptr);
    // Once a DeviceFolder is set up on the machine, open picks FileDeviceTree.
    DeviceFolder devices(machine.folder());
    const std::unique_ptr<DeviceTree> files =
        DeviceTree::open(machine.folder(), DeviceFolder::kAdapterClass);
    EXPECT_NE(dynamic_cast<FileDeviceTree*>(files.get()), nullptr);
}
