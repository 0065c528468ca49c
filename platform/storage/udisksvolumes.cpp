/*
 * Builds a map from cleaned mount point to the block and drive object paths of each mounted file
 * system whose block belongs to a drive, from one snapshot of the service's objects. system()
 * takes that snapshot over a named system-bus connection of its own and releases that connection
 * before returning. at() cleans the folder the same way, so "/media/x/" and "/media/x" find the
 * same entry.
 */
#include "platform/storage/udisksvolumes.h"

#include <QDir>

#include "platform/storage/udisksobjects.h"

namespace platform {

UdisksVolumes::UdisksVolumes(const UdisksObjects& objects) {
    for (auto object = objects.cbegin(); object != objects.cend(); ++object) {
        const QString drive = object->value(kUdisksBlock).value(QStringLiteral("Drive")).toString();
        // "/" is the service's way of saying the block has no drive.
        if (drive.isEmpty() || drive == u"/") {
            continue;
        }
        for (const QString& point : udisksMountPoints(object->value(kUdisksFilesystem))) {
            byMountPoint_.insert(QDir::cleanPath(point), {object.key(), drive});
        }
    }
}

UdisksVolumes UdisksVolumes::system() {
    const QString name = QStringLiteral("tunewright-volumes");
    UdisksVolumes volumes;
    {
        // The handle lives only in this scope, so it is gone before the named connection is
        // released below.
        const QDBusConnection bus = QDBusConnection::connectToBus(udisksBusAddress(), name);
        volumes = UdisksVolumes(udisksObjects(bus));
    }
    QDBusConnection::disconnectFromBus(name);
    return volumes;
}

const UdisksVolume* UdisksVolumes::at(const QString& mountPoint) const {
    const auto found = byMountPoint_.constFind(QDir::cleanPath(mountPoint));
    return found == byMountPoint_.cend() ? nullptr : &found.value();
}

}  // namespace platform
