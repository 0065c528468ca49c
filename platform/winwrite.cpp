/*
 * Creates folders and writes or deletes files named by drive-letter paths, resolving them through
 * the current machine's drives. Writes go through a staged file that is committed only after every
 * byte is written. Each function sets errno to ENOENT when the path does not resolve.
 */
#include "platform/winwrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>

#include "platform/filecontent.h"
#include "platform/fileslot.h"
#include "platform/machine.h"
#include "platform/stagedfile.h"

namespace platform::files {

bool makeFolders(const QString& winFolder) {
    const std::optional<QStringList> components = pathComponents(winFolder);
    if (!components) {
        errno = ENOENT;
        return false;
    }
    const DriveMap& drives = Machine::current().drives();
    // The drive root, e.g. "E:\" for "E:\Music\New".
    const QString root = winFolder.first(3);
    // The deepest folder that is there already, then the rest made one inside the other.
    UniqueFd folder(drives.openFolder(root));
    qsizetype there = 0;
    // For "E:\Music\New\Sub" with only Music present, the loop stops with there = 1 and folder
    // open on Music.
    for (; folder.isOpen() && there < components->size(); ++there) {
        UniqueFd next(drives.openFolder(root + components->first(there + 1).join(u'\\')));
        if (!next.isOpen()) {
            break;
        }
        folder = std::move(next);
    }
    if (!folder.isOpen()) {
        errno = ENOENT;
        return false;
    }
    for (qsizetype i = there; i < components->size(); ++i) {
        const QByteArray name = QFile::encodeName(components->at(i));
        // EEXIST is accepted so a folder made meanwhile does not fail the call; O_NOFOLLOW on the
        // open below refuses a link in its place.
        if (mkdirat(folder.get(), name.constData(), 0777) != 0 && errno != EEXIST) {
            return false;
        }
        UniqueFd next(openat(folder.get(), name.constData(),
                             O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!next.isOpen()) {
            return false;
        }
        folder = std::move(next);
    }
    return true;
}

bool writeWhole(const QString& winPath, const QByteArray& bytes) {
    const std::optional<FileSlot> slot = FileSlot::at(winPath);
    if (!slot) {
        errno = ENOENT;
        return false;
    }
    std::optional<StagedFile> staged = StagedFile::create(*slot);
    return staged && writeAll(staged->handle(), bytes) && staged->commit(true);
}

bool remove(const QString& winPath) {
    const std::optional<FileSlot> slot = FileSlot::at(winPath);
    if (!slot) {
        errno = ENOENT;
        return false;
    }
    return slot->remove();
}

}  // namespace platform::files
