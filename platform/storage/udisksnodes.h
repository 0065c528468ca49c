#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QVariantMap>

#include "platform/storage/devicenode.h"

namespace platform {

// The interfaces of the service's objects that the tree reads.
inline const QString kUdisksDrive = QStringLiteral("org.freedesktop.UDisks2.Drive");
inline const QString kUdisksBlock = QStringLiteral("org.freedesktop.UDisks2.Block");
inline const QString kUdisksPartition = QStringLiteral("org.freedesktop.UDisks2.Partition");
inline const QString kUdisksFilesystem = QStringLiteral("org.freedesktop.UDisks2.Filesystem");

// The service's objects: object path, then interface name, then its properties (object paths
// as text, arrays of them as QStringList, byte arrays as QByteArray, arrays of byte arrays as
// QByteArrayList).
using UdisksObjects = QMap<QString, QMap<QString, QVariantMap>>;

// Where a file system of the service is mounted now, in its order.
QStringList udisksMountPoints(const QVariantMap& filesystem);

// A USB drive as the service shows it, and what stopping it takes.
struct UdisksDrive {
    QString drivePath;
    QStringList nodeIds;             // the instance ids of its nodes
    QStringList mountedFilesystems;  // object paths of its mounted file systems
    bool canPowerOff = false;
};

struct UdisksPicture {
    QList<DeviceNode> nodes;
    QList<UdisksDrive> drives;
};

// The nodes of the service's USB drives: per drive an adapter node that exposes usbDriveClass,
// its disk as the child, and a volume for each file system on the drive (the disk's removal
// relations), mounted at its first mount point. Instance ids come from the drive's Id, which
// stays the same when it is plugged in again (vendor, model and serial when Id is blank).
// Drives on other buses are left out.
UdisksPicture udisksPicture(const UdisksObjects& objects, const QUuid& usbDriveClass);

}  // namespace platform
