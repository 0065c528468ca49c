#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>

#include "platform/files/folderentries.h"

namespace platform::files {

class WildcardMatch;

// One host folder's entries, read from the disk once per command, and what tells them apart:
// whether an entry is a file or a folder, and whether it is hidden or system.
class FolderListing {
public:
    enum class Kind { File, Folder };
    // Each entry as a plain look-up sees it, or only what the listing and the name tell.
    enum class Look { EachEntry, NamesOnly };

    // Nothing when the folder cannot be read.
    static std::optional<FolderListing> read(const QByteArray& hostFolder, Look look);
    // The same for the folder open at fd, which is the one at hostFolder. A listing read before
    // (nearby: its parent folder) tells the volume's kind when the folder lies on its device.
    static std::optional<FolderListing> read(int fd, const QByteArray& hostFolder, Look look,
                                             const FolderListing* nearby);

    const FolderEntries& entries() const { return entries_; }
    // Whether an entry of the listed type may be of the wanted kind, before its name is read:
    // most entries say what they are; links and file systems that keep no type do not.
    static bool mayBe(unsigned char type, Kind wanted);
    // Whether the entry is of the wanted kind and neither hidden nor system; links and entries
    // of unknown type are asked what they are. Looking at names only, nothing is asked of an
    // entry: a link counts, and only a name hides it.
    bool shows(QByteArrayView name, unsigned char type, Kind wanted) const;
    // The Windows names of the entries shown as the wanted kind that match, sorted by name as
    // the list controls sort them; each also goes to found with its listed type.
    template <typename Found>
    QStringList names(Kind wanted, const WildcardMatch& match, Found found) const {
        QStringList names;
        for (auto at = entries_.begin(); at != entries_.end(); ++at) {
            // Most entries are told apart by their type, before their name is looked at.
            if (!mayBe(at.type(), wanted)) {
                continue;
            }
            const FolderEntries::Entry entry = *at;
            if (std::optional<QString> name = shownName(entry, wanted, match)) {
                found(*name, entry.type);
                names.append(std::move(*name));
            }
        }
        sortByName(names);
        return names;
    }
    QStringList names(Kind wanted, const WildcardMatch& match) const {
        return names(wanted, match, [](const QString&, unsigned char) {});
    }

private:
    // The entry's Windows name when it is shown as the wanted kind and matches.
    std::optional<QString> shownName(const FolderEntries::Entry& entry, Kind wanted,
                                     const WildcardMatch& match) const;
    static void sortByName(QStringList& names);
    // The entries that the running command knows, else those read now, which it then keeps.
    static std::optional<FolderListing> known(
        const QByteArray& hostFolder, Look look, int fd, const FolderListing* nearby,
        const std::function<std::optional<FolderEntries>()>& readNow);
    FolderListing(const QByteArray& folder, FolderEntries entries, Look look, int fd,
                  const FolderListing* nearby);

    QByteArray folder_;
    FolderEntries entries_;
    Look look_;
    bool fat_ = false;
    bool marked_ = false;
};

}  // namespace platform::files
