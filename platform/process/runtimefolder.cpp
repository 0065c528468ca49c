/*
 * Makes a per-user folder under the runtime location with mode 0700 and accepts it only when lstat
 * shows a real directory, not a link, owned by this user with no group or other permission bits;
 * each name maps to one file in it by percent-encoding.
 */
#include "platform/process/runtimefolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QStandardPaths>
#include <QUrl>

namespace platform {

std::optional<QString> privateRuntimeFolder() {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (base.isEmpty()) {
        return std::nullopt;
    }
    const QString folder = base + QStringLiteral("/tunewright");
    const QByteArray path = QFile::encodeName(folder);
    if (mkdir(path.constData(), 0700) != 0 && errno != EEXIST) {
        return std::nullopt;
    }
    struct stat status {};
    if (lstat(path.constData(), &status) != 0 || !S_ISDIR(status.st_mode) ||
        status.st_uid != getuid() || (status.st_mode & 077) != 0) {
        return std::nullopt;
    }
    return folder;
}

std::optional<QString> runtimeFileFor(const QString& name, const QString& suffix) {
    const std::optional<QString> folder = privateRuntimeFolder();
    if (!folder) {
        return std::nullopt;
    }
    // Space stays as written and '.' is encoded, so "a/b c.x" becomes "a%2Fb c%2Ex" and no name
    // can become "." or "..".
    const QByteArray encoded = QUrl::toPercentEncoding(name, " ", ".");
    return *folder + u'/' + QString::fromLatin1(encoded) + suffix;
}

}  // namespace platform
