/*
 * Reads and writes Windows-style attributes of host files. On a FAT volume the driver's ioctls
 * hold them. Elsewhere they are a number in a user extended attribute, its folder carries a mark
 * once any entry stored one, a leading dot adds Hidden, and read-only lives in the write
 * permission bits. While a command holds facts, the FAT and marked-folder answers are cached
 * through CommandFacts.
 */
#include "platform/fileattributes.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <linux/msdos_fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <QFile>
#include <optional>

#include "platform/commandfacts.h"
#include "platform/winfiles.h"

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
    // *known tests whether an answer is held, not its value, so a cached false is answered too.
    if (known && *known) {
        return **known;
    }
    const bool answer = ask();
    // With no command holding facts, known is null and every call asks again.
    if (known) {
        *known = answer;
    }
    return answer;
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
    // At most 15 bytes are read, keeping the closing zero; a missing attribute gives 0.
    const ssize_t length = getxattr(path.constData(), kAttributeName, text, sizeof text - 1);
    return length > 0 ? QByteArray(text, length).trimmed().toUInt() : 0;
}

bool storeAttributes(const QByteArray& path, unsigned attributes) {
    if (attributes == 0) {
        // Having no attribute already counts as success.
        return removexattr(path.constData(), kAttributeName) == 0 || errno == ENODATA;
    }
    const QByteArray folder = folderOf(path);
    // The file's attribute is written only once its folder carries the mark, since reads look at
    // stored attributes only in marked folders.
    const bool marked = getxattr(folder.constData(), kFolderMarkName, nullptr, 0) >= 0 ||
                        setxattr(folder.constData(), kFolderMarkName, "1", 1, 0) == 0;
    // The command's cached answer for the folder is dropped so the next ask sees the mark.
    if (std::optional<bool>* known = CommandFacts::markedFolder(folder)) {
        known->reset();
    }
    const QByteArray text = QByteArray::number(attributes);
    return marked &&
           setxattr(path.constData(), kAttributeName, text.constData(), text.size(), 0) == 0;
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
    // "a" gives ".", "/a" gives "/", "/x/a" gives "/x".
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
    // Stored attributes are read only off FAT and in a marked folder, sparing a getxattr per file
    // elsewhere.
    unsigned result = keptAttributes(path, fat, !fat && keepsStoredAttributes(folderOf(path)));
    if ((status.st_mode & kWriteBits) == 0) {
        result |= ReadOnly;
    }
    return result;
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
    // ReadOnly clears all write bits; without it, the owner's write bit is added only when no
    // write bit is set: 0444 becomes 0644.
    if ((attributes & ReadOnly) != 0) {
        mode &= ~kWriteBits;
    } else if ((mode & kWriteBits) == 0) {
        mode |= S_IWUSR;
    }
    // ReadOnly is not stored in the attribute; chmod runs only on a changed mode, and 07777 drops
    // the file-type bits.
    return storeAttributes(path, attributes & ~ReadOnly) &&
           (mode == st.st_mode || chmod(path.constData(), mode & 07777) == 0);
}

}  // namespace platform::files
