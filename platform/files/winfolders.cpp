/*
 * Maps the path to its host folder and checks it with QFileInfo; an unmapped path gives false.
 */
#include "platform/files/winfolders.h"

#include <QFileInfo>

#include "platform/files/winfiles.h"

namespace platform::files {

bool folderExists(const QString& winFolder) {
    const std::optional<QString> host = hostPath(winFolder);
    return host && QFileInfo(*host).isDir();
}

}  // namespace platform::files
