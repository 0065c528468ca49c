/*
 * Turns a snapshot of the disk service's objects into device nodes for USB drives. Each USB Drive
 * object yields an adapter node and a disk node under it. All objects are then scanned again for
 * file systems whose Block points at that drive, and each becomes a volume node. Per drive it also
 * records the object path, every node id and the mounted file systems, the data stopping the drive
 * works from. Objects are visited in the map's path order, so the output follows that order.
 */
#include "platform/storage/udisksnodes.h"

#include <QFile>

namespace platform {

QStringList udisksMountPoints(const QVariantMap& filesystem) {
    QStringList points;
    for (QByteArray point :
         filesystem.value(QStringLiteral("MountPoints")).value<QByteArrayList>()) {
        // Trailing NULs are stripped before the bytes are decoded with the local file name
        // encoding.
        while (point.endsWith('\0')) {
            point.chop(1);
        }
        points << QFile::decodeName(point);
    }
    return points;
}

namespace {

QString driveId(const QVariantMap& drive) {
    // A non-empty Id wins. Otherwise the non-empty of Vendor, Model and Serial are joined: Vendor
    // "V", Model "Stick 3" and no Serial give "V-Stick_3". All blank gives empty, and the caller
    // skips that drive.
    const QString id = drive.value(QStringLiteral("Id")).toString().trimmed();
    if (!id.isEmpty()) {
        return id;
    }
    QStringList parts;
    for (const char* key : {"Vendor", "Model", "Serial"}) {
        const QString part = drive.value(QString::fromLatin1(key)).toString().trimmed();
        if (!part.isEmpty()) {
            parts << part;
        }
    }
    return parts.join(u'-').replace(u' ', u'_');
}

DeviceNode makeNode(const QString& instanceId, const QString& parent) {
    DeviceNode node;
    node.instanceId = instanceId;
    node.parent = parent;
    // A problem of 0 marks the status as read and clear; left unset it would mean the status
    // cannot be read.
    node.problem = 0;
    return node;
}

// The volumes of the drive's file systems; the mounted ones go to the drive.
QList<DeviceNode> volumesOf(const UdisksObjects& objects, const QString& id, UdisksDrive* drive) {
    QList<DeviceNode> volumes;
    for (auto object = objects.cbegin(); object != objects.cend(); ++object) {
        // An object without a Block interface gives an empty map, whose empty Drive matches no
        // drive path.
        const QVariantMap block = object.value().value(kUdisksBlock);
        if (block.value(QStringLiteral("Drive")).toString() != drive->drivePath ||
            !object.value().contains(kUdisksFilesystem)) {
            continue;
        }
        // A file system without a Partition interface gets number 0, as the missing property
        // converts to 0.
        const uint number =
            object.value().value(kUdisksPartition).value(QStringLiteral("Number")).toUInt();
        DeviceNode volume =
            makeNode(QStringLiteral("STORAGE\\VOLUME\\%1&%2").arg(id).arg(number), QString());
        volume.interfaces = {kVolumeInterfaceClass};
        // Only the first mount point is kept; an unmounted file system gets an empty one and is
        // not listed as mounted.
        volume.mountPoint = udisksMountPoints(object.value().value(kUdisksFilesystem)).value(0);
        volume.deviceDesc = QStringLiteral("Volume");
        if (!volume.mountPoint.isEmpty()) {
            drive->mountedFilesystems << object.key();
        }
        volumes << volume;
    }
    return volumes;
}

}  // namespace

UdisksPicture udisksPicture(const UdisksObjects& objects, const QUuid& usbDriveClass) {
    UdisksPicture picture;
    for (auto object = objects.cbegin(); object != objects.cend(); ++object) {
        const QVariantMap properties = object.value().value(kUdisksDrive);
        // Objects without a Drive interface give an empty map and are skipped here, as are drives
        // on other buses.
        if (properties.value(QStringLiteral("ConnectionBus")).toString() != u"usb") {
            continue;
        }
        const QString id = driveId(properties);
        if (id.isEmpty()) {
            continue;
        }
        DeviceNode adapter = makeNode(QStringLiteral("USB\\") + id, QString());
        adapter.interfaces = {usbDriveClass};
        adapter.deviceDesc = QStringLiteral("USB Mass Storage Device");
        DeviceNode disk = makeNode(QStringLiteral("USBSTOR\\") + id, adapter.instanceId);
        // Vendor and model are joined by a space and trimmed: a blank vendor leaves just the
        // model, and both blank leave no friendly name.
        const QString model =
            (properties.value(QStringLiteral("Vendor")).toString().trimmed() + u' ' +
             properties.value(QStringLiteral("Model")).toString().trimmed())
                .trimmed();
        if (!model.isEmpty()) {
            disk.friendlyName = model;
        }
        disk.deviceDesc = QStringLiteral("Disk drive");
        // nodeIds starts with adapter and disk; volumesOf fills mountedFilesystems through the
        // pointer, then the volume ids are appended.
        UdisksDrive drive{object.key(),
                          {adapter.instanceId, disk.instanceId},
                          {},
                          properties.value(QStringLiteral("CanPowerOff")).toBool()};
        const QList<DeviceNode> volumes = volumesOf(objects, id, &drive);
        for (const DeviceNode& volume : volumes) {
            disk.removalRelations << volume.instanceId;
            drive.nodeIds << volume.instanceId;
        }
        // Nodes go in parent-before-child order: adapter, disk, then its volumes.
        picture.nodes << adapter << disk << volumes;
        picture.drives << drive;
    }
    return picture;
}

}  // namespace platform
