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

// The FAT attributes through the driver's ioctl; nothing when the file cannot be opened.
std::optional<quint32> fatAttributes(const QByteArray& path) {
    const int fd = open(path.constData(), O_RDONLY);
    if (fd < 0) {
        return std::nullopt;
    }
    quint32 attributes = 0;
    const bool ok = ioctl(fd, FAT_IOCTL_GET_ATTRIBUTES, &attributes) == 0;
    close(fd);
    return ok ? std::optional(attributes) : std::nullopt;
}

bool setFatAttributes(const QByteArray& path, quint32 attributes) {
    const int fd = open(path.constData(), O_RDONLY);
    if (fd < 0) {
        return false;
    }
    const bool ok = ioctl(fd, FAT_IOCTL_SET_ATTRIBUTES, &attributes) == 0;
    close(fd);
    return ok;
}

unsigned storedAttributes(const QByteArray& path) {
    char text[16] = {};
    const ssize_t length = getxattr(path.constData(), kAttributeName, text, sizeof text - 1);
    return length > 0 ? QByteArray(text, length).trimmed().toUInt() : 0;
}

bool storeAttributes(const QByteArray& path, unsigned attributes) {
    if (attributes == 0) {
        return removexattr(path.constData(), kAttributeName) == 0 || errno == ENODATA;
    }
    const QByteArray text = QByteArray::number(attributes);
    return setxattr(path.constData(), kAttributeName, text.constData(), text.size(), 0) == 0;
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
    const QByteArray path = QFile::encodeName(hostPath);
    struct stat st {};
    if (stat(path.constData(), &st) != 0) {
        return false;
    }
    if (onFat(path)) {
        // The driver keeps the directory bit itself.
        const quint32 directory = S_ISDIR(st.st_mode) ? ATTR_DIR : 0;
        return setFatAttributes(path, (attributes & ~ATTR_DIR) | directory);
    }
    mode_t mode = st.st_mode;
    if ((attributes & ReadOnly) != 0) {
        mode &= ~kWriteBits;
    } else if ((mode & kWriteBits) == 0) {
        mode |= S_IWUSR;
    }
    return storeAttributes(path, attributes & ~ReadOnly) &&
           (mode == st.st_mode || chmod(path.constData(), mode & 07777) == 0);
}

}  // namespace platform::files
