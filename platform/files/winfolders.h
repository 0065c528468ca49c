#pragma once

#include <QString>

namespace platform::files {

// Whether a folder is there to be read at the drive-letter path (a drive's root included): a
// drive whose folder is missing, like a drive without its medium, has none.
bool folderExists(const QString& winFolder);

}  // namespace platform::files
