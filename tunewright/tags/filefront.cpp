#include "tunewright/tags/filefront.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>

#include "platform/files/commandfacts.h"
#include "platform/files/filecontent.h"
#include "platform/files/stagedfile.h"
#include "platform/files/winfiles.h"
#include "platform/machine/machine.h"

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

}  // namespace

std::optional<FileFront> FileFront::open(const QString& winPath, Use use) {
    std::optional<FileSlot> slot = FileSlot::at(winPath);
    // A save cut short is undone first, so what is read is a whole file.
    std::optional<FrontJournal> journal;
    if (slot && !journal.emplace(*slot).rollBack()) {
        journal.reset();
    }
    struct stat status {};
    // Non-blocking, so a named pipe cannot hold the open up; it is refused below. A file that
    // does not open for writing (a read-only one, say) is still read.
    UniqueFd file;
    bool writable = false;
    if (slot && use == Use::Write) {
        file = openEntry(*slot, O_RDWR | O_NONBLOCK);
        writable = file.isOpen();
    }
    if (slot && !file.isOpen()) {
        file = openEntry(*slot, O_RDONLY | O_NONBLOCK);
    }
    if (!file.isOpen() && (!slot || errno == ELOOP)) {
        // Read through the link, but never written there: the file has no place of its own.
        slot.reset();
        journal.reset();
        file = UniqueFd(platform::Machine::current().drives().openRead(winPath, &status));
    } else if (file.isOpen() && (fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode))) {
        file = UniqueFd();
    }
    if (!file.isOpen()) {
        return std::nullopt;
    }
    platform::files::CommandFacts::learnSize(winPath, status.st_size);
    return FileFront(std::move(slot), std::move(journal), std::move(file), writable, status);
}

bool FileFront::replace(QByteArrayView old, const QByteArray& front) {
    // As the file stands now: its permissions may have changed since it was opened.
    if (!slot_ || !journal_ || fstat(file_.get(), &status_) != 0 || status_.st_size < old.size()) {
        return false;
    }
    return front.size() == old.size() ? writeInPlace(old, front) : writeCopy(old.size(), front);
}

// Only the bytes the new front changes are kept aside and written, into the very file read.
bool FileFront::writeInPlace(QByteArrayView old, const QByteArray& front) {
    const qsizetype first = sameBytes(old, front, +1);
    if (first == old.size()) {
        return true;
    }
    if (!openForWrite()) {
        return false;
    }
    const int file = file_.get();
    const qsizetype end = old.size() - sameBytes(old, front, -1);
    const QByteArrayView was = old.sliced(first, end - first);
    if (!journal_->keep(status_, first, was)) {
        return false;
    }
    if (platform::writeAllAt(file, QByteArrayView(front).sliced(first, end - first), first) &&
        fdatasync(file) == 0) {
        journal_->remove();
        return true;
    }
    // The old bytes go back at once; failing that, the journal stays for the next load.
    if (platform::writeAllAt(file, was, first) && fdatasync(file) == 0) {
        journal_->remove();
    }
    return false;
}

// Opened for reading alone, the file is opened again to be written, and only while it is still
// the file read.
bool FileFront::openForWrite() {
    if (writable_) {
        return true;
    }
    UniqueFd file = openEntry(*slot_, O_RDWR);
    struct stat opened {};
    if (!file.isOpen() || fstat(file.get(), &opened) != 0 || !platform::sameFile(opened, status_)) {
        return false;
    }
    file_ = std::move(file);
    writable_ = true;
    return true;
}

bool FileFront::writeCopy(qint64 oldLength, const QByteArray& front) {
    if (lseek(file_.get(), oldLength, SEEK_SET) != oldLength) {
        return false;
    }
    std::optional<platform::StagedFile> staged = platform::StagedFile::create(*slot_);
    if (!staged || !platform::writeAll(staged->handle(), front) ||
        platform::copyContent(file_.get(), staged->handle(), [](qint64) { return true; }) !=
            platform::CopyEnd::Done) {
        return false;
    }
    // The new file takes the old one's permissions and the attributes kept beside them.
    using namespace platform::files;
    const unsigned kept = Hidden | System | Archive;
    const unsigned attributes = platform::files::attributes(file_.get()) & kept;
    return fchmod(staged->handle(), status_.st_mode & 07777) == 0 &&
           (attributes == 0 || setAttributes(staged->handle(), attributes, kept)) &&
           staged->commit(true);
}
