#include "platform/paths/vfatshortnames.h"

#include <linux/magic.h>
#include <linux/msdos_fs.h>
#include <sys/ioctl.h>
#include <sys/statfs.h>

namespace platform {

QHash<QByteArray, QByteArray> ReadVfatShortNames(int folder) {
    QHash<QByteArray, QByteArray> names;
    // Other drivers may read the request number as one of their own.
    struct statfs volume {};
    if (fstatfs(folder, &volume) != 0 || volume.f_type != MSDOS_SUPER_MAGIC) {
        return names;
    }
    // Each call gives the next entry: its short name first, its long one (if any) second.
    struct __fat_dirent entry[2] = {};
    while (ioctl(folder, VFAT_IOCTL_READDIR_BOTH, entry) > 0) {
        const QByteArray shortName(entry[0].d_name, entry[0].d_reclen);
        const bool hasLong = entry[1].d_reclen > 0;
        names.insert(hasLong ? QByteArray(entry[1].d_name, entry[1].d_reclen) : shortName,
                     shortName);
    }
    return names;
}

}  // namespace platform
