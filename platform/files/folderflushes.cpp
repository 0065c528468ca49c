/*
 * Gathers folders to fsync once at an operation's end. They are keyed by device and inode, so a
 * folder reached by two paths is kept once. Past the cap, or when no handle can be duplicated, the
 * folder is flushed at once instead.
 */
#include "platform/files/folderflushes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <utility>

namespace platform {

namespace {
// Each folder kept holds a handle: an operation over thousands of folders keeps this many.
constexpr std::size_t kMostKept = 256;
}  // namespace

bool FolderFlushes::add(int folderFd, const QString& winFolder) {
    struct stat status {};
    if (fstat(folderFd, &status) != 0) {
        return false;
    }
    const std::pair<quint64, quint64> key(status.st_dev, status.st_ino);
    if (folders_.find(key) != folders_.end()) {
        return true;
    }
    UniqueFd kept(folders_.size() < kMostKept ? fcntl(folderFd, F_DUPFD_CLOEXEC, 0) : -1);
    if (!kept.isOpen()) {
        return fsync(folderFd) == 0;
    }
    folders_.emplace(key, std::pair(std::move(kept), winFolder));
    return true;
}

std::optional<QString> FolderFlushes::flush() {
    std::optional<QString> failed;
    int error = 0;
    for (const auto& [key, folder] : folders_) {
        if (fsync(folder.first.get()) != 0 && !failed) {
            error = errno;
            failed = folder.second;
        }
    }
    folders_.clear();
    // Every kept folder is still flushed after a failure, but errno carries the first failure's
    // code, or 0 when all succeeded.
    errno = error;
    return failed;
}

}  // namespace platform
