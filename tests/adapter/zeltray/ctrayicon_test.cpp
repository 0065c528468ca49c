/*
 * Tests the tray's device list over an AdapterMachine. It covers the numbers given to entries and
 * their ZELDevIndex value in the hardware key, how arrivals and removals are matched, how names
 * are chosen and refreshed, reloading of settings, problem codes and drive letters reached through
 * volumes. Each test writes device files before start so the tray enumerates them, then changes
 * files and settles, or calls the tray's methods directly.
 */
#include "adapter/zeltray/ctrayicon.h"

#include <gtest/gtest.h>

#include "adapter/adapterinterfaceguid.h"
#include "adapter/devicekey.h"
#include "platform/registry/registry.h"
#include "tests/adapter/zeltray/adaptermachine.h"

using platform::Registry;
using platform::RegKey;
using platform::RegValue;
using namespace Qt::StringLiterals;

namespace {

QString devicePath(const QString& name) {
    return platform::DeviceTree::interfacePath(u"USB\\"_s + name, AdapterInterfaceGuid);
}

std::optional<RegValue> deviceValue(const QString& name, const QString& value) {
    const std::optional<RegKey> key =
        Registry::localMachine().open(DeviceKeyPath(u"USB\\"_s + name));
    return key ? key->value(value) : std::nullopt;
}

// Builds the record an interface notice carries, with the fixed header fields used for every
// notice in these tests, plus the given class and path.
DevBroadcastDeviceInterface record(const QString& path,
                                   const QUuid& interfaceClass = AdapterInterfaceGuid) {
    return DevBroadcastDeviceInterface{32, 5, 0, interfaceClass, path};
}

}  // namespace

TEST(CTrayIconListTest, NumbersGoToTheLowestFreeAndLiveInTheHardwareKey) {
    AdapterMachine m;
    m.addDevice(u"A"_s);
    m.addDevice(u"B"_s);
    CTrayIcon& tray = m.start();
    EXPECT_EQ(m.entry(u"A"_s)->number, 1);
    EXPECT_EQ(m.entry(u"B"_s)->number, 2);
    // A's number 1 is stored as a single binary byte, and B's 2 shows up in the registry file as
    // hex:02.
    EXPECT_EQ(deviceValue(u"A"_s, u"ZELDevIndex"_s), RegValue::fromBinary(QByteArray(1, 1)));
    EXPECT_TRUE(m.registryText().contains("\"ZELDevIndex\"=hex:02"));

    // Removing A frees number 1, so C, added next, takes 1 rather than 3, while B keeps 2 and no
    // device holds 3.
    m.devices.remove(u"A-usb.dev"_s);
    m.settle();
    EXPECT_EQ(m.entry(u"A"_s), nullptr);
    EXPECT_FALSE(deviceValue(u"A"_s, u"ZELDevIndex"_s));
    m.addDevice(u"C"_s);
    m.settle();
    EXPECT_EQ(m.entry(u"C"_s)->number, 1);
    EXPECT_EQ(tray.FindDeviceByIndex(2), m.entry(u"B"_s));
    EXPECT_EQ(tray.FindDeviceByIndex(3), nullptr);

    // At the end every listed device's number goes from its key.
    m.tray.reset();
    // Destroying the tray clears every ZELDevIndex it wrote, as the registry file shows.
    EXPECT_FALSE(m.registryText().contains("ZELDevIndex"));
}

TEST(CTrayIconListTest, ArrivalsOfListedNodesAndRemovalsInOtherCase) {
    const QUuid otherClass = QUuid::createUuid();
    AdapterMachine m;
    m.addDevice(u"A"_s, "Interfaces=" + AdapterInterfaceGuid.toString().toLatin1() + "," +
                            otherClass.toString().toLatin1() + "\n");
    CTrayIcon& tray = m.start();
    ASSERT_EQ(m.entries().size(), 1);

    // Its second interface adds nothing.
    tray.OnInterfaceArrival(
        record(platform::DeviceTree::interfacePath(u"USB\\A"_s, otherClass), otherClass));
    // An arrival on A's second interface class leaves the single entry, and its path is still the
    // adapter interface's.
    EXPECT_EQ(m.entries().size(), 1);
    EXPECT_EQ(m.entry(u"A"_s)->interfacePath, devicePath(u"A"_s));

    // A removal for an unlisted path changes nothing, while A's path in upper case still matches,
    // so removal compares paths without regard to case.
    tray.OnInterfaceRemoveComplete(record(devicePath(u"X"_s)));
    EXPECT_EQ(m.entries().size(), 1);
    tray.OnInterfaceRemoveComplete(record(devicePath(u"A"_s).toUpper()));
    EXPECT_TRUE(m.entries().isEmpty());
}

