#pragma once

#include <QMap>
#include <QString>

#include "platform/storage/udisksnodes.h"

namespace platform {

// A file system the desktop's removable-storage service served at a mount point: its block
// object, and the drive object that held it. The drive's path is named after the stick
// (vendor, model, serial); the block's is a kernel name that another stick may get later.
struct UdisksVolume {
    QString block;
    QString drive;
};

// The service's mounted file systems at one moment, by mount point.
class UdisksVolumes {
public:
    UdisksVolumes() = default;
    explicit UdisksVolumes(const UdisksObjects& objects);
    // Read from the service on the system bus now; none when the bus or the service is not
    // there.
    static UdisksVolumes system();

    // The volume mounted at the folder; nullptr when the service served none there.
    const UdisksVolume* at(const QString& mountPoint) const;

private:
    QMap<QString, UdisksVolume> byMountPoint_;
};

}  // namespace platform
