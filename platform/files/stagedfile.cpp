#include "platform/files/stagedfile.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArrayView>
#include <QRandomGenerator>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <utility>

#include "platform/machine/foldernames.h"

namespace platform {

namespace {

constexpr QByteArrayView kPrefix = ".tunewright-";
constexpr QByteArrayView kSuffix = ".tmp";

// A name that create() gives: the prefix, up to eight hexadecimal digits and the suffix.
bool isStagedName(QByteArrayView name) {
    if (!name.startsWith(kPrefix) || !name.endsWith(kSuffix)) {
        return false;
    }
    const QByteArrayView digits = name.sliced(kPrefix.size()).chopped(kSuffix.size());
    return !digits.isEmpty() && digits.size() <= 8 &&
           std::all_of(digits.begin(), digits.end(), [](char c) { return std::isxdigit(c); });
}

// Every staged file is locked while it lives, so one that can be locked is a leftover of a
// process that died before it could remove it. Only our own regular files go.
void removeLeftovers(int folder) {
    DIR* listing = fdopendir(openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (listing == nullptr) {
        return;
    }
    while (const dirent* entry = readdir(listing)) {
        if (!isStagedName(entry->d_name)) {
            continue;
        }
        const UniqueFd fd(
            openat(folder, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat status {};
        if (fd.isOpen() && fstat(fd.get(), &status) == 0 && S_ISREG(status.st_mode) &&
            status.st_uid == geteuid() && flock(fd.get(), LOCK_EX | LOCK_NB) == 0) {
            unlinkat(folder, entry->d_name, 0);
        }
    }
    closedir(listing);
}

// Whether the name still holds the open file: a sweep may have taken it before it was locked.
bool stillNamed(int folder, const QByteArray& name, int fd) {
    struct stat named {};
    struct stat opened {};
    return fstatat(folder, name.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           fstat(fd, &opened) == 0 && sameFile(named, opened);
}

}  // namespace

std::optional<StagedFile> StagedFile::create(const FileSlot& slot) {
    // Once per folder in a file operation: a listing per copied file would make a copy of many
    // files into one folder quadratic.
    if (FolderNames::firstVisit(slot.folder())) {
        removeLeftovers(slot.folder());
    }
    for (;;) {
        // A dot keeps it out of the host's listings while it is written.
        const QByteArray temporary =
            kPrefix.toByteArray() + QByteArray::number(QRandomGenerator::global()->generate(), 16) +
            kSuffix.toByteArray();
        UniqueFd fd(openat(slot.folder(), temporary.constData(),
                           O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (!fd.isOpen()) {
            if (errno != EEXIST) {
                return std::nullopt;
            }
            continue;
        }
        // Where the file system keeps no locks no sweep can take the file either.
        const bool locked = flock(fd.get(), LOCK_EX | LOCK_NB) == 0;
        if (locked ? stillNamed(slot.folder(), temporary, fd.get()) : errno != EWOULDBLOCK) {
            return StagedFile(slot, temporary, std::move(fd));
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
    FolderNames::added(slot_.folder(), slot_.name());
    return !flush || fsync(slot_.folder()) == 0;
}

}  // namespace platform
