#include "tunewright/tags/filefront.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "platform/files/filecontent.h"
#include "platform/files/fileslot.h"
#include "platform/files/stagedfile.h"
#include "platform/files/uniquefd.h"
#include "platform/files/winfiles.h"
#include "tunewright/tags/frontjournal.h"

namespace {

using platform::FileSlot;
using platform::UniqueFd;

UniqueFd openEntry(const FileSlot& slot, int flags) {
    return UniqueFd(openat(slot.folder(), slot.name().constData(), flags | O_NOFOLLOW | O_CLOEXEC));
}

// How many bytes the two (of one length) share at their start, or at their end going back; a
// block compare first, as a tag mostly stays as it was.
qsizetype sameBytes(QByteArrayView a, QByteArrayView b, int direction) {
    constexpr qsizetype kBlock = 64;
    const qsizetype size = a.size();
    const auto at = [&](qsizetype done, qsizetype length) {
        return direction > 0 ? done : size - done - length;
    };
    qsizetype done = 0;
    while (done + kBlock <= size &&
           memcmp(a.data() + at(done, kBlock), b.data() + at(done, kBlock), kBlock) == 0) {
        done += kBlock;
    }
    while (done < size && a[at(done, 1)] == b[at(done, 1)]) {
        ++done;
    }
    return done;
}

// Only the bytes the new front changes are kept aside and written.
bool writeInPlace(const FileSlot& slot, FrontJournal& journal, const struct stat& status,
                  const QByteArray& front) {
    const UniqueFd file = openEntry(slot, O_RDWR);
    const QByteArray old =
        file.isOpen() ? platform::readAllAt(file.get(), 0, front.size()) : QByteArray();
    if (old.size() != front.size()) {
        return false;
    }
    const qsizetype first = sameBytes(old, front, +1);
    if (first == old.size()) {
        return true;
    }
    const qsizetype end = old.size() - sameBytes(old, front, -1);
    const QByteArrayView was = QByteArrayView(old).sliced(first, end - first);
    if (!journal.keep(status, first, was)) {
        return false;
    }
    if (platform::writeAllAt(file.get(), QByteArrayView(front).sliced(first, end - first), first) &&
        fdatasync(file.get()) == 0) {
        journal.remove();
        return true;
    }
    // The old bytes go back at once; failing that, the journal stays for the next load.
    if (platform::writeAllAt(file.get(), was, first) && fdatasync(file.get()) == 0) {
        journal.remove();
    }
    return false;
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
    // A save cut short is undone first, so the copy is made from a whole file.
    FrontJournal journal(*slot);
    if (!journal.rollBack()) {
        return false;
    }
    return front.size() == oldLength ? writeInPlace(*slot, journal, *status, front)
                                     : writeCopy(*slot, *status, oldLength, front);
}

bool RollBackFileFront(const QString& winPath) {
    const std::optional<FileSlot> slot = FileSlot::at(winPath);
    return !slot || FrontJournal(*slot).rollBack();
}
