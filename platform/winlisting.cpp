#include "platform/winlisting.h"

#include <dirent.h>
#include <sys/stat.h>

#include <QFile>
#include <QRegularExpression>
#include <algorithm>

#include "platform/drivemap.h"
#include "platform/winfiles.h"

namespace platform::files {

namespace {

enum class Kind { File, Folder, Other };

// What an entry is: the listing says so for most; links and file systems that keep no type
// are asked.
Kind kindOf(const QByteArray& path, unsigned char type) {
    if (type == DT_REG) {
        return Kind::File;
    }
    if (type == DT_DIR) {
        return Kind::Folder;
    }
    struct stat status {};
    if (stat(path.constData(), &status) != 0) {
        return Kind::Other;
    }
    return S_ISREG(status.st_mode)   ? Kind::File
           : S_ISDIR(status.st_mode) ? Kind::Folder
                                     : Kind::Other;
}

// The entries of a host folder that are of the wanted kind and neither hidden nor system, by
// their Windows names, sorted as the list controls sort them.
QStringList visibleEntries(const QString& winFolder, Kind wanted,
                           const QRegularExpression& pattern) {
    QStringList names;
    const std::optional<QString> folder = hostPath(winFolder);
    DIR* dir = folder ? opendir(QFile::encodeName(*folder).constData()) : nullptr;
    if (dir == nullptr) {
        return names;
    }
    while (const dirent* entry = readdir(dir)) {
        const QByteArray raw(entry->d_name);
        if (raw == "." || raw == "..") {
            continue;
        }
        const QString name = windowsName(raw);
        const QByteArray path = QFile::encodeName(*folder) + '/' + raw;
        if (!pattern.match(name).hasMatch() || kindOf(path, entry->d_type) != wanted ||
            (attributes(path) & (Hidden | System)) != 0) {
            continue;
        }
        names.append(name);
    }
    closedir(dir);
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int order = a.compare(b, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a < b;
    });
    return names;
}

}  // namespace

QStringList listFiles(const QString& winFolder, const QString& pattern) {
    // On Windows "*.*" matches names without a dot as well.
    const QString wildcard = pattern == u"*.*" ? QStringLiteral("*") : pattern;
    const QRegularExpression match(QRegularExpression::wildcardToRegularExpression(wildcard),
                                   QRegularExpression::CaseInsensitiveOption);
    return visibleEntries(winFolder, Kind::File, match);
}

QStringList listFolders(const QString& winFolder) {
    return visibleEntries(winFolder, Kind::Folder, QRegularExpression(QStringLiteral(".*")));
}

}  // namespace platform::files
