#pragma once

#include <sys/stat.h>

#include <QByteArray>
#include <QString>
#include <optional>

#include "platform/files/fileslot.h"
#include "platform/files/uniquefd.h"
#include "tunewright/tags/frontjournal.h"

// A song file reached once for a load or a save: the place of its entry in its folder, a save of
// it cut short by a kill or a power loss put back first, and the file open for reading (through
// a link inside the drive too, as any read goes).
class FileFront {
public:
    enum class Use { Read, Write };

    // Nothing when the file at the drive-letter path does not open for reading. For a write it
    // is opened for writing too where it may be, so the bytes read are the very ones replaced.
    static std::optional<FileFront> open(const QString& winPath, Use use = Use::Read);

    int handle() const { return file_.get(); }
    const struct stat& status() const { return status_; }

    // Puts front in place of old, the bytes at the file's start as read through handle(); the
    // bytes after them stay as they are. A front of the same length is written in place, the
    // bytes it changes kept in a journal beside the file until the new ones are on the disk; any
    // other goes into a copy beside the file that replaces it whole once it is complete, with the
    // file's permissions and attributes. A kill or a power loss leaves the old file or the new
    // one. Only a regular file beneath its drive is written, never one behind a link. False when
    // the file could not be written; it is then as it was.
    bool replace(QByteArrayView old, const QByteArray& front);

private:
    FileFront(std::optional<platform::FileSlot> slot, std::optional<FrontJournal> journal,
              platform::UniqueFd file, bool writable, const struct stat& status)
        : slot_(std::move(slot)),
          journal_(std::move(journal)),
          file_(std::move(file)),
          writable_(writable),
          status_(status) {}

    bool writeInPlace(QByteArrayView old, const QByteArray& front);
    bool openForWrite();
    bool writeCopy(qint64 oldLength, const QByteArray& front);

    std::optional<platform::FileSlot> slot_;  // none for a path that names no place for a file
    std::optional<FrontJournal> journal_;     // none when one was left that could not be undone
    platform::UniqueFd file_;
    bool writable_;  // file_ was opened for writing through the slot
    struct stat status_;
};
