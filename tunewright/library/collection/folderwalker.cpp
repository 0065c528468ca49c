#include "tunewright/library/collection/folderwalker.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <optional>

#include "platform/drivemap.h"
#include "platform/machine.h"
#include "platform/winfiles.h"
#include "platform/winlisting.h"

namespace {

using FolderId = QPair<quint64, quint64>;  // device and inode

// The folder's identity, so that none is walked twice. Below the start folder a walk enters
// real folders only: a symbolic link could lead it out of the tree or round in a circle.
std::optional<FolderId> folderId(const QString& winFolder, bool followLink) {
    const std::optional<QString> host = platform::files::hostPath(winFolder);
    const QByteArray path = QFile::encodeName(host.value_or(QString()));
    struct stat status {};
    if (!host || (followLink ? stat : lstat)(path.constData(), &status) != 0 ||
        !S_ISDIR(status.st_mode)) {
        return std::nullopt;
    }
    return FolderId(status.st_dev, status.st_ino);
}

QString subFolder(const QString& folder, const QString& name) {
    return folder.endsWith(u'\\') ? folder + name : folder + u'\\' + name;
}

// Adds the folder and everything below it that has not been visited yet.
void addSubDirs(const QString& folder, QStringList& folders, QSet<FolderId>& visited) {
    folders.append(folder);
    for (const QString& name : platform::files::listFolders(folder)) {
        // "?" stands for characters that a Windows name cannot hold: the folder cannot be
        // entered by that name.
        if (name.contains(u'?')) {
            continue;
        }
        const QString sub = subFolder(folder, name);
        const std::optional<FolderId> id = folderId(sub, false);
        if (id && !visited.contains(*id)) {
            visited.insert(*id);
            addSubDirs(sub, folders, visited);
        }
    }
}

}  // namespace

FolderWalker::FolderWalker()
    : start_(platform::Machine::current()
                 .drives()
                 .toWindows(QDir::currentPath())
                 .value_or(QString())) {
    if (!start_.isEmpty()) {
        folders_ = {start_};
    }
}

void FolderWalker::setStartFolder(const QString& winFolder) {
    start_ = winFolder;
    rebuild();
}

void FolderWalker::setSubFolders(bool on) {
    if (on != subFolders_) {
        subFolders_ = on;
        rebuild();
    }
}

QStringList FolderWalker::files(const QString& winFolder) const {
    return platform::files::listFiles(winFolder, pattern_);
}

qsizetype FolderWalker::countFiles(const QString& winFolder) const {
    return platform::files::countFileNames(winFolder, pattern_);
}

void FolderWalker::rebuild() {
    const platform::KeepDrivesOpen keep;
    folders_.clear();
    if (!subFolders_) {
        folders_.append(start_);
        return;
    }
    QSet<FolderId> visited;
    if (const std::optional<FolderId> id = folderId(start_, true)) {
        visited.insert(*id);
    }
    addSubDirs(start_, folders_, visited);
}