TEST(CTrayIconListTest, NamesComeFromTheChildThenTheNodeElseUnknown) {
    AdapterMachine m;
    // The disk's FriendlyName wins and is trimmed ("Disk A"). Without a disk name, the adapter's
    // DeviceDesc is used. With neither, or with a node name of blanks only and no disk, the name
    // is "Unknown Device".
    m.addDevice(u"A"_s, "FriendlyName=Adapter A   \n", "Disk A  ");
    m.addDevice(u"B"_s, "DeviceDesc=Adapter B\n", "");
    m.addDevice(u"C"_s, {}, "");
    m.devices.write(u"D-usb.dev"_s, DeviceFolder::adapter(u"USB\\D"_s, "FriendlyName=  \n"));
    m.start();

    EXPECT_EQ(m.entry(u"A"_s)->name, u"Disk A"_s);
    EXPECT_EQ(m.entry(u"B"_s)->name, u"Adapter B"_s);
    EXPECT_EQ(m.entry(u"C"_s)->name, u"Unknown Device"_s);
    EXPECT_EQ(m.entry(u"D"_s)->name, u"Unknown Device"_s);
}

TEST(CTrayIconListTest, RefreshingNamesAsksTheChildAlwaysAndTheNodeOnlyWhenUnnamed) {
    AdapterMachine m;
    m.addDevice(u"A"_s, {}, "Old Disk");
    m.devices.write(u"B-usb.dev"_s, DeviceFolder::adapter(u"USB\\B"_s, "FriendlyName=First\n"));
    CTrayIcon& tray = m.start();
    // The registry text is saved before any change, so the end of the test can show that
    // refreshing wrote no number again.
    const QByteArray registry = m.registryText();
    m.entry(u"B"_s)->name = u"Kept"_s;

    // Rewriting A's disk file and B's node raises a tree change. A takes its new disk name
    // trimmed, while B, already named, keeps "Kept" until its name is cleared and refreshed.
    m.addDevice(u"A"_s, {}, "New Disk   ");
    m.devices.write(u"B-usb.dev"_s, DeviceFolder::adapter(u"USB\\B"_s, "FriendlyName=Second\n"));
    m.settle();  // "tree changed" refreshes the names
    EXPECT_EQ(m.entry(u"A"_s)->name, u"New Disk"_s);
    EXPECT_EQ(m.entry(u"B"_s)->name, u"Kept"_s);
    m.entry(u"B"_s)->name.clear();
    tray.RefreshDeviceNames();
    EXPECT_EQ(m.entry(u"B"_s)->name, u"Second"_s);

    // Nothing is removed, and no number is written again.
    m.devices.remove(u"A-disk.dev"_s);
    // Even with A's disk gone, neither refresh drops an entry or rewrites the registry.
    tray.RefreshDeviceNames();
    tray.RefreshDevices();
    EXPECT_EQ(m.entries().size(), 2);
    EXPECT_EQ(m.registryText(), registry);
}

TEST(CTrayIconListTest, RefreshReadsTheSettingsAgainAndListsNewDevices) {
    AdapterMachine m;
    m.addDevice(u"A"_s);
    m.setSettings(u"A"_s, 0);
    CTrayIcon& tray = m.start();
    EXPECT_EQ(m.entry(u"A"_s)->settings, 0u);

    // Settings are read when a device is listed; changing the key alone leaves the entry at 0
    // until RefreshDevices reads it again.
    m.setSettings(u"A"_s, 1);
    EXPECT_EQ(m.entry(u"A"_s)->settings, 0u);
    tray.RefreshDevices();
    EXPECT_EQ(m.entry(u"A"_s)->settings, 1u);
}

