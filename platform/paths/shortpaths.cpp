/*
 * Builds a short path by mapping the drive-letter path to a host path and walking its components
 * down from the drive's host folder, swapping each for the short name its folder lists; each
 * folder's listing is cached in folders_ by its host path for the object's life.
 */
#include "platform/paths/shortpaths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QStringList>

#include "platform/machine/machine.h"
#include "platform/paths/vfatshortnames.h"

namespace platform {

std::optional<QString> ShortPaths::of(const QString& winPath) {
    const DriveMap& drives = Machine::current().drives();
    const std::optional<QString> host = drives.toHost(winPath);
    struct stat status {};
    // stat only tests existence: a path the drive map cannot place, or one not on disk, gives
    // nothing.
    if (!host || stat(QFile::encodeName(*host).constData(), &status) != 0) {
        return std::nullopt;
    }
    // The host path is cut after the root's length, so only the components below the drive are
    // walked.
    const QString root = drives.hostFolder(winPath.at(0));
    QString folder = root;
    QStringList components;
    for (const QString& name : host->sliced(root.size()).split(u'/', Qt::SkipEmptyParts)) {
        // Looked up by case-folded long name; a name its folder does not list, as on a non-FAT
        // folder, keeps itself.
        components.append(shortNames(folder).value(name.toCaseFolded(), name));
        folder += u'/' + name;
    }
    return winPath.at(0).toUpper() + QLatin1String(":\\") + components.join(u'\\');
}

const QHash<QString, QString>& ShortPaths::shortNames(const QString& hostFolder) {
    const auto known = folders_.constFind(hostFolder);
    if (known != folders_.constEnd()) {
        return *known;
    }
    QHash<QString, QString> names;
    const int fd = open(QFile::encodeName(hostFolder).constData(),
                        O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        const QHash<QByteArray, QByteArray> raw = ReadVfatShortNames(fd);
        close(fd);
        for (auto it = raw.cbegin(); it != raw.cend(); ++it) {
            names.insert(QFile::decodeName(it.key()).toCaseFolded(), QFile::decodeName(it.value()));
        }
    }
    // A folder that fails to open is cached empty too, so it is not retried.
    return *folders_.insert(hostFolder, names);
}

}  // namespace platform
