#include "platform/files/folderwalk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QPair>
#include <QSet>

#include "platform/files/commandfacts.h"
#include "platform/files/winfiles.h"
#include "platform/paths/wildcardmatch.h"

namespace platform::files {

namespace {

using FolderId = QPair<quint64, quint64>;  // device and inode

struct Walk {
    const FolderVisit& visit;
    const WildcardMatch anyName;
    QSet<FolderId> visited;
};

// Whether the folder is one not seen before; from now on it has been.
bool firstVisit(Walk& walk, dev_t device, ino_t inode) {
    const FolderId id(device, inode);
    if (walk.visited.contains(id)) {
        return false;
    }
    walk.visited.insert(id);
    return true;
}

// Visits the folder open at fd unless it was visited already, and walks on below it; false
// when it cannot be read.
bool walkOpen(int fd, const QByteArray& hostFolder, const QString& winFolder,
              const FolderListing* parent, Walk& walk) {
    const std::optional<FolderListing> listing =
        FolderListing::read(fd, hostFolder, FolderListing::Look::EachEntry, parent);
    close(fd);
    if (listing && !firstVisit(walk, listing->entries().device(), listing->entries().inode())) {
        return true;
    }
    walk.visit(winFolder, listing);
    if (!listing) {
        return false;
    }
    // A later listing of the folder in the same command goes to it without a walk of the drive.
    if (CommandFacts::held() && !CommandFacts::host(winFolder)) {
        CommandFacts::learnHost(winFolder, hostFolder);
    }
    const QString prefix = winFolder.endsWith(u'\\') ? winFolder : winFolder + u'\\';
    for (const QString& name : listing->names(FolderListing::Kind::Folder, walk.anyName)) {
        // "?" stands for characters that a Windows name cannot hold: the folder cannot be
        // entered by that name.
        if (name.contains(u'?')) {
            continue;
        }
        const QByteArray hostSub = hostFolder + '/' + QFile::encodeName(name);
        // A link could lead out of the tree or round in a circle.
        const int sub =
            open(hostSub.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (sub >= 0) {
            walkOpen(sub, hostSub, prefix + name, &*listing, walk);
            continue;
        }
        // A folder that is there but cannot be read still counts.
        struct stat status {};
        if (lstat(hostSub.constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
            firstVisit(walk, status.st_dev, status.st_ino)) {
            walk.visit(prefix + name, std::nullopt);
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
    if (fd < 0) {
        visit(winFolder, std::nullopt);
        return false;
    }
    return walkOpen(fd, hostFolder, winFolder, nullptr, walk);
}

}  // namespace platform::files
