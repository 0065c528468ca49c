#pragma once

#include <QByteArray>
#include <QMap>
#include <QtGlobal>

#include "platform/machine/udevsnapshot.h"

namespace platform {

// The two sectors of a disk that the player search reads, rebuilt from what udev tells every
// user, for a disk whose device node only root and the disk group may read: a master boot
// record whose first entry has the first partition's type and start (CHS and LBA), and
// that partition's boot sector holding 55 AA and the file system's serial where its reader
// takes it (all other bytes zero). A FAT file system on the whole disk gets its boot sector as
// the first sector. Nothing is rebuilt without a serial, for exFAT or for a GPT disk.
class RebuiltSectors {
public:
    // The sectors by byte offset; empty when the disk cannot be rebuilt.
    static QMap<qint64, QByteArray> of(const UdevSnapshot::Device& disk,
                                       const UdevSnapshot::Device* firstPartition);
};

}  // namespace platform
