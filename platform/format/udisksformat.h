#pragma once

#include <QString>

#include "platform/format/diskformat.h"
#include "platform/storage/udisksvolumes.h"

namespace platform {

// Formats a volume the desktop's removable-storage service serves, as a local user may without
// sudo: unmounts its file system if it is mounted, then has the service make a FAT one on the
// same block device (the service picks FAT16 or FAT32: it takes no mkfs arguments).
class UdisksFormat {
public:
    // The volume recorded while it was mounted: empty on success, else why it failed. Nothing
    // is done when the block is gone or now belongs to another drive. A full format reports
    // the service's zeroing to the callback, which may stop it.
    static QString format(const UdisksVolume& volume, const QString& label, bool quick,
                          const DiskFormat::Progress& progress);
};

}  // namespace platform
