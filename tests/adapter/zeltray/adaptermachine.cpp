/*
 * Drives the tray's device half against a device tree backed by files. addDevice and addVolume
 * write adapter, disk and volume files into devices/, and setSettings writes the hardware key.
 * start builds the tree and a CTrayIcon over the machine's folder, routes the tree's interface
 * notices to the tray's handlers, then enumerates what is present. settle pumps events so that
 * notices queued by file changes reach the tray, and the entry lookups walk the tray's list
 * matching device nodes.
 */
#include "tests/adapter/zeltray/adaptermachine.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>

#include "adapter/adapterinterfaceguid.h"
#include "adapter/devicekey.h"
#include "adapter/devicenotify.h"
#include "platform/registry/registry.h"

using namespace Qt::StringLiterals;

AdapterMachine::AdapterMachine() = default;

void AdapterMachine::addDevice(const QString& name, const QByteArray& more,
                               const QByteArray& diskName) {
    devices.write(name + u"-usb.dev"_s, DeviceFolder::adapter(u"USB\\"_s + name, more));
    // The disk names the adapter as its parent, so "USBSTOR\<name>" hangs below "USB\<name>"; with
    // an empty diskName no FriendlyName line is written.
    QByteArray disk =
        "InstanceId=USBSTOR\\" + name.toUtf8() + "\nParent=USB\\" + name.toUtf8() + "\n";
    if (!diskName.isEmpty()) {
        disk += "FriendlyName=" + diskName + "\n";
    }
    devices.write(name + u"-disk.dev"_s, disk);
}

void AdapterMachine::addVolume(const QString& device, int number, const QString& folder) {
    const QString id = QStringLiteral("STORAGE\\VOLUME\\%1&%2").arg(device).arg(number);
    devices.write(QStringLiteral("%1-vol%2.dev").arg(device).arg(number),
                  "InstanceId=" + id.toUtf8() + "\nParent=USBSTOR\\" + device.toUtf8() +
                      "\nInterfaces=" + platform::kVolumeInterfaceClass.toString().toLatin1() +
                      "\nMountPoint=" + QFile::encodeName(folder) + "\n");
    // The disk names its volumes as its removal relations.
    const QString diskFile = device + u"-disk.dev"_s;
    QByteArray disk = devices.read(diskFile);
    // If the disk already lists relations, the id goes in before that line's newline. For volumes
    // 1 and 2 of "TWO" the line becomes "RemovalRelations=STORAGE\VOLUME\TWO&1,
    // STORAGE\VOLUME\TWO&2".
    const qsizetype at = disk.indexOf("RemovalRelations=");
    if (at < 0) {
        disk += "RemovalRelations=" + id.toUtf8() + "\n";
    } else {
        disk.insert(disk.indexOf('\n', at), ", " + id.toUtf8());
    }
    devices.write(diskFile, disk);
}

void AdapterMachine::setSettings(const QString& name, quint32 settings) {
    const std::optional<platform::RegKey> key =
        platform::Registry::localMachine().create(DeviceKeyPath(u"USB\\"_s + name));
    ASSERT_TRUE(key && key->setValue(u"ZELSettings"_s, platform::RegValue::fromNumber(settings)));
}

CTrayIcon& AdapterMachine::start() {
    tree = std::make_unique<platform::FileDeviceTree>(machine.folder());
    tray = std::make_unique<CTrayIcon>(*tree);
    tray->SetPicture(&picture);
    // Registration needs a window object; keeping it in window_ lets it outlive this call for as
    // long as the machine lives.
    window_ = std::make_unique<QObject>();
    RegisterInterfaceNotification(
        *tree, AdapterInterfaceGuid, window_.get(),
        [this](quint32, quintptr event, qintptr lParam) -> qintptr {
            // Arrivals and completed removals go to their handlers; any other event counts as a
            // change in the tree and only refreshes names.
            const auto* record = reinterpret_cast<const DevBroadcastDeviceInterface*>(lParam);
            if (event == kEventArrival) {
                tray->OnInterfaceArrival(*record);
            } else if (event == kEventRemoveComplete) {
                tray->OnInterfaceRemoveComplete(*record);
            } else {
                tray->RefreshDeviceNames();
            }
            return 0;
        });
    // Enumeration runs after registration, so devices present at start are listed directly, and
    // later files arrive as notices.
    tray->EnumeratePresentDevices();
    return *tray;
}

void AdapterMachine::settle() {
    // Pumps events for a fixed 200 ms rather than until the queue is empty, so notices raised
    // during that span are delivered.
    QDeadlineTimer deadline(200);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

QList<CDeviceEntry*> AdapterMachine::entriesOf(CTrayIcon& tray) {
    QList<CDeviceEntry*> list;
    // Collects entries in list order through the list's GetFirst/GetNext walk.
    for (auto* e = static_cast<CDeviceEntry*>(tray.Devices().GetFirst()); e;
         e = static_cast<CDeviceEntry*>(tray.Devices().GetNext())) {
        list << e;
    }
    return list;
}

CDeviceEntry* AdapterMachine::entryOf(CTrayIcon& tray, quint32 devNode) {
    for (CDeviceEntry* e : entriesOf(tray)) {
        if (e->devNode == devNode) {
            return e;
        }
    }
    // A node that no entry carries, including 0, gives null.
    return nullptr;
}

CDeviceEntry* AdapterMachine::entry(const QString& name) {
    return entryOf(*tray, node(u"USB\\"_s + name));
}

QByteArray AdapterMachine::registryText() const {
    QFile file(QDir(machine.folder()).filePath(QStringLiteral("registry.reg")));
    // A missing or unreadable registry.reg gives an empty array, so text checks against it simply
    // find nothing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
