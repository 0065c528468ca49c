#include "platform/files/fileattributes.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <linux/msdos_fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <QFile>
#include <climits>
#include <optional>

#include "platform/files/commandfacts.h"
#include "platform/files/winfiles.h"

namespace platform::files {

namespace {

constexpr const char* kAttributeName = "user.tunewright.attrib";
// On a folder: some entry of it has had attributes stored.
constexpr const char* kFolderMarkName = "user.tunewright.attribs";
constexpr mode_t kWriteBits = S_IWUSR | S_IWGRP | S_IWOTH;

bool onFat(const QByteArray& path) {
    struct statfs fs {};
    return statfs(path.constData(), &fs) == 0 && fs.f_type == MSDOS_SUPER_MAGIC;
}

// The answer that the running command already has, or the one asked now, kept for it.
template <typename Ask>
bool askedOnce(std::optional<bool>* known, Ask ask) {
    if (known && *known) {
        return **known;
    }
    const bool answer = ask();
    if (known) {
        *known = answer;
    }
    return answer;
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

// The folder that holds an open file, as the kernel names it now.
QByteArray folderOfOpenFile(int fd) {
    char link[PATH_MAX] = {};
    const ssize_t length =
        readlink(QByteArray("/proc/self/fd/" + QByteArray::number(fd)).constData(), link,
                 sizeof link - 1);
    return length > 0 ? folderOf(QByteArray(link, length)) : QByteArray();
}

bool storeAttributes(int fd, unsigned attributes) {
    if (attributes == 0) {
        return fremovexattr(fd, kAttributeName) == 0 || errno == ENODATA;
    }
    // The folder is marked first, so a listing never misses a file whose attributes it keeps.
    const QByteArray folder = folderOfOpenFile(fd);
    const bool marked = !folder.isEmpty() &&
                        (getxattr(folder.constData(), kFolderMarkName, nullptr, 0) >= 0 ||
                         setxattr(folder.constData(), kFolderMarkName, "1", 1, 0) == 0);
    if (std::optional<bool>* known = CommandFacts::markedFolder(folder)) {
        known->reset();
    }
    const QByteArray text = QByteArray::number(attributes);
    return marked && fsetxattr(fd, kAttributeName, text.constData(), text.size(), 0) == 0;
}

}  // namespace

bool onFatVolume(const QByteArray& path, dev_t device) {
    return askedOnce(CommandFacts::fatDevice(device), [&path] { return onFat(path); });
}

bool keepsStoredAttributes(const QByteArray& hostFolder) {
    return askedOnce(CommandFacts::markedFolder(hostFolder), [&hostFolder] {
        return getxattr(hostFolder.constData(), kFolderMarkName, nullptr, 0) >= 0;
    });
}

bool keepsStoredAttributes(int fd, const QByteArray& hostFolder) {
    return askedOnce(CommandFacts::markedFolder(hostFolder),
                     [fd] { return fgetxattr(fd, kFolderMarkName, nullptr, 0) >= 0; });
}

unsigned keptAttributes(const QByteArray& path, bool fat, bool folderMarked) {
    if (fat) {
        return fatAttributes(path).value_or(0);
    }
    unsigned result = folderMarked ? storedAttributes(path) : 0;
    if (hiddenByName(path.constData() + path.lastIndexOf('/') + 1)) {
        result |= Hidden;
    }
    return result;
}

bool hiddenByName(const char* name) {
    return name[0] == '.';
}

QByteArray folderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : (slash == 0 ? QByteArray("/") : path.left(slash));
}

unsigned attributes(const QString& hostPath) {
    return attributes(QFile::encodeName(hostPath));
}

unsigned attributes(const QByteArray& path) {
    struct stat status {};
    return stat(path.constData(), &status) == 0 ? attributesOf(path, status) : 0;
}

unsigned attributesOf(const QByteArray& path, const struct stat& status) {
    const bool fat = onFatVolume(path, status.st_dev);
    unsigned result = keptAttributes(path, fat, !fat && keepsStoredAttributes(folderOf(path)));
    if (readOnly(status)) {
        result |= ReadOnly;
    }
    return result;
}

unsigned attributes(int fd) {
    struct stat status {};
    struct statfs fs {};
    if (fstat(fd, &status) != 0 || fstatfs(fd, &fs) != 0) {
        return 0;
    }
    unsigned result =
        fs.f_type == MSDOS_SUPER_MAGIC ? fatAttributes(fd).value_or(0) : storedAttributes(fd);
    if (readOnly(status)) {
        result |= ReadOnly;
    }
    return result;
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

bool readOnly(const struct stat& status) {
    return (status.st_mode & kWriteBits) == 0;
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
        } else if (readOnly(st)) {
            mode |= S_IWUSR;
        }
    }
    // Read-only alone lives in the mode: the stored ones need not be read (a save asks that).
    const unsigned old = (mask & ~ReadOnly) != 0 ? storedAttributes(fd) : 0;
    const unsigned stored = ((old & ~mask) | (attributes & mask)) & ~ReadOnly;
    if (stored != old) {
        // Only a file its owner may write takes a user's extended attribute (root aside): a
        // read-only one is opened up while its attributes are stored.
        const mode_t writable = st.st_mode | S_IWUSR;
        if (writable != st.st_mode && fchmod(fd, writable & 07777) != 0) {
            return false;
        }
        if (!storeAttributes(fd, stored)) {
            fchmod(fd, st.st_mode & 07777);
            return false;
        }
        st.st_mode = writable;
    }
    return mode == st.st_mode || fchmod(fd, mode & 07777) == 0;
}

}  // namespace platform::files
