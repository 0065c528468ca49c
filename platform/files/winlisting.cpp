#include "platform/files/winlisting.h"

#include <dirent.h>

#include <QFile>
#include <QSet>

#include "platform/files/commandfacts.h"
#include "platform/files/folderlisting.h"
#include "platform/files/winfiles.h"
#include "platform/machine/drivemap.h"
#include "platform/paths/wildcardmatch.h"

namespace platform::files {

namespace {

using Kind = FolderListing::Kind;
using Look = FolderListing::Look;

std::optional<FolderListing> listingOf(const QString& winFolder, Look look) {
    const std::optional<QString> folder = hostPath(winFolder);
    return folder ? FolderListing::read(QFile::encodeName(*folder), look) : std::nullopt;
}

// The sorted Windows names of the entries of a folder that it shows as the wanted kind.
// The running command keeps that a plain look-up finds each plain file shown; a link may lead
// where a look-up does not go, and "?" stands for characters that no look-up by name reaches.
QStringList shownNames(const QString& winFolder, Kind wanted, const WildcardMatch& match) {
    const std::optional<FolderListing> listing = listingOf(winFolder, Look::EachEntry);
    if (!listing) {
        return {};
    }
    if (wanted != Kind::File || !CommandFacts::held()) {
        return listing->names(wanted, match);
    }
    QSet<QString> notPlain;
    const QStringList names =
        listing->names(wanted, match, [&notPlain](const QString& name, unsigned char type) {
            if (type != DT_REG || name.contains(u'?')) {
                notPlain.insert(name);
            }
        });
    // Learned in the order of the names given, which is the order their files are asked about.
    QStringList plainFiles = names;
    if (!notPlain.isEmpty()) {
        plainFiles.removeIf([&notPlain](const QString& name) { return notPlain.contains(name); });
    }
    CommandFacts::learnListed(winFolder, plainFiles);
    return names;
}

}  // namespace

QStringList listFiles(const QString& winFolder, const QString& pattern) {
    return shownNames(winFolder, Kind::File, WildcardMatch(pattern));
}

qsizetype countFileNames(const QString& winFolder, const QString& pattern) {
    const std::optional<FolderListing> listing = listingOf(winFolder, Look::NamesOnly);
    if (!listing) {
        return 0;
    }
    const WildcardMatch match(pattern);
    qsizetype count = 0;
    const FolderEntries& entries = listing->entries();
    for (auto at = entries.begin(); at != entries.end(); ++at) {
        if (!FolderListing::mayBe(at.type(), Kind::File)) {
            continue;
        }
        const auto [raw, type] = *at;
        if (!listing->shows(raw, type, Kind::File)) {
            continue;
        }
        // Most names need no conversion; one that shows "?" cannot be reached by its name.
        if (isPlainWindowsName(raw)) {
            count += match.matchesPlain(raw) ? 1 : 0;
        } else {
            const QString name = windowsName(raw.toByteArray());
            count += !name.contains(u'?') && match.matches(name) ? 1 : 0;
        }
    }
    return count;
}

QStringList listFolders(const QString& winFolder) {
    return shownNames(winFolder, Kind::Folder, WildcardMatch(QStringLiteral("*")));
}

}  // namespace platform::files