TEST(CTrayIconListTest, ProblemCodes) {
    AdapterMachine m;
    m.addDevice(u"A"_s, "Problem=0\n");
    m.addDevice(u"B"_s, "Problem=21\n");
    m.addDevice(u"C"_s, "Problem=unreadable\n");
    CTrayIcon& tray = m.start();
    // A readable Problem value comes back as is, while an unreadable one and node 0 both give
    // 0xFFFF.
    EXPECT_EQ(tray.GetProblemCode(m.node(u"USB\\A"_s)), 0u);
    EXPECT_EQ(tray.GetProblemCode(m.node(u"USB\\B"_s)), 21u);
    EXPECT_EQ(tray.GetProblemCode(m.node(u"USB\\C"_s)), 0xFFFFu);
    EXPECT_EQ(tray.GetProblemCode(0), 0xFFFFu);
}

TEST(CTrayIconListTest, DriveLettersOfVolumesRelationsAndChildren) {
    AdapterMachine m;
    const QString e = m.machine.mapDrive(u'E');
    const QString g = m.machine.mapDrive(u'G');
    // The letters of a volume's folder, whatever the spelling of its path.
    m.addDevice(u"ONE"_s);
    // ONE's volume 1 sits in a folder that no drive maps, so it yields no letter; volume 2's path
    // "G:/." still resolves to G:.
    m.addVolume(u"ONE"_s, 1, m.machine.folder() + u"/unmapped"_s);
    m.addVolume(u"ONE"_s, 2, g + u"/."_s);
    m.addDevice(u"TWO"_s);
    // TWO's two volumes give "E:, G:": letters joined by a comma and a blank, with a count of 2.
    m.addVolume(u"TWO"_s, 1, e);
    m.addVolume(u"TWO"_s, 2, g);
    // A disk without removal relations: its child's walk.
    m.addDevice(u"THREE"_s);
    // THREE's disk lists no removal relations; the cases show its volume's E: is still found from
    // the disk and from the adapter above it.
    m.devices.write(u"THREE-vol.dev"_s,
                    "InstanceId=STORAGE\\VOLUME\\THREE\nParent=USBSTOR\\THREE\nInterfaces=" +
                        platform::kVolumeInterfaceClass.toString().toLatin1() +
                        "\nMountPoint=" + QFile::encodeName(e) + "\n");
    // The unmapped folder must exist so that ONE's volume 1 has a real mount point that still maps
    // to no letter.
    QDir().mkpath(m.machine.folder() + u"/unmapped"_s);
    CTrayIcon& tray = m.start();

    const struct {
        QString device;
        QString letters;
        int count;
    } cases[] = {
        {u"USBSTOR\\ONE"_s, u"G:"_s, 1},
        {u"USBSTOR\\TWO"_s, u"E:, G:"_s, 2},
        {u"USBSTOR\\THREE"_s, u"E:"_s, 1},
        {u"USB\\THREE"_s, u"E:"_s, 1},
        {u"STORAGE\\VOLUME\\TWO&2"_s, u"G:"_s, 1},
        {u"STORAGE\\VOLUME\\ONE&1"_s, u""_s, 0},
        {u"USB\\NONE"_s, u""_s, 0},
    };
    for (const auto& c : cases) {
        // Each node is checked for both the letter text and the count; an empty string goes with a
        // count of 0.
        const quint32 node = m.node(c.device);
        EXPECT_EQ(tray.GetDriveLetters(node), c.letters) << c.device.toStdString();
        EXPECT_EQ(tray.CountDrives(node), c.count) << c.device.toStdString();
    }
    // A volume node gives its single letter, and a disk node gives an empty string here.
    EXPECT_EQ(tray.GetVolumeDriveLetter(m.node(u"STORAGE\\VOLUME\\TWO&1"_s)), u"E:"_s);
    EXPECT_EQ(tray.GetVolumeDriveLetter(m.node(u"USBSTOR\\TWO"_s)), u""_s);
}

TEST(CTrayIconListTest, AParentLoopEndsTheLetterWalk) {
    AdapterMachine m;
    // X and Y name each other as parent, so the walk must stop on the loop; it finds no drives.
    m.devices.write(u"x.dev"_s, "InstanceId=USB\\X\nParent=USB\\Y\n");
    m.devices.write(u"y.dev"_s, "InstanceId=USB\\Y\nParent=USB\\X\n");
    CTrayIcon& tray = m.start();
    EXPECT_EQ(tray.CountDrives(m.node(u"USB\\X"_s)), 0);
}
