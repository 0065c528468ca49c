/*
 * Opens a disk by its device path and reads 512-byte sectors. The host file comes from [Disks],
 * else from the node of a disk found on the desktop. When that node cannot be opened, the RawDisk
 * keeps the disk's rebuilt sectors with fd_ at -1, and read() serves those. The descriptor moves
 * with the object and is closed by whichever instance holds it last.
 */
#include "platform/machine/rawdisk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cerrno>

#include "platform/machine/desktopdisks.h"
#include "platform/machine/machine.h"

namespace platform {

namespace {

// Only disk images and block devices: a folder or a pipe named in [Disks] is no disk.
int openDisk(const QString& hostFile) {
    // O_CLOEXEC keeps the descriptor out of child processes; O_NOCTTY stops a terminal node from
    // becoming the controlling terminal. A failed open skips fstat and returns -1 as it is.
    const int fd = ::open(QFile::encodeName(hostFile).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    struct stat st {};
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !(S_ISREG(st.st_mode) || S_ISBLK(st.st_mode)))) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

QString RawDisk::diskFile(const Machine& machine, const QString& devicePath) {
    const QString named = machine.value(QStringLiteral("Disks"), devicePath);
    // A relative [Disks] path counts from the machine folder; an absolute one is kept.
    return named.isEmpty() ? QString() : QDir(machine.folder()).absoluteFilePath(named);
}

std::optional<RawDisk> RawDisk::open(const Machine& machine, const QString& devicePath) {
    const QString named = diskFile(machine, devicePath);
    // A [Disks] entry wins: if its file fails to open, the desktop disk is not tried.
    if (!named.isEmpty()) {
        const int fd = openDisk(named);
        return fd >= 0 ? std::optional(RawDisk(fd, {})) : std::nullopt;
    }
    const DesktopDisks::Disk* found = machine.desktopDisks().find(devicePath);
    if (found == nullptr) {
        return std::nullopt;
    }
    const int fd = openDisk(found->deviceNode);
    // With the node closed and nothing rebuilt there is nothing to read.
    if (fd < 0 && found->rebuilt.isEmpty()) {
        return std::nullopt;
    }
    // Rebuilt sectors are kept only when the node could not be opened, so read() uses exactly one
    // source.
    return RawDisk(fd, fd < 0 ? found->rebuilt : QMap<qint64, QByteArray>());
}

std::optional<RawDisk> RawDisk::open(const QString& devicePath) {
    return open(Machine::current(), devicePath);
}

RawDisk::RawDisk(RawDisk&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), rebuilt_(std::move(other.rebuilt_)) {}

RawDisk& RawDisk::operator=(RawDisk&& other) noexcept {
    if (this != &other) {
        // The self-assignment check keeps the object from closing the descriptor it is about to
        // keep.
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = std::exchange(other.fd_, -1);
        rebuilt_ = std::move(other.rebuilt_);
    }
    return *this;
}

RawDisk::~RawDisk() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

QByteArray RawDisk::read(qint64 offset) const {
    QByteArray sector(kSectorSize, '\0');
    if (fd_ < 0) {
        // An offset absent from the map reads as a zero sector.
        const QByteArray rebuilt = rebuilt_.value(offset);
        return rebuilt.isEmpty() ? sector : rebuilt;
    }
    qsizetype done = 0;
    // A negative offset reads nothing and gives zeros. Short reads continue where they stopped and
    // EINTR retries. End of file stops: reading at 768 on a 1000-byte image gets 232 bytes, then
    // 0, and the rest is zeroed.
    while (offset >= 0 && done < kSectorSize) {
        const ssize_t n =
            ::pread(fd_, sector.data() + done, size_t(kSectorSize - done), off_t(offset + done));
        if (n > 0) {
            done += n;
        } else if (n == 0 || errno != EINTR) {
            break;
        }
    }
    // A failed read leaves what it may have put there: the caller gets zeros for it.
    std::fill(sector.begin() + done, sector.end(), '\0');
    return sector;
}

}  // namespace platform
