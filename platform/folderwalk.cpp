#include "platform/folderwalk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QPair>
#include <QSet>

#include "platform/wildcardmatch.h"
#include "platform/winfiles.h"

namespace platform::files {

namespace {

using FolderId = QPair<quint64, quint64>;  // device and inode

struct Walk {
    const FolderVisit& visit;
    const WildcardMatch anyName;
    QSet<FolderId> visited;
};

// Visits the folder open at fd, which has not been visited, and walks on below it; false when
// it cannot be read.
bool walkOpen(int fd, const QByteArray& hostFolder, const QString& winFolder,
              const FolderListing* parent, Walk& walk) {
    const std::optional<FolderListing> listing =
        FolderListing::read(fd, hostFolder, FolderListing::Look::EachEntry, parent);
    close(fd);
    walk.visit(winFolder, listing);
    if (!listing) {
        return false;
    }
    const QString prefix = winFolder.endsWith(u'\\') ? winFolder : winFolder + u'\\';
    for (const QString& name : listing->names(FolderListing::Kind::Folder, walk.anyName)) {
        // "?" stands for characters that a Windows name cannot hold: the folder cannot be
        // entered by that name.
        if (name.contains(u'?')) {
            continue;
        }
        const QByteArray hostSub = hostFolder + '/' + QFile::encodeName(name);
        const QString winSub = prefix + name;
        // A link could lead out of the tree or round in a circle.
        const int sub =
            open(hostSub.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        struct stat status {};
        const bool known =
            sub >= 0 ? fstat(sub, &status) == 0 : lstat(hostSub.constData(), &status) == 0;
        const FolderId id(status.st_dev, status.st_ino);
        if (!known || !S_ISDIR(status.st_mode) || walk.visited.contains(id)) {
            if (sub >= 0) {
                close(sub);
            }
            continue;
        }
        walk.visited.insert(id);
        if (sub >= 0) {
            walkOpen(sub, hostSub, winSub, &*listing, walk);
        } else {
            // A folder that is there but cannot be read still counts.
            walk.visit(winSub, std::nullopt);
        }
    }
    return true;
}

}  // namespace

bool walkFolders(const QString& winFolder, const FolderVisit& visit) {
    Walk walk{visit, WildcardMatch(QStringLiteral("*")), {}};
    const std::optional<QString> host = hostPath(winFolder);
    const QByteArray hostFolder = QFile::encodeName(host.value_or(QString()));
    const int fd =
        host ? open(hostFolder.constData(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC) : -1;
    struct stat status {};
    if (fd < 0 || fstat(fd, &status) != 0) {
        if (fd >= 0) {
            close(fd);
        }
        visit(winFolder, std::nullopt);
        return false;
    }
    walk.visited.insert(FolderId(status.st_dev, status.st_ino));
    return walkOpen(fd, hostFolder, winFolder, nullptr, walk);
}

}  // namespace platform::files
