#pragma once

#include "platform/mounttable.h"
#include "platform/udevsnapshot.h"

namespace platform {

// What a machine takes from the host it runs on where machine.ini leaves it open: the mounted
// volumes and the disks.
struct Host {
    MountTable mounts{{}, {}, {}};
    UdevSnapshot disks;
};

}  // namespace platform
