/*
 * Reads the disk service's objects and properties over D-Bus with blocking calls and turns its
 * marshalled values into plain Qt types. udisksObjects asks the object manager at the service root
 * for every object, and readObjects walks the nested reply of path, interface and properties.
 * udisksProperties fetches one interface of one object. Both pass property maps through makePlain.
 * A failed or empty reply gives an empty map, the same as a service with nothing to show.
 */
#include "platform/storage/udisksobjects.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>

namespace platform {

namespace {

// Each call waits at most ten seconds for its reply.
constexpr int kTimeoutMs = 10000;

// Object paths become text, arrays of them a QStringList and arrays of byte arrays a
// QByteArrayList; other nested values are not needed.
QVariant plain(const QVariant& value) {
    if (value.metaType() == QMetaType::fromType<QDBusObjectPath>()) {
        return value.value<QDBusObjectPath>().path();
    }
    // Values already delivered as Qt types pass through unchanged; only object paths and
    // still-marshalled arguments need converting.
    if (value.metaType() != QMetaType::fromType<QDBusArgument>()) {
        return value;
    }
    const QDBusArgument argument = value.value<QDBusArgument>();
    if (argument.currentSignature() == u"ao") {
        QStringList paths;
        for (const QDBusObjectPath& path : qdbus_cast<QList<QDBusObjectPath>>(argument)) {
            paths << path.path();
        }
        return paths;
    }
    if (argument.currentSignature() != u"aay") {
        // Any other nested signature comes back as an invalid QVariant, dropping its data.
        return {};
    }
    QByteArrayList arrays;
    // Byte arrays are read one at a time until the array ends.
    argument.beginArray();
    while (!argument.atEnd()) {
        QByteArray bytes;
        argument >> bytes;
        arrays << bytes;
    }
    argument.endArray();
    return QVariant::fromValue(arrays);
}

void makePlain(QVariantMap& properties) {
    for (auto it = properties.begin(); it != properties.end(); ++it) {
        *it = plain(*it);
    }
}

UdisksObjects readObjects(const QDBusArgument& argument) {
    UdisksObjects objects;
    argument.beginMap();
    while (!argument.atEnd()) {
        QDBusObjectPath path;
        argument.beginMapEntry();
        argument >> path;
        // The entry for the path is made before its interfaces are read, so an object with none
        // still appears with an empty map.
        QMap<QString, QVariantMap>& interfaces = objects[path.path()];
        argument.beginMap();
        while (!argument.atEnd()) {
            QString name;
            QVariantMap properties;
            argument.beginMapEntry();
            argument >> name >> properties;
            argument.endMapEntry();
            // Converted after reading, so callers see text paths and lists rather than raw D-Bus
            // arguments.
            makePlain(properties);
            interfaces.insert(name, properties);
        }
        argument.endMap();
        argument.endMapEntry();
    }
    argument.endMap();
    return objects;
}

}  // namespace

QString udisksBusAddress() {
    // The environment variable, when set, overrides the standard system bus socket.
    const QString named = qEnvironmentVariable("DBUS_SYSTEM_BUS_ADDRESS");
    return named.isEmpty() ? QStringLiteral("unix:path=/run/dbus/system_bus_socket") : named;
}

UdisksObjects udisksObjects(const QDBusConnection& bus) {
    if (!bus.isConnected()) {
        return {};
    }
    const QDBusMessage reply = bus.call(
        QDBusMessage::createMethodCall(kUdisksService, kUdisksRoot,
                                       QStringLiteral("org.freedesktop.DBus.ObjectManager"),
                                       QStringLiteral("GetManagedObjects")),
        QDBus::Block, kTimeoutMs);
    // A reply that is an error or a timeout, or that carries no argument, gives an empty result.
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
               ? readObjects(reply.arguments().first().value<QDBusArgument>())
               : UdisksObjects();
}

QVariantMap udisksProperties(const QDBusConnection& bus, const QString& path,
                             const QString& interface) {
    QDBusMessage request = QDBusMessage::createMethodCall(
        kUdisksService, path, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("GetAll"));
    // GetAll takes the interface name as its one argument, returning all properties of that
    // interface only.
    request << interface;
    const QDBusMessage reply = bus.call(request, QDBus::Block, kTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        return {};
    }
    QVariantMap properties = qdbus_cast<QVariantMap>(reply.arguments().first());
    makePlain(properties);
    return properties;
}

}  // namespace platform
