/*
 * Writes, replaces and deletes files on drive-letter paths, and makes folders. makeFolders walks
 * down from the drive root through folder handles the drive map opens. It then makes each missing
 * folder with mkdirat relative to the handle of the one above it. writeWhole and copyWhole share
 * stageWhole: it finds the FileSlot for the path, creates a StagedFile on it, lets a callback fill
 * the staged handle, and then commits. remove uses the same slot look-up. Every function returns
 * false on failure, with errno set either by the failing call or to ENOENT.
 */
#include "platform/files/winwrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <functional>

#include "platform/files/filecontent.h"
#include "platform/files/fileslot.h"
#include "platform/files/stagedfile.h"
#include "platform/files/winfiles.h"
#include "platform/machine/machine.h"

namespace platform::files {

bool makeFolders(const QString& winFolder) {
    const std::optional<QStringList> components = pathComponents(winFolder);
    if (!components) {
        errno = ENOENT;
        return false;
    }
    const DriveMap& drives = Machine::current().drives();
    const QString root = winFolder.first(3);
    // The deepest folder that is there already, then the rest made one inside the other.
    UniqueFd folder(drives.openFolder(root));
    qsizetype there = 0;
    // there counts the components already present. If C:\Games exists but Old does not, the loop
    // stops with there = 1 and folder open on C:\Games, so only "Old" is made below.
    for (; folder.isOpen() && there < components->size(); ++there) {
        UniqueFd next(drives.openFolder(root + components->first(there + 1).join(u'\\')));
        if (!next.isOpen()) {
            break;
        }
        folder = std::move(next);
    }
    // Only reached when even the drive root could not be opened.
    if (!folder.isOpen()) {
        errno = ENOENT;
        return false;
    }
    for (qsizetype i = there; i < components->size(); ++i) {
        const QByteArray name = QFile::encodeName(components->at(i));
        // EEXIST is accepted, so a folder made after the walk is simply opened. If the name is a
        // file, the O_DIRECTORY open below fails; if it is a link, O_NOFOLLOW makes the open fail.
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

namespace {

// The slot at the path; nothing, with errno set, when there is none.
std::optional<FileSlot> slotAt(const QString& winPath) {
    std::optional<FileSlot> slot = FileSlot::at(winPath);
    if (!slot) {
        errno = ENOENT;
    }
    return slot;
}

// The file at the path made whole from what fill writes into the staged file's handle.
bool stageWhole(const QString& winPath, const std::function<bool(int)>& fill) {
    const std::optional<FileSlot> slot = slotAt(winPath);
    std::optional<StagedFile> staged =
        slot ? StagedFile::create(*slot) : std::optional<StagedFile>();
    // The calls short-circuit. fill runs only when a staged file exists, and commit is reached
    // only after fill succeeded.
    return staged && fill(staged->handle()) && staged->commit(true);
}

}  // namespace

bool writeWhole(const QString& winPath, const QByteArray& bytes) {
    return stageWhole(winPath, [&bytes](int fd) { return writeAll(fd, bytes); });
}

bool copyWhole(int from, const QString& winPath, unsigned attributes) {
    return stageWhole(winPath, [from, attributes](int fd) {
        // The progress callback never asks to stop, so the copy ends only at Done or on an error.
        // The attributes are set on the staged handle before the commit, so the file has them as
        // soon as it takes the name.
        return copyContent(from, fd, [](qint64) { return true; }) == CopyEnd::Done &&
               setAttributes(fd, attributes, ReadOnly | Hidden | System);
    });
}

bool remove(const QString& winPath) {
    const std::optional<FileSlot> slot = slotAt(winPath);
    // slotAt has already set errno to ENOENT when the path has no slot.
    return slot && slot->remove();
}

}  // namespace platform::files
