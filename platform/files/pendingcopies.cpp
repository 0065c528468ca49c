/*
 * Keeps waiting copies in a deque in the order they came and decides when the oldest takes its
 * name. A copy that replaces a file has its flush queued on add, and commitOldest takes that
 * flush's result when the copy leaves. Adds and commits must therefore pass copies with a replaced
 * file through the flush queue one for one, in the same order.
 */
#include "platform/files/pendingcopies.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>

#include "platform/machine/drivemap.h"

namespace platform {

namespace {

// Each copy waiting holds three handles and its content in the cache; a few keep the disk busy.
constexpr std::size_t kMostWaiting = 8;

QString foldedName(const FileSlot& slot) {
    return windowsName(slot.name()).toCaseFolded();
}

}  // namespace

bool PendingCopies::due() const {
    // For example, with 3 copies waiting and the oldest replacing a file, nothing is due. At 8
    // waiting the oldest is due, even while its flush may still run.
    return !copies_.empty() && (copies_.size() >= kMostWaiting || !copies_.front()->replaced);
}

bool PendingCopies::replaces(const struct stat& file) const {
    return std::any_of(copies_.begin(), copies_.end(), [&](const auto& copy) {
        return copy->replaced && sameFile(*copy->replaced, file);
    });
}

bool PendingCopies::names(const FileSlot& slot) const {
    struct stat folder {};
    if (fstat(slot.folder(), &folder) != 0) {
        // When the slot's folder cannot be examined, any waiting copy counts as a possible clash.
        return !copies_.empty();
    }
    const QString name = foldedName(slot);
    return std::any_of(copies_.begin(), copies_.end(), [&](const auto& copy) {
        struct stat theirs {};
        return foldedName(copy->slot) == name && fstat(copy->slot.folder(), &theirs) == 0 &&
               sameFile(theirs, folder);
    });
}

void PendingCopies::add(std::unique_ptr<PendingCopy> copy) {
    if (copy->replaced) {
        flushes_.add(copy->staged->handle());
    }
    copies_.push_back(std::move(copy));
}

bool PendingCopies::commitOldest(std::unique_ptr<PendingCopy>& oldest) {
    oldest = std::move(copies_.front());
    copies_.pop_front();
    // Only copies with a replaced file were queued for flushing, so taking one result here keeps
    // the flush queue in step with the deque. A nonzero result is the flush's error.
    const int error = oldest->replaced ? flushes_.take() : 0;
    if (error != 0) {
        oldest->staged.reset();
        errno = error;
        return false;
    }
    // No flush here: a replacing copy was flushed by the queue above, and the others need none
    // before they take their name.
    return oldest->staged->commit(false);
}

void PendingCopies::clear() {
    flushes_.clear();
    copies_.clear();
}

}  // namespace platform
