/*
 * Reads attributes through the host path. Sets them through a descriptor opened for reading
 * beneath the drive, which is closed once setAttributes returns.
 */
#include "platform/files/winattributes.h"

#include <unistd.h>

#include "platform/files/winfiles.h"
#include "platform/machine/machine.h"

namespace platform::files {

unsigned attributesAt(const QString& winPath) {
    const std::optional<QString> host = hostPath(winPath);
    return host ? attributes(*host) : 0;
}

bool setAttributesAt(const QString& winPath, unsigned attributes, unsigned mask) {
    // A path that cannot be opened gives false before any attribute is touched.
    const int fd = Machine::current().drives().openRead(winPath);
    if (fd < 0) {
        return false;
    }
    const bool set = setAttributes(fd, attributes, mask);
    close(fd);
    return set;
}

}  // namespace platform::files
