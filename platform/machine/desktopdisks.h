#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include "platform/machine/udevsnapshot.h"

namespace platform {

// The whole disks of a desktop whose machine.ini has no [Drives], shown as the system would:
// each with a key below the disk class ("##?#USBSTOR#Disk&Ven_..&Prod_..&Rev_..#serial&0#{...}"
// on the USB bus) and a device path that opens it. They live for one run only: /dev/sdX names
// another disk after re-plugging, so nothing of them is ever written to the machine folder.
class DesktopDisks {
public:
    // The key of the device-interface class of disks, below HKEY_LOCAL_MACHINE.
    static const QString kClassKey;

    struct Disk {
        QString keyName;
        QString devicePath;  // the key name with its first three "#" as "\"
        QString deviceNode;  // /dev/sdX
        // Where the user may not read the disk: its first sector and the first partition's
        // boot sector rebuilt from what udev tells (by byte offset); empty when they cannot be.
        QMap<qint64, QByteArray> rebuilt;
    };

    DesktopDisks() = default;
    explicit DesktopDisks(const UdevSnapshot& udev);

    const QList<Disk>& disks() const { return disks_; }
    // The disk of a device path, compared without regard to case.
    const Disk* find(const QString& devicePath) const;

private:
    QList<Disk> disks_;
};

}  // namespace platform
