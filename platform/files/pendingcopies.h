#pragma once

#include <sys/stat.h>

#include <QString>
#include <deque>
#include <memory>
#include <optional>
#include <utility>

#include "platform/files/fileslot.h"
#include "platform/files/flushqueue.h"
#include "platform/files/stagedfile.h"

namespace platform {

// A copy written under a temporary name beside its destination, yet to take its name.
struct PendingCopy {
    // Stages the file in the slot: nothing staged (errno set) when no file can be made there.
    PendingCopy(QString fromPath, QString toPath, const struct stat& source,
                const std::optional<struct stat>& there, FileSlot destination)
        : from(std::move(fromPath)),
          to(std::move(toPath)),
          sourceStatus(source),
          replaced(there),
          slot(std::move(destination)),
          staged(StagedFile::create(slot)) {}

    QString from;
    QString to;
    struct stat sourceStatus;             // its times go to the destination
    std::optional<struct stat> replaced;  // the file there, which the copy replaces
    FileSlot slot;
    std::optional<StagedFile> staged;  // of the slot above
};

// Copies that take their names in the order they came, each that replaces a file once its
// content is on the disk. Their flushes run on a thread of their own, so the disk writes files
// back while the caller copies the next; the renames stay on the caller's thread. A few wait
// at most: one that replaces a file takes its name when the line is full, or when the caller
// settles them all.
class PendingCopies {
public:
    bool empty() const { return copies_.empty(); }
    // Whether the oldest is to take its name now: it needs no flush, or the line is full.
    bool due() const;
    // Whether a later file depends on the copies waiting: one replaces the file (device and
    // inode), or takes a name in the slot's folder that the slot's name matches without regard
    // to case.
    bool replaces(const struct stat& file) const;
    bool names(const FileSlot& slot) const;

    // Takes the copy; the flush of one that replaces a file starts at once.
    void add(std::unique_ptr<PendingCopy> copy);
    // Gives the oldest its destination's name, once its content is on the disk where it
    // replaces a file, and hands it back; false with errno set when it could not take the name
    // (its content is gone then).
    bool commitOldest(std::unique_ptr<PendingCopy>& oldest);
    // Drops every copy waiting: none takes its name.
    void clear();

private:
    std::deque<std::unique_ptr<PendingCopy>> copies_;
    FlushQueue flushes_;  // of the copies that replace a file, in the same order
};

}  // namespace platform
