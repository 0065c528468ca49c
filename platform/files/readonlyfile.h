#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace platform {

// A file opened for reading beneath its drive, in the walk that checks its path, with its
// length. Readers that take a few bytes from thousands of files use it instead of a QFile,
// which asks the system about the file twice more on opening.
class ReadOnlyFile {
public:
    // Nothing when the path does not resolve to a regular file that can be opened.
    static std::optional<ReadOnlyFile> open(const QString& winPath);

    ReadOnlyFile(ReadOnlyFile&& other) noexcept;
    ReadOnlyFile& operator=(ReadOnlyFile&& other) noexcept;
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
    ~ReadOnlyFile();

    int handle() const { return fd_; }
    qint64 size() const { return size_; }
    // The bytes from the offset on, fewer at the end of the file; nothing when the read fails.
    std::optional<QByteArray> read(qint64 offset, qint64 count) const;
    // Exactly count bytes from the offset on, into the buffer: false when fewer could be read.
    bool readExactly(qint64 offset, char* to, qint64 count) const;

private:
    ReadOnlyFile(int fd, qint64 size) : fd_(fd), size_(size) {}

    int fd_;
    qint64 size_;
};

}  // namespace platform
