/*
 * Builds the tree from the UDisks objects over its own D-Bus connection, rereading the whole
 * picture when objects appear or vanish or when any property of the service changes. udisksPicture
 * turns the objects into nodes and drives; the nodes go to setNodes, and the drives are kept so
 * that eject can find which filesystems to unmount and which drive to act on. Stop and start are
 * always refused.
 */
#include "platform/devices/udisksdevicetree.h"

#include <QDBusMessage>

#include "platform/machine/machine.h"
#include "platform/storage/udisksobjects.h"

namespace platform {

namespace {

const QString kObjectManager = QStringLiteral("org.freedesktop.DBus.ObjectManager");
constexpr int kTimeoutMs = 10000;

}  // namespace

UdisksDeviceTree::UdisksDeviceTree(const QString& machineFolder, const QUuid& usbDriveClass)
    : DeviceTree(machineFolder),
      usbDriveClass_(usbDriveClass),
      connectionName_(QStringLiteral("tunewright-devices-%1").arg(quintptr(this))),
      bus_(QDBusConnection::connectToBus(udisksBusAddress(), connectionName_)) {
    if (bus_.isConnected()) {
        for (const char* signal : {"InterfacesAdded", "InterfacesRemoved"}) {
            bus_.connect(kUdisksService, kUdisksRoot, kObjectManager, QString::fromLatin1(signal), this,
                         SLOT(objectsChanged()));
        }
        // The empty path subscribes to PropertiesChanged from every object of the service.
        bus_.connect(kUdisksService, QString(), QStringLiteral("org.freedesktop.DBus.Properties"),
                     QStringLiteral("PropertiesChanged"), this,
                     SLOT(propertiesChanged(QDBusMessage)));
    }
    reread();
}

UdisksDeviceTree::~UdisksDeviceTree() {
    QDBusConnection::disconnectFromBus(connectionName_);
}

bool UdisksDeviceTree::canNotify() const {
    return bus_.isConnected();
}

void UdisksDeviceTree::reread() {
    UdisksPicture picture = udisksPicture(udisksObjects(bus_), usbDriveClass_);
    drives_ = picture.drives;
    setNodes(std::move(picture.nodes));
}

void UdisksDeviceTree::objectsChanged() {
    reread();
}

void UdisksDeviceTree::propertiesChanged(const QDBusMessage& message) {
    // The first argument names the changed interface; only filesystem changes reload the machine,
    // before the reread.
    if (!message.arguments().isEmpty() &&
        message.arguments().first().toString() == kUdisksFilesystem) {
        // The desktop's drive letters follow its mounts.
        Machine::reload();
    }
    reread();
}

bool UdisksDeviceTree::call(const QString& path, const QString& interface, const QString& method) {
    QDBusMessage request = QDBusMessage::createMethodCall(kUdisksService, path, interface, method);
    // UDisks methods take an options dictionary; an empty one is sent.
    request << QVariantMap();
    // Blocks up to ten seconds; an error or a timeout counts as failure.
    return bus_.call(request, QDBus::Block, kTimeoutMs).type() == QDBusMessage::ReplyMessage;
}

bool UdisksDeviceTree::requestEject(quint32 devNode) {
    const std::optional<QString> id = instanceId(devNode);
    if (!id || !bus_.isConnected()) {
        return false;
    }
    for (const UdisksDrive& drive : std::as_const(drives_)) {
        if (!drive.nodeIds.contains(*id, Qt::CaseInsensitive)) {
            continue;
        }
        // The drive's mounted filesystems are unmounted first; the first failure ends the request
        // before any eject call.
        for (const QString& filesystem : drive.mountedFilesystems) {
            if (!call(filesystem, kUdisksFilesystem, QStringLiteral("Unmount"))) {
                return false;
            }
        }
        // PowerOff where the drive allows it, else Eject.
        return call(drive.drivePath, kUdisksDrive,
                    drive.canPowerOff ? QStringLiteral("PowerOff") : QStringLiteral("Eject"));
    }
    // A node that belongs to no known drive cannot be ejected.
    return false;
}

bool UdisksDeviceTree::changeState(quint32, StateChange) {
    return false;
}

}  // namespace platform
