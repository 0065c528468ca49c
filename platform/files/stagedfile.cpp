#include "platform/files/stagedfile.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <QRandomGenerator>
#include <cerrno>
#include <utility>

namespace platform {

std::optional<StagedFile> StagedFile::create(const FileSlot& slot) {
    for (;;) {
        // A dot keeps it out of the host's listings while it is written.
        const QByteArray temporary =
            ".tunewright-" + QByteArray::number(QRandomGenerator::global()->generate(), 16) +
            ".tmp";
        UniqueFd fd(openat(slot.folder(), temporary.constData(),
                           O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (fd.isOpen()) {
            return StagedFile(slot, temporary, std::move(fd));
        }
        if (errno != EEXIST) {
            return std::nullopt;
        }
    }
}

StagedFile::StagedFile(StagedFile&& other) noexcept
    : slot_(other.slot_),
      temporary_(std::exchange(other.temporary_, QByteArray())),
      fd_(std::move(other.fd_)) {}

StagedFile::~StagedFile() {
    discard();
}

void StagedFile::discard() {
    if (!temporary_.isEmpty()) {
        const int error = errno;
        unlinkat(slot_.folder(), temporary_.constData(), 0);
        temporary_.clear();
        errno = error;
    }
}

bool StagedFile::commit(bool flush) {
    if (flush && fsync(handle()) != 0) {
        discard();
        return false;
    }
    if (renameat(slot_.folder(), temporary_.constData(), slot_.folder(),
                 slot_.name().constData()) != 0) {
        discard();
        return false;
    }
    temporary_.clear();
    return !flush || fsync(slot_.folder()) == 0;
}

}  // namespace platform
