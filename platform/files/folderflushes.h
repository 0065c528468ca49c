#pragma once

#include <QString>
#include <map>
#include <optional>
#include <utility>

#include "platform/files/uniquefd.h"

namespace platform {

// The folders whose new names an operation puts on the disk once, after its last rename there
// rather than after each: every file was on the disk before it took its name, so until then a
// crash leaves each name with the old file or the new one, whole.
class FolderFlushes {
public:
    // Keeps the folder open at fd (its own handle), known to the user by its Windows path, to
    // flush later; beyond the first few hundred folders, or short of handles, it is flushed now.
    // False with errno set when that flush, or a look at the folder, failed.
    bool add(int folderFd, const QString& winFolder);
    // Flushes each folder kept and forgets them all; the Windows path of one whose flush failed
    // (errno set), else nothing.
    std::optional<QString> flush();

private:
    std::map<std::pair<quint64, quint64>, std::pair<UniqueFd, QString>> folders_;
};

}  // namespace platform
