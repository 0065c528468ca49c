#include "platform/winfiles.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <linux/msdos_fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <QFileInfo>
#include <QHash>

#include "platform/machine.h"

namespace platform::files {

namespace {

constexpr const char* kAttributeName = "user.tunewright.attrib";
constexpr mode_t kWriteBits = S_IWUSR | S_IWGRP | S_IWOTH;

bool onFat(const QByteArray& path) {
    struct statfs fs {};
    return statfs(path.constData(), &fs) == 0 && fs.f_type == MSDOS_SUPER_MAGIC;
}

// Whether the file that the status describes lies on a FAT volume, asked once per device: a
// listing or a list of songs asks it for every file.
bool onFat(const QByteArray& path, const struct stat& status) {
    thread_local QHash<dev_t, bool> fatDevices;
    const auto known = fatDevices.constFind(status.st_dev);
    if (known != fatDevices.constEnd()) {
        return *known;
    }
    const bool fat = onFat(path);
    fatDevices.insert(status.st_dev, fat);
    return fat;
}

// The FAT attributes of an open file through the driver's ioctl.
std::optional<quint32> fatAttributes(int fd) {
    quint32 attributes = 0;
    return ioctl(fd, FAT_IOCTL_GET_ATTRIBUTES, &attributes) == 0 ? std::optional(attributes)
                                                                 : std::nullopt;
}

// The same by path; nothing when the file cannot be opened.
std::optional<quint32> fatAttributes(const QByteArray& path) {
    const int fd = open(path.constData(), O_RDONLY);
    if (fd < 0) {
        return std::nullopt;
    }
    const std::optional<quint32> attributes = fatAttributes(fd);
    close(fd);
    return attributes;
}

// The attributes kept in the extended attribute, read by get (by path or by descriptor).
template <typename Get>
unsigned readStored(Get get) {
    char text[16] = {};
    const ssize_t length = get(text, sizeof text - 1);
    return length > 0 ? QByteArray(text, length).trimmed().toUInt() : 0;
}

unsigned storedAttributes(const QByteArray& path) {
    return readStored([&](char* text, size_t size) {
        return getxattr(path.constData(), kAttributeName, text, size);
    });
}

unsigned storedAttributes(int fd) {
    return readStored(
        [&](char* text, size_t size) { return fgetxattr(fd, kAttributeName, text, size); });
}

bool storeAttributes(int fd, unsigned attributes) {
    if (attributes == 0) {
        return fremovexattr(fd, kAttributeName) == 0 || errno == ENODATA;
    }
    const QByteArray text = QByteArray::number(attributes);
    return fsetxattr(fd, kAttributeName, text.constData(), text.size(), 0) == 0;
}

// The attributes of the file at path, whose status is known.
unsigned attributesOf(const QByteArray& path, const struct stat& status) {
    const bool fat = onFat(path, status);
    unsigned result = fat ? fatAttributes(path).value_or(0) : storedAttributes(path);
    // Elsewhere a leading dot is how the host hides a file.
    if (!fat && path.sliced(path.lastIndexOf('/') + 1).startsWith('.')) {
        result |= Hidden;
    }
    if ((status.st_mode & kWriteBits) == 0) {
        result |= ReadOnly;
    }
    return result;
}

// The host path and status of a regular file that a plain look-up sees: neither hidden nor
// system.
std::optional<struct stat> visibleFile(const QString& winPath) {
    const std::optional<QString> host = Machine::current().drives().toHost(winPath);
    const QByteArray path = QFile::encodeName(host.value_or(QString()));
    struct stat status {};
    if (!host || stat(path.constData(), &status) != 0 || !S_ISREG(status.st_mode) ||
        (attributesOf(path, status) & (Hidden | System)) != 0) {
        return std::nullopt;
    }
    return status;
}

}  // namespace

std::optional<QString> hostPath(const QString& winPath) {
    return Machine::current().drives().toHost(winPath);
}

bool exists(const QString& winPath) {
    return visibleFile(winPath).has_value();
}

std::optional<qint64> sizeIfFound(const QString& winPath) {
    const std::optional<struct stat> status = visibleFile(winPath);
    return status ? std::optional<qint64>(status->st_size) : std::nullopt;
}

std::optional<qint64> size(const QString& winPath) {
    const std::optional<QString> path = hostPath(winPath);
    const QFileInfo info(path.value_or(QString()));
    return path && info.isFile() ? std::optional(info.size()) : std::nullopt;
}

std::unique_ptr<QFile> openRead(const QString& winPath) {
    const int fd = Machine::current().drives().openRead(winPath);
    auto file = std::make_unique<QFile>();
    if (fd < 0 || !file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (fd >= 0) {
            close(fd);
        }
        return nullptr;
    }
    return file;
}

unsigned attributes(const QString& hostPath) {
    return attributes(QFile::encodeName(hostPath));
}

unsigned attributes(const QByteArray& path) {
    struct stat st {};
    return stat(path.constData(), &st) == 0 ? attributesOf(path, st) : 0;
}

bool setAttributes(const QString& hostPath, unsigned attributes) {
    // Non-blocking, so a named pipe cannot hold the open up.
    const int fd = open(QFile::encodeName(hostPath).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool ok = setAttributes(fd, attributes, ~0u);
    close(fd);
    return ok;
}

bool setAttributes(int fd, unsigned attributes, unsigned mask) {
    struct stat st {};
    struct statfs fs {};
    if (fstat(fd, &st) != 0 || fstatfs(fd, &fs) != 0) {
        return false;
    }
    if (fs.f_type == MSDOS_SUPER_MAGIC) {
        const std::optional<quint32> old = fatAttributes(fd);
        // The driver keeps the directory bit itself.
        const quint32 directory = S_ISDIR(st.st_mode) ? ATTR_DIR : 0;
        quint32 wanted = (old.value_or(0) & ~mask) | (attributes & mask);
        wanted = (wanted & ~ATTR_DIR) | directory;
        return old && ioctl(fd, FAT_IOCTL_SET_ATTRIBUTES, &wanted) == 0;
    }
    mode_t mode = st.st_mode;
    if ((mask & ReadOnly) != 0) {
        if ((attributes & ReadOnly) != 0) {
            mode &= ~kWriteBits;
        } else if ((mode & kWriteBits) == 0) {
            mode |= S_IWUSR;
        }
    }
    const unsigned stored = (storedAttributes(fd) & ~mask) | (attributes & mask);
    return storeAttributes(fd, stored & ~ReadOnly) &&
           (mode == st.st_mode || fchmod(fd, mode & 07777) == 0);
}

}  // namespace platform::files
