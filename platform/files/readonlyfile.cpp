#include "platform/files/readonlyfile.h"

#include <unistd.h>

#include <utility>

#include "platform/files/commandfacts.h"
#include "platform/machine/machine.h"

namespace platform {

std::optional<ReadOnlyFile> ReadOnlyFile::open(const QString& winPath) {
    qint64 size = 0;
    const int fd = Machine::current().drives().openRead(winPath, &size);
    if (fd < 0) {
        return std::nullopt;
    }
    files::CommandFacts::learnSize(winPath, size);
    return ReadOnlyFile(fd, size);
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

}  // namespace platform
