#pragma once

#include <sys/types.h>

#include <QByteArray>
#include <optional>

#include "platform/commandfacts.h"

namespace platform::files {

// One host folder's entries, read from the disk once per command, and what tells them apart:
// whether an entry is a file or a folder, and whether it is hidden or system.
class FolderListing {
public:
    enum class Kind { File, Folder };
    // Each entry as a plain look-up sees it, or only what the listing and the name tell.
    enum class Look { EachEntry, NamesOnly };

    // Nothing when the folder cannot be read.
    static std::optional<FolderListing> read(const QByteArray& hostFolder, Look look);

    const FolderEntries& entries() const { return entries_; }
    // Whether an entry of the listed type may be of the wanted kind, before its name is read:
    // most entries say what they are; links and file systems that keep no type do not.
    static bool mayBe(unsigned char type, Kind wanted);
    // Whether the entry is of the wanted kind and neither hidden nor system; links and entries
    // of unknown type are asked what they are. Looking at names only, nothing is asked of an
    // entry: a link counts, and only a name hides it.
    bool shows(const QByteArray& name, unsigned char type, Kind wanted) const;

private:
    FolderListing(const QByteArray& folder, FolderEntries entries, Look look);

    QByteArray folder_;
    FolderEntries entries_;
    Look look_;
    bool fat_ = false;
    bool marked_ = false;
};

}  // namespace platform::files
