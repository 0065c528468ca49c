#pragma once

#include <QString>
#include <optional>

namespace platform {

// Formats a volume the desktop's removable-storage service serves, as a local user may without
// sudo: unmounts its file system, then has the service make a FAT one on the same block device.
class UdisksFormat {
public:
    // The volume mounted at the folder: empty on success, else the service's refusal. Nothing
    // when the service serves no file system mounted there.
    static std::optional<QString> format(const QString& mountPoint, const QString& label,
                                         bool quick);
};

}  // namespace platform
