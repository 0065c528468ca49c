#pragma once

#include <QDBusConnection>
#include <QString>

#include "platform/storage/udisksnodes.h"

namespace platform {

inline const QString kUdisksService = QStringLiteral("org.freedesktop.UDisks2");
inline const QString kUdisksRoot = QStringLiteral("/org/freedesktop/UDisks2");

// The system bus the service is on: $DBUS_SYSTEM_BUS_ADDRESS, else the standard socket.
QString udisksBusAddress();
// The service's objects now; none when the bus or the service is not there.
UdisksObjects udisksObjects(const QDBusConnection& bus);
// One object's properties of the interface now, as udisksObjects gives them; none when the
// object or the service is not there.
QVariantMap udisksProperties(const QDBusConnection& bus, const QString& path,
                             const QString& interface);

}  // namespace platform
