/*
 * Reads a host folder's dirent64 records with getdents64 into one byte array, then walks them in
 * place. The iterator holds only a byte offset, steps by each record's stored length and skips "."
 * and "..", so a finished walk lands exactly on the array's size, which is where end() sits.
 */
#include "platform/files/folderentries.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cstddef>
#include <cstring>

namespace platform::files {

namespace {

// The records are read field by field, so their alignment in the array does not matter.
template <typename Field>
Field fieldAt(const QByteArray& records, qsizetype record, std::size_t offset) {
    Field value;
    std::memcpy(&value, records.constData() + record + offset, sizeof value);
    return value;
}

unsigned short recordLength(const QByteArray& records, qsizetype record) {
    return fieldAt<unsigned short>(records, record, offsetof(struct dirent64, d_reclen));
}

const char* nameAt(const QByteArray& records, qsizetype record) {
    return records.constData() + record + offsetof(struct dirent64, d_name);
}

}  // namespace

FolderEntries::Iterator::Iterator(const QByteArray& records, qsizetype at)
    : records_(&records), at_(at) {
    skipDots();
}

FolderEntries::Entry FolderEntries::Iterator::operator*() const {
    return {QByteArrayView(nameAt(*records_, at_)), type()};
}

unsigned char FolderEntries::Iterator::type() const {
    return fieldAt<unsigned char>(*records_, at_, offsetof(struct dirent64, d_type));
}

FolderEntries::Iterator& FolderEntries::Iterator::operator++() {
    at_ += recordLength(*records_, at_);
    skipDots();
    return *this;
}

void FolderEntries::Iterator::skipDots() {
    while (at_ < records_->size()) {
        // Hardly any name begins with a dot.
        const char* name = nameAt(*records_, at_);
        // True when the name is neither "." nor "..": ".x" passes on its second byte, which is
        // neither NUL nor a dot, and "..x" passes on its third.
        if (name[0] != '.' || (name[1] != 0 && (name[1] != '.' || name[2] != 0))) {
            return;
        }
        at_ += recordLength(*records_, at_);
    }
}

std::optional<FolderEntries> FolderEntries::read(int fd) {
    FolderEntries read;
    struct stat status {};
    if (fstat(fd, &status) != 0 || !S_ISDIR(status.st_mode)) {
        return std::nullopt;
    }
    read.device_ = status.st_dev;
    read.inode_ = status.st_ino;
    // Each getdents64 call fills the buffer with whole records. The loop appends them until the
    // call returns 0 at the folder's end, and any error drops everything read so far.
    alignas(struct dirent64) char buffer[32768];
    for (;;) {
        const ssize_t length = getdents64(fd, buffer, sizeof buffer);
        if (length < 0) {
            return std::nullopt;
        }
        if (length == 0) {
            return read;
        }
        read.records_.append(buffer, length);
    }
}

}  // namespace platform::files
