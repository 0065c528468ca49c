/*
 * Builds a listing from the entries the running command holds, or reads them now, and works out
 * once per folder whether its volume is FAT and keeps stored attributes. Each entry is then judged
 * by cheap checks on its listed type and plain name first. A stat or attribute look-up happens
 * only when the type is missing or attributes may hide the entry.
 */
#include "platform/files/folderlisting.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "platform/files/commandfacts.h"
#include "platform/files/fileattributes.h"
#include "platform/files/winfiles.h"
#include "platform/machine/drivemap.h"
#include "platform/paths/wildcardmatch.h"

namespace platform::files {

namespace {

// The order of a.compare(b, Qt::CaseInsensitive). A folder's hundreds of names are sorted by
// it: as long as both are ASCII, their letters are folded here, without a look at Unicode's.
int compareIgnoringCase(const QString& a, const QString& b) {
    const qsizetype common = std::min(a.size(), b.size());
    // Names of one folder share long beginnings, which fold alike: they are passed four
    // characters at a time.
    qsizetype i = 0;
    constexpr qsizetype kStep = 4;
    // memcmp compares raw UTF-16 units, so four equal units are equal however they fold, and the
    // first differing block falls to the loop below.
    while (i + kStep <= common &&
           std::memcmp(a.constData() + i, b.constData() + i, kStep * sizeof(QChar)) == 0) {
        i += kStep;
    }
    for (; i < common; ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        if (x == y) {
            continue;
        }
        // A non-ASCII difference needs Unicode folding, so Qt's comparison decides for the whole
        // pair.
        if (x >= 0x80 || y >= 0x80) {
            return a.compare(b, Qt::CaseInsensitive);
        }
        const auto fold = [](char16_t c) { return c >= u'A' && c <= u'Z' ? c + (u'a' - u'A') : c; };
        if (fold(x) != fold(y)) {
            return fold(x) < fold(y) ? -1 : 1;
        }
    }
    // All common characters fold alike, so the shorter name comes first: "ab" sorts before "ABc".
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

std::optional<FolderEntries> readEntries(const QByteArray& hostFolder) {
    const int fd = open(hostFolder.constData(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    std::optional<FolderEntries> read = FolderEntries::read(fd);
    close(fd);
    return read;
}

bool isKind(const struct stat& status, FolderListing::Kind kind) {
    return kind == FolderListing::Kind::File ? S_ISREG(status.st_mode) : S_ISDIR(status.st_mode);
}

bool typed(unsigned char type) {
    return type != DT_UNKNOWN && type != DT_LNK;
}

}  // namespace

std::optional<FolderListing> FolderListing::read(const QByteArray& hostFolder, Look look) {
    return known(hostFolder, look, -1, nullptr, [&hostFolder] { return readEntries(hostFolder); });
}

std::optional<FolderListing> FolderListing::read(int fd, const QByteArray& hostFolder, Look look,
                                                 const FolderListing* nearby) {
    return known(hostFolder, look, fd, nearby, [fd] { return FolderEntries::read(fd); });
}

std::optional<FolderListing> FolderListing::known(
    const QByteArray& hostFolder, Look look, int fd, const FolderListing* nearby,
    const std::function<std::optional<FolderEntries>()>& readNow) {
    std::optional<FolderEntries>* known = CommandFacts::folder(hostFolder);
    // A held slot that is still empty is filled from readNow. With no slot at all, the entries are
    // read and not kept.
    std::optional<FolderEntries> entries = known && *known ? **known : readNow();
    if (!entries) {
        return std::nullopt;
    }
    if (known) {
        *known = entries;
    }
    return FolderListing(hostFolder, std::move(*entries), look, fd, nearby);
}

// The volume kind is taken from the parent listing when both lie on one device, which spares a
// look-up per subfolder.
FolderListing::FolderListing(const QByteArray& folder, FolderEntries entries, Look look, int fd,
                             const FolderListing* nearby)
    : folder_(folder), entries_(std::move(entries)), look_(look) {
    // One device holds one volume.
    fat_ = nearby && nearby->entries_.device() == entries_.device()
               ? nearby->fat_
               : onFatVolume(folder, entries_.device());
    // On a FAT volume every entry has attributes of its own.
    marked_ = !fat_ && look == Look::EachEntry &&
              (fd >= 0 ? keepsStoredAttributes(fd, folder) : keepsStoredAttributes(folder));
}

bool FolderListing::mayBe(unsigned char type, Kind wanted) {
    // An untyped entry or a link may be either kind. A typed entry must be exactly a regular file
    // or a folder.
    return !typed(type) || type == (wanted == Kind::File ? DT_REG : DT_DIR);
}

bool FolderListing::shows(QByteArrayView name, unsigned char type, Kind wanted) const {
    if (look_ == Look::NamesOnly) {
        return fat_ || !hiddenByName(name.data());
    }
    // With the type known and no stored attributes to read, the name alone decides, without a call
    // to the disk.
    if (typed(type) && !fat_ && !marked_) {
        return !hiddenByName(name.data());
    }
    QByteArray path = folder_;
    path += '/';
    path += name;
    bool fat = fat_;
    bool marked = marked_;
    // A link or untyped entry is followed with stat. One that is gone or of the other kind is not
    // shown, and one on another device gets its own volume kind.
    if (!typed(type)) {
        struct stat status {};
        if (stat(path.constData(), &status) != 0 || !isKind(status, wanted)) {
            return false;
        }
        if (status.st_dev != entries_.device()) {
            fat = onFatVolume(path, status.st_dev);
            marked = marked && !fat;
        }
    }
    return (keptAttributes(path, fat, marked) & (Hidden | System)) == 0;
}

std::optional<QString> FolderListing::shownName(const FolderEntries::Entry& entry, Kind wanted,
                                                const WildcardMatch& match) const {
    if (!mayBe(entry.type, wanted)) {
        return std::nullopt;
    }
    // Most names need no conversion, and most of a folder's files do not match.
    const bool plain = isPlainWindowsName(entry.name);
    // A plain name is matched as bytes before any QString is made, so most files that do not match
    // cost no conversion.
    if (plain && !match.matchesPlain(entry.name)) {
        return std::nullopt;
    }
    QString name = plain ? QString::fromLatin1(entry.name) : windowsName(entry.name.toByteArray());
    if ((!plain && !match.matches(name)) || !shows(entry.name, entry.type, wanted)) {
        return std::nullopt;
    }
    return name;
}

void FolderListing::sortByName(QStringList& names) {
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int order = compareIgnoringCase(a, b);
        // Names equal but for case fall back to UTF-16 order, so their order does not depend on
        // their place in the listing.
        return order != 0 ? order < 0 : a < b;
    });
}

}  // namespace platform::files
