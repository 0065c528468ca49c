#include "platform/files/readonlyfile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <utility>

#include "platform/files/commandfacts.h"
#include "platform/files/fileattributes.h"
#include "platform/files/winfiles.h"
#include "platform/machine/drivemap.h"
#include "platform/machine/machine.h"

namespace platform {

std::optional<ReadOnlyFile> ReadOnlyFile::open(const QString& winPath) {
    struct stat status {};
    QByteArray host;
    // The host path is handed out only to a command that keeps it.
    const int fd = Machine::current().drives().openRead(
        winPath, &status, files::CommandFacts::held() ? &host : nullptr);
    if (fd < 0) {
        return std::nullopt;
    }
    // A later look-up of the file in the same command need not walk to it again: the open file
    // tells what a plain look-up would find.
    if (files::FileFacts* known = files::CommandFacts::learnHost(winPath, host)) {
        known->size = status.st_size;
        if (!known->visible) {
            known->visible =
                (files::attributesOf(host, status) & (files::Hidden | files::System)) == 0;
        }
    }
    return ReadOnlyFile(fd, status.st_size);
}

ReadOnlyFile::ReadOnlyFile(ReadOnlyFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), size_(other.size_) {}

ReadOnlyFile& ReadOnlyFile::operator=(ReadOnlyFile&& other) noexcept {
    std::swap(fd_, other.fd_);
    std::swap(size_, other.size_);
    return *this;
}

ReadOnlyFile::~ReadOnlyFile() {
    if (fd_ >= 0) {
        close(fd_);
    }
}

std::optional<QByteArray> ReadOnlyFile::read(qint64 offset, qint64 count) const {
    QByteArray bytes(qMax<qint64>(qMin(count, size_ - offset), 0), Qt::Uninitialized);
    const ssize_t got = pread(fd_, bytes.data(), size_t(bytes.size()), off_t(offset));
    if (got < 0) {
        return std::nullopt;
    }
    bytes.truncate(got);
    return bytes;
}

bool ReadOnlyFile::readExactly(qint64 offset, char* to, qint64 count) const {
    return pread(fd_, to, size_t(count), off_t(offset)) == count;
}

}  // namespace platform
