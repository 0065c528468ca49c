#pragma once

#include <sys/stat.h>

#include <QByteArray>

#include "platform/files/fileslot.h"
#include "platform/files/uniquefd.h"

// The bytes of a song's front that a new front of the same length changes, kept in a hidden file
// beside it while the new ones are written over them in place. A save cut short by a kill or a
// power loss leaves the journal behind, and the next load or write of the song puts the old front
// back, so the song is the old file or the new one, never a mix, and keeps its inode, owner and
// links.
class FrontJournal {
public:
    // The song's folder stays open while the journal is used.
    explicit FrontJournal(const platform::FileSlot& song);

    // Puts back the front of a save of the song cut short. False when a journal is there that
    // could not be rolled back, or that a save still running holds.
    bool rollBack() const;
    // Keeps the old bytes at the offset on the disk beside the song; false when they could not
    // be kept there.
    bool keep(const struct stat& status, qint64 offset, QByteArrayView old);
    // Once the new front is on the disk the journal has done its work.
    void remove();

private:
    int folder_;
    QByteArray song_;
    QByteArray name_;
    platform::UniqueFd fd_;  // locked while the save runs
};
