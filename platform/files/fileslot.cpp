/*
 * Finds and works on a file's place: at opens the folder part through the drive map and chooses
 * the entry's host name. status, remove and renameTo then act through the folder's open descriptor
 * with the *at calls, so the name is not looked up along the whole path again. hostPath alone
 * resolves the Windows path afresh.
 */
#include "platform/files/fileslot.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>

#include "platform/machine/drivemap.h"
#include "platform/machine/foldernames.h"
#include "platform/machine/machine.h"
#include "platform/paths/winpath.h"

namespace platform {

std::optional<FileSlot> FileSlot::at(const QString& winPath) {
    const QString folderPath = winpath::folderPart(winPath);
    const QString leaf = winpath::namePart(winPath);
    // "." and ".." would name the folder or its parent, not an entry within it.
    if (folderPath.isEmpty() || leaf.isEmpty() || leaf == u"." || leaf == u"..") {
        return std::nullopt;
    }
    const DriveMap& drives = Machine::current().drives();
    UniqueFd folder(drives.openFolder(folderPath));
    if (!folder.isOpen()) {
        return std::nullopt;
    }
    // A plain name that stands in the folder as written, and is no link, is the entry: the
    // folder's look-up settles it. Any other is matched as a whole path is.
    const QByteArray written = QFile::encodeName(leaf);
    struct stat status {};
    // Not following links, a link entry shows as itself here and so takes the full resolution
    // below.
    if (isPlainWindowsName(written) &&
        fstatat(folder.get(), written.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
        !S_ISLNK(status.st_mode)) {
        return FileSlot(std::move(folder), written, winPath);
    }
    // Otherwise the whole path is resolved, and the last part of the host path becomes the entry's
    // name in the folder already opened.
    const std::optional<QString> host = drives.toHost(winPath);
    if (!host) {
        return std::nullopt;
    }
    return FileSlot(std::move(folder), QFile::encodeName(QFileInfo(*host).fileName()), winPath);
}

std::optional<QString> FileSlot::hostPath() const {
    return Machine::current().drives().toHost(winPath_);
}

std::optional<struct stat> FileSlot::status() const {
    struct stat status {};
    // Not following links, a link reports its own status, not that of its target.
    if (fstatat(folder(), name_.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        return std::nullopt;
    }
    return status;
}

bool FileSlot::remove() const {
    return unlinkat(folder(), name_.constData(), 0) == 0;
}

bool FileSlot::renameTo(const FileSlot& other) const {
    if (renameat(folder(), name_.constData(), other.folder(), other.name_.constData()) != 0) {
        return false;
    }
    // FolderNames is told of the new name only once the rename has succeeded.
    FolderNames::added(other.folder(), other.name_);
    return true;
}

}  // namespace platform
