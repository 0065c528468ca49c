#pragma once

#include "platform/machine/mounttable.h"
#include "platform/machine/udevsnapshot.h"
#include "platform/storage/udisksvolumes.h"

namespace platform {

// What a machine takes from the host it runs on where machine.ini leaves it open: the mounted
// volumes, the disks and what the removable-storage service serves.
struct Host {
    MountTable mounts{{}, {}, {}};
    UdevSnapshot disks;
    UdisksVolumes served;
};

}  // namespace platform
