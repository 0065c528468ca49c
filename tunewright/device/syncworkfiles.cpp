/*
 * Joins a work file's name to a folder through the platform's Windows path join.
 */
#include "tunewright/device/syncworkfiles.h"

#include "platform/paths/winpath.h"

namespace SyncWorkFiles {

QString path(const QString& folder, const QString& name) {
    return platform::winpath::join(folder, name);
}

}  // namespace SyncWorkFiles
