/*
 * Tests stopping and restarting adapter devices through CTrayIcon, the pictures set along the way,
 * the limit of 255 numbers and a long interface path. Refusals are scripted with a "Refuse=" line
 * in the adapter's file, and a stop shows up as an appended "Stopped=1" line in that file.
 */
#include "adapter/zeltray/ctrayicon.h"

#include <gtest/gtest.h>

#include "adapter/adapterinterfaceguid.h"
#include "tests/adapter/zeltray/adaptermachine.h"

using namespace Qt::StringLiterals;

namespace {
QString devicePathOf(const QString& name) {
    return platform::DeviceTree::interfacePath(u"USB\\"_s + name, AdapterInterfaceGuid);
}
}  // namespace

TEST(CTrayIconStopTest, AnAcceptedStopLeavesTheListWhenTheRemovalComes) {
    AdapterMachine m;
    m.addDevice(u"A"_s);
    CTrayIcon& tray = m.start();

    // Ejecting number 1 sets picture 150 and then restores the one it had, 145. The entry stays
    // listed until the removal notice is settled, after which number 1 is unknown.
    EXPECT_TRUE(tray.EjectDevice(1));
    EXPECT_EQ(m.picture.set, QList<int>({150, 145}));
    EXPECT_TRUE(m.devices.read(u"A-usb.dev"_s).endsWith("Stopped=1\n"));
    EXPECT_EQ(m.entries().size(), 1);  // until the removal arrives
    m.settle();
    EXPECT_TRUE(m.entries().isEmpty());
    EXPECT_FALSE(tray.EjectDevice(1));
}

TEST(CTrayIconStopTest, ARefusedStopKeepsTheDeviceAndThePicture) {
    AdapterMachine m;
    m.addDevice(u"A"_s, "Refuse=eject\n");
    CTrayIcon& tray = m.start();
    m.picture.current = 146;

    // A refused eject still passes through 150 before restoring 146, the picture that was current,
    // and writes no Stopped line.
    EXPECT_FALSE(tray.EjectDevice(1));
    m.settle();
    EXPECT_EQ(m.picture.set, QList<int>({150, 146}));
    EXPECT_EQ(m.entries().size(), 1);
    EXPECT_FALSE(m.devices.read(u"A-usb.dev"_s).contains("Stopped"));
}

TEST(CTrayIconStopTest, RestartsStopAndStartTheDevice) {
    AdapterMachine m;
    m.addDevice(u"A"_s);
    m.addDevice(u"B"_s, "Refuse=start\n");
    m.addDevice(u"C"_s, "Refuse=stop\n");
    CTrayIcon& tray = m.start();
    const QByteArray a = m.devices.read(u"A-usb.dev"_s);
    const QByteArray c = m.devices.read(u"C-usb.dev"_s);

    // A full restart leaves A's file as it was and returns 0; RestartInterfaceDevice also finds A
    // by its path in lower case.
    EXPECT_EQ(tray.RestartDeviceByIndex(1), 0);
    EXPECT_EQ(m.picture.set, QList<int>({150, 145}));
    EXPECT_EQ(m.devices.read(u"A-usb.dev"_s), a);
    EXPECT_TRUE(tray.RestartInterfaceDevice(AdapterInterfaceGuid, m.entry(u"A"_s)->interfacePath.toLower()));
    // Stopped and not started again.
    EXPECT_FALSE(tray.RestartInterfaceDevice(AdapterInterfaceGuid, m.entry(u"B"_s)->interfacePath));
    // B stops but refuses its start, so it stays at Stopped=1 and the restart reports false.
    EXPECT_TRUE(m.devices.read(u"B-usb.dev"_s).endsWith("Stopped=1\n"));
    // Refused at its stop: nothing changes.
    EXPECT_EQ(tray.RestartDeviceByDevNode(m.node(u"USB\\C"_s)), 0);
    // C refuses its stop, so its file is unchanged; an unknown interface path gives false.
    EXPECT_EQ(m.devices.read(u"C-usb.dev"_s), c);
    EXPECT_FALSE(tray.RestartInterfaceDevice(AdapterInterfaceGuid, u"\\\\?\\USB#NONE"_s));

    m.picture.set.clear();
    // An unused number and node 0 both give 0 without setting any picture.
    EXPECT_EQ(tray.RestartDeviceByIndex(9), 0);
    EXPECT_EQ(tray.RestartDeviceByDevNode(0), 0);
    EXPECT_TRUE(m.picture.set.isEmpty());
}

TEST(CTrayIconStopTest, The256thDeviceWaitsForAFreeNumber) {
    AdapterMachine m;
    // 256 adapters D001 to D256 are written, but numbers run only from 1 to 255, so D256 gets no
    // entry and AllocDeviceIndex returns 0.
    for (int i = 1; i <= 256; ++i) {
        m.devices.write(QStringLiteral("%1.dev").arg(i, 3, 10, QChar(u'0')),
                        DeviceFolder::adapter(QStringLiteral("USB\\D%1").arg(i, 3, 10, QChar(u'0'))));
    }
    CTrayIcon& tray = m.start();
    ASSERT_EQ(m.entries().size(), 255);
    EXPECT_EQ(tray.AllocDeviceIndex(), 0);
    EXPECT_EQ(m.entry(u"D255"_s)->number, 255);
    EXPECT_EQ(m.entry(u"D256"_s), nullptr);

    // Removing D007 frees 7, but the removal notice alone does not list D256; RefreshDevices does,
    // and gives it 7.
    m.devices.remove(u"007.dev"_s);
    m.settle();
    EXPECT_EQ(m.entry(u"D256"_s), nullptr);
    tray.RefreshDevices();
    ASSERT_NE(m.entry(u"D256"_s), nullptr);
    EXPECT_EQ(m.entry(u"D256"_s)->number, 7);
}

TEST(CTrayIconStopTest, ALongPathIsKeptWholeAndItsRemovalFindsIt) {
    AdapterMachine m;
    // A 300-character name gives a path longer than 300 characters that is kept whole; after
    // removal that full path finds no node.
    const QString name = QString(300, u'L');
    m.devices.write(u"long.dev"_s, DeviceFolder::adapter(u"USB\\"_s + name));
    CTrayIcon& tray = m.start();
    ASSERT_EQ(m.entries().size(), 1);
    EXPECT_GT(m.entries()[0]->interfacePath.size(), 300);
    m.devices.remove(u"long.dev"_s);
    m.settle();
    EXPECT_TRUE(m.entries().isEmpty());
    EXPECT_EQ(tray.FindDevNodeByInterface(AdapterInterfaceGuid, devicePathOf(name)), 0u);
}
