#include "tunewright/tags/filefront.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/filecontent.h"
#include "platform/files/fileslot.h"
#include "platform/files/stagedfile.h"
#include "platform/files/uniquefd.h"
#include "platform/files/winfiles.h"

namespace {

using platform::FileSlot;
using platform::UniqueFd;

UniqueFd openEntry(const FileSlot& slot, int flags) {
    return UniqueFd(openat(slot.folder(), slot.name().constData(), flags | O_NOFOLLOW | O_CLOEXEC));
}

bool writeInPlace(const FileSlot& slot, const QByteArray& front) {
    const UniqueFd file = openEntry(slot, O_WRONLY);
    return file.isOpen() && platform::writeAll(file.get(), front);
}

bool writeCopy(const FileSlot& slot, const struct stat& status, qint64 oldLength,
               const QByteArray& front) {
    const UniqueFd from = openEntry(slot, O_RDONLY);
    if (!from.isOpen() || lseek(from.get(), oldLength, SEEK_SET) != oldLength) {
        return false;
    }
    std::optional<platform::StagedFile> staged = platform::StagedFile::create(slot);
    if (!staged || !platform::writeAll(staged->handle(), front) ||
        platform::copyContent(from.get(), staged->handle(), [](qint64) { return true; }) !=
            platform::CopyEnd::Done) {
        return false;
    }
    // The new file takes the old one's permissions and the attributes kept beside them.
    using namespace platform::files;
    const unsigned kept = Hidden | System | Archive;
    const unsigned attributes = platform::files::attributes(from.get()) & kept;
    return fchmod(staged->handle(), status.st_mode & 07777) == 0 &&
           (attributes == 0 || setAttributes(staged->handle(), attributes, kept)) &&
           staged->commit(true);
}

}  // namespace

bool ReplaceFileFront(const QString& winPath, qint64 oldLength, const QByteArray& front) {
    const std::optional<FileSlot> slot = FileSlot::at(winPath);
    const std::optional<struct stat> status = slot ? slot->status() : std::nullopt;
    if (!status || !S_ISREG(status->st_mode) || status->st_size < oldLength) {
        return false;
    }
    return front.size() == oldLength ? writeInPlace(*slot, front)
                                     : writeCopy(*slot, *status, oldLength, front);
}
