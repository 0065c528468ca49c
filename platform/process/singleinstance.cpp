/*
 * Opens or creates a lock file without following a link and takes a non-blocking exclusive flock;
 * the descriptor stays open to hold the lock, and only EWOULDBLOCK counts as another holder.
 */
#include "platform/process/singleinstance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>

#include "platform/process/runtimefolder.h"

namespace platform {

SingleInstance::SingleInstance(const QString& name) {
    const std::optional<QString> path = runtimeFileFor(name, QStringLiteral(".lock"));
    if (!path) {
        return;
    }
    fd_ =
        open(QFile::encodeName(*path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd_ < 0) {
        return;
    }
    if (flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        alreadyExists_ = errno == EWOULDBLOCK;
        close(fd_);
        fd_ = -1;
    }
}

SingleInstance::~SingleInstance() {
    if (fd_ >= 0) {
        close(fd_);
    }
}

}  // namespace platform
