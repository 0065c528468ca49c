#include "platform/winlisting.h"

#include <dirent.h>

#include <QFile>
#include <algorithm>

#include "platform/commandfacts.h"
#include "platform/drivemap.h"
#include "platform/folderlisting.h"
#include "platform/wildcardmatch.h"
#include "platform/winfiles.h"

namespace platform::files {

namespace {

using Kind = FolderListing::Kind;
using Look = FolderListing::Look;

std::optional<FolderListing> listingOf(const QString& winFolder, Look look) {
    const std::optional<QString> folder = hostPath(winFolder);
    return folder ? FolderListing::read(QFile::encodeName(*folder), look) : std::nullopt;
}

// The entries of a folder that it shows as the wanted kind, by their Windows names, unsorted.
// The running command keeps that a plain look-up finds each plain file shown; a link may lead
// where a look-up does not go, and "?" stands for characters that no look-up by name reaches.
QStringList shownEntries(const QString& winFolder, Kind wanted, const WildcardMatch& match) {
    QStringList names;
    const std::optional<FolderListing> listing = listingOf(winFolder, Look::EachEntry);
    if (!listing) {
        return names;
    }
    const bool learn = wanted == Kind::File && CommandFacts::held();
    for (const auto& [raw, type] : listing->entries().entries) {
        if (!FolderListing::mayBe(type, wanted)) {
            continue;
        }
        QString name = windowsName(raw);
        if (!match.matches(name) || !listing->shows(raw, type, wanted)) {
            continue;
        }
        if (learn && type == DT_REG && !name.contains(u'?')) {
            CommandFacts::file(winFolder + u'\\' + name)->visible = true;
        }
        names.append(std::move(name));
    }
    return names;
}

void sortAsListed(QStringList& names) {
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int order = a.compare(b, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a < b;
    });
}

}  // namespace

QStringList listFiles(const QString& winFolder, const QString& pattern) {
    QStringList names = shownEntries(winFolder, Kind::File, WildcardMatch(pattern));
    sortAsListed(names);
    return names;
}

qsizetype countFileNames(const QString& winFolder, const QString& pattern) {
    const std::optional<FolderListing> listing = listingOf(winFolder, Look::NamesOnly);
    if (!listing) {
        return 0;
    }
    const WildcardMatch match(pattern);
    qsizetype count = 0;
    for (const auto& [raw, type] : listing->entries().entries) {
        if (!FolderListing::mayBe(type, Kind::File) || !listing->shows(raw, type, Kind::File)) {
            continue;
        }
        // Most names need no conversion; one that shows "?" cannot be reached by its name.
        if (isPlainWindowsName(raw)) {
            count += match.matchesPlain(raw) ? 1 : 0;
        } else {
            const QString name = windowsName(raw);
            count += !name.contains(u'?') && match.matches(name) ? 1 : 0;
        }
    }
    return count;
}

QStringList listFolders(const QString& winFolder) {
    QStringList names = shownEntries(winFolder, Kind::Folder, WildcardMatch(QStringLiteral("*")));
    sortAsListed(names);
    return names;
}

}  // namespace platform::files
