#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>

#include "adapter/zeltray/ctrayicon.h"
#include "platform/devices/filedevicetree.h"
#include "tests/support/devicefolder.h"
#include "tests/support/machinefixture.h"

// The picture of a tray icon that remembers what a stop or restart set.
class RecordingPicture : public TrayPicture {
public:
    int CurrentIconId() const override { return current; }
    void SetIconById(int id) override {
        current = id;
        set << id;
    }
    int current = 145;
    QList<int> set;
};

// A machine whose devices/ plays the adapter's devices, the tray's device half over it, and the
// notices of the tree delivered to it as the tray window delivers them.
class AdapterMachine {
public:
    AdapterMachine();

    // An adapter node "USB\<name>" with its disk "USBSTOR\<name>" (named diskName unless
    // empty) below it; more lines go into the adapter's file.
    void addDevice(const QString& name, const QByteArray& more = {},
                   const QByteArray& diskName = "ZEL Flash Disk");
    // A volume of the device's disk mounted at the folder (none when empty).
    void addVolume(const QString& device, int number, const QString& folder);
    // Sets the device's "ZELSettings" in its hardware key.
    void setSettings(const QString& name, quint32 settings);
    // Starts the tray's device half over what the folder holds now.
    CTrayIcon& start();
    // Lets the tree's notices reach the tray until nothing more comes.
    void settle();

    quint32 node(const QString& instanceId) const { return tree->locate(instanceId); }
    CDeviceEntry* entry(const QString& name);
    QList<CDeviceEntry*> entries() { return entriesOf(*tray); }
    // Any tray's records in list order, and its record of the node (none when not listed).
    static QList<CDeviceEntry*> entriesOf(CTrayIcon& tray);
    static CDeviceEntry* entryOf(CTrayIcon& tray, quint32 devNode);
    QByteArray registryText() const;

    MachineFixture machine;
    DeviceFolder devices{machine.folder()};
    std::unique_ptr<platform::FileDeviceTree> tree;
    std::unique_ptr<CTrayIcon> tray;
    RecordingPicture picture;

private:
    std::unique_ptr<QObject> window_;
};
