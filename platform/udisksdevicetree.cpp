/*
 * Keeps a device tree in step with the UDisks2 service on the system bus. The constructor opens a
 * connection named after this object, subscribes to objects being added or removed and to property
 * changes, and reads every managed object once. Each signal runs reread(), which fetches
 * GetManagedObjects, flattens the reply with readObjects and plain, and hands it to udisksPicture.
 * The resulting drives are kept for requestEject and the nodes go to setNodes. Without a bus the
 * picture is built from no objects and canNotify reports false.
 */
#include "platform/udisksdevicetree.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>

#include "platform/machine.h"

namespace platform {

namespace {

const QString kService = QStringLiteral("org.freedesktop.UDisks2");
const QString kRoot = QStringLiteral("/org/freedesktop/UDisks2");
const QString kObjectManager = QStringLiteral("org.freedesktop.DBus.ObjectManager");
const QString kFilesystem = QStringLiteral("org.freedesktop.UDisks2.Filesystem");
const QString kDrive = QStringLiteral("org.freedesktop.UDisks2.Drive");
// Each blocking call waits at most ten seconds, so a hung service stalls the caller no longer than
// that.
constexpr int kTimeoutMs = 10000;

QString systemBusAddress() {
    const QString named = qEnvironmentVariable("DBUS_SYSTEM_BUS_ADDRESS");
    return named.isEmpty() ? QStringLiteral("unix:path=/run/dbus/system_bus_socket") : named;
}

// Object paths become text and arrays of byte arrays a QByteArrayList; other nested values
// are not needed.
QVariant plain(const QVariant& value) {
    if (value.metaType() == QMetaType::fromType<QDBusObjectPath>()) {
        return value.value<QDBusObjectPath>().path();
    }
    if (value.metaType() != QMetaType::fromType<QDBusArgument>()) {
        return value;
    }
    const QDBusArgument argument = value.value<QDBusArgument>();
    // Only an array of byte arrays is unpacked, as mount points are sent; any other structured
    // value becomes an invalid QVariant.
    if (argument.currentSignature() != u"aay") {
        return {};
    }
    QByteArrayList arrays;
    argument.beginArray();
    while (!argument.atEnd()) {
        QByteArray bytes;
        argument >> bytes;
        arrays << bytes;
    }
    argument.endArray();
    return QVariant::fromValue(arrays);
}

// The reply has the shape a{oa{sa{sv}}}. Each begin call must be paired with its end call at the
// same depth as here, or the reads after it go out of step.
UdisksObjects readObjects(const QDBusArgument& argument) {
    UdisksObjects objects;
    argument.beginMap();
    while (!argument.atEnd()) {
        QDBusObjectPath path;
        argument.beginMapEntry();
        argument >> path;
        // operator[] creates the object's entry before its interfaces are read, so an object with
        // no interfaces still appears with an empty map.
        QMap<QString, QVariantMap>& interfaces = objects[path.path()];
        argument.beginMap();
        while (!argument.atEnd()) {
            QString name;
            QVariantMap properties;
            argument.beginMapEntry();
            argument >> name >> properties;
            argument.endMapEntry();
            for (auto it = properties.begin(); it != properties.end(); ++it) {
                *it = plain(*it);
            }
            interfaces.insert(name, properties);
        }
        argument.endMap();
        argument.endMapEntry();
    }
    argument.endMap();
    return objects;
}

}  // namespace

// The connection name carries this object's address, so two trees alive at once get separate
// connections and each destructor closes only its own.
UdisksDeviceTree::UdisksDeviceTree(const QString& machineFolder, const QUuid& usbDriveClass)
    : DeviceTree(machineFolder),
      usbDriveClass_(usbDriveClass),
      connectionName_(QStringLiteral("tunewright-devices-%1").arg(quintptr(this))),
      bus_(QDBusConnection::connectToBus(systemBusAddress(), connectionName_)) {
    if (bus_.isConnected()) {
        for (const char* signal : {"InterfacesAdded", "InterfacesRemoved"}) {
            bus_.connect(kService, kRoot, kObjectManager, QString::fromLatin1(signal), this,
                         SLOT(objectsChanged()));
        }
        // The empty path subscribes to PropertiesChanged from every object of the service, not
        // just the root.
        bus_.connect(kService, QString(), QStringLiteral("org.freedesktop.DBus.Properties"),
                     QStringLiteral("PropertiesChanged"), this,
                     SLOT(propertiesChanged(QDBusMessage)));
    }
    // Runs even without a bus, so the nodes are set from an empty picture.
    reread();
}

UdisksDeviceTree::~UdisksDeviceTree() {
    QDBusConnection::disconnectFromBus(connectionName_);
}

bool UdisksDeviceTree::canNotify() const {
    return bus_.isConnected();
}

void UdisksDeviceTree::reread() {
    UdisksObjects objects;
    if (bus_.isConnected()) {
        const QDBusMessage reply = bus_.call(
            QDBusMessage::createMethodCall(kService, kRoot, kObjectManager,
                                           QStringLiteral("GetManagedObjects")),
            QDBus::Block, kTimeoutMs);
        // On an error, a timeout or an empty reply, objects stays empty and the picture is built
        // from nothing.
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
            objects = readObjects(reply.arguments().first().value<QDBusArgument>());
        }
    }
    UdisksPicture picture = udisksPicture(objects, usbDriveClass_);
    drives_ = picture.drives;
    setNodes(std::move(picture.nodes));
}

void UdisksDeviceTree::objectsChanged() {
    reread();
}

void UdisksDeviceTree::propertiesChanged(const QDBusMessage& message) {
    // The signal's first argument names the interface that changed. Only a Filesystem change also
    // reloads the machine.
    if (!message.arguments().isEmpty() && message.arguments().first().toString() == kFilesystem) {
        // The desktop's drive letters follow its mounts.
        Machine::reload();
    }
    reread();
}

bool UdisksDeviceTree::call(const QString& path, const QString& interface, const QString& method) {
    QDBusMessage request = QDBusMessage::createMethodCall(kService, path, interface, method);
    // Each method called here takes an options dictionary; an empty one leaves every option at the
    // service's default.
    request << QVariantMap();
    return bus_.call(request, QDBus::Block, kTimeoutMs).type() == QDBusMessage::ReplyMessage;
}

// The node's instance id is matched, ignoring case, against each drive's node ids. On the first
// drive that holds it, each mounted file system is unmounted in turn, stopping at the first
// refusal. The drive is then powered off if it can be, and ejected otherwise. The result is false
// when the node has no id, there is no bus, or no drive matches.
bool UdisksDeviceTree::requestEject(quint32 devNode) {
    const std::optional<QString> id = instanceId(devNode);
    if (!id || !bus_.isConnected()) {
        return false;
    }
    for (const UdisksDrive& drive : std::as_const(drives_)) {
        if (!drive.nodeIds.contains(*id, Qt::CaseInsensitive)) {
            continue;
        }
        for (const QString& filesystem : drive.mountedFilesystems) {
            if (!call(filesystem, kFilesystem, QStringLiteral("Unmount"))) {
                return false;
            }
        }
        return call(drive.drivePath, kDrive,
                    drive.canPowerOff ? QStringLiteral("PowerOff") : QStringLiteral("Eject"));
    }
    return false;
}

// Every other state change is refused through this service.
bool UdisksDeviceTree::changeState(quint32, StateChange) {
    return false;
}

}  // namespace platform
