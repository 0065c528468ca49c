/*
 * Reads a host folder's entries and decides which of them a listing shows as files or as folders.
 * read takes the entries from the per-command CommandFacts slot when that slot is filled.
 * Otherwise it reads them from disk and stores them in the slot, when there is one. The
 * constructor works out once whether the folder lies on a FAT volume and whether it keeps stored
 * attributes. shows uses those two flags to pick the cheapest test for each entry, from a check of
 * the name alone to a stat followed by an attribute read.
 */
#include "platform/folderlisting.h"

#include <dirent.h>
#include <sys/stat.h>

#include "platform/fileattributes.h"
#include "platform/winfiles.h"

namespace platform::files {

namespace {

std::optional<FolderEntries> readEntries(const QByteArray& hostFolder) {
    DIR* dir = opendir(hostFolder.constData());
    if (dir == nullptr) {
        return std::nullopt;
    }
    FolderEntries read;
    struct stat status {};
    // The folder's device, or 0 when fstat fails. shows compares each entry's device with it to
    // notice an entry on another volume.
    read.device = fstat(dirfd(dir), &status) == 0 ? status.st_dev : 0;
    while (const dirent* entry = readdir(dir)) {
        const QByteArrayView name(entry->d_name);
        // "." and ".." are dropped, so entries holds only real names.
        if (name != "." && name != "..") {
            read.entries.append({name.toByteArray(), entry->d_type});
        }
    }
    closedir(dir);
    return read;
}

bool isKind(const struct stat& status, FolderListing::Kind kind) {
    return kind == FolderListing::Kind::File ? S_ISREG(status.st_mode) : S_ISDIR(status.st_mode);
}

bool typed(unsigned char type) {
    // A link or an unknown type does not tell whether the target is a file or a folder.
    return type != DT_UNKNOWN && type != DT_LNK;
}

}  // namespace

std::optional<FolderListing> FolderListing::read(const QByteArray& hostFolder, Look look) {
    std::optional<FolderEntries>* known = CommandFacts::folder(hostFolder);
    // A null known means there is no per-command slot, and an empty slot means the folder has not
    // been read yet. In both cases the disk is read; otherwise the cached entries are copied.
    std::optional<FolderEntries> entries = known && *known ? **known : readEntries(hostFolder);
    if (!entries) {
        return std::nullopt;
    }
    // Fills the slot, so later reads in the same command skip the disk.
    if (known) {
        *known = entries;
    }
    return FolderListing(hostFolder, std::move(*entries), look);
}

FolderListing::FolderListing(const QByteArray& folder, FolderEntries entries, Look look)
    : folder_(folder), entries_(std::move(entries)), look_(look) {
    // fat_ is set first because marked_ depends on it. marked_ is true only when each entry is
    // looked at and the folder keeps stored attributes. Then shows sends even typed entries
    // through keptAttributes.
    fat_ = onFatVolume(folder, entries_.device);
    // On a FAT volume every entry has attributes of its own.
    marked_ = !fat_ && look == Look::EachEntry && keepsStoredAttributes(folder);
}

bool FolderListing::mayBe(unsigned char type, Kind wanted) {
    // A typed entry must match exactly: DT_REG wanted as a Folder gives false. DT_LNK and
    // DT_UNKNOWN always give true.
    return !typed(type) || type == (wanted == Kind::File ? DT_REG : DT_DIR);
}

bool FolderListing::shows(const QByteArray& name, unsigned char type, Kind wanted) const {
    // Names only: nothing is stat'ed. On FAT every name shows; elsewhere only hiddenByName can
    // hide an entry.
    if (look_ == Look::NamesOnly) {
        return fat_ || !hiddenByName(name.constData());
    }
    // Cheapest case: the type is known and no attributes are kept, so only the name can hide the
    // entry.
    if (typed(type) && !fat_ && !marked_) {
        return !hiddenByName(name.constData());
    }
    const QByteArray path = folder_ + '/' + name;
    bool fat = fat_;
    bool marked = marked_;
    // stat follows a link to its target. A broken link, or a target of the other kind, is not
    // shown.
    if (!typed(type)) {
        struct stat status {};
        if (stat(path.constData(), &status) != 0 || !isKind(status, wanted)) {
            return false;
        }
        // An entry on another device, such as a mount point or a link into another volume, gets
        // that volume's FAT test. marked can only stay true or turn false here.
        if (status.st_dev != entries_.device) {
            fat = onFatVolume(path, status.st_dev);
            marked = marked && !fat;
        }
    }
    // The entry shows only when neither the Hidden nor the System bit is in its kept attributes.
    return (keptAttributes(path, fat, marked) & (Hidden | System)) == 0;
}

}  // namespace platform::files
