/*
 * Builds the tree from the files in the machine's devices folder and rebuilds it whenever the
 * watcher reports a change to the folder or any watched file. rescan reads every file, keeps the
 * nodes that parse and passes them to setNodes; files_ remembers which file each instance id came
 * from so that requests can rewrite it. Eject, stop and start only edit the Stopped line, and that
 * file change drives the next rescan and with it the notices.
 */
#include "platform/devices/filedevicetree.h"

#include <QDir>
#include <QFile>

#include "platform/devices/devicefile.h"

namespace platform {

FileDeviceTree::FileDeviceTree(const QString& machineFolder)
    : DeviceTree(machineFolder),
      machineFolder_(machineFolder),
      folder_(QDir(machineFolder).filePath(QStringLiteral("devices"))) {
    watcher_.addPath(folder_);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &FileDeviceTree::rescan);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &FileDeviceTree::rescan);
    rescan();
}

bool FileDeviceTree::canNotify() const {
    // Notices are possible only while the folder itself is watched.
    return watcher_.directories().contains(folder_);
}

void FileDeviceTree::rescan() {
    const QDir dir(folder_);
    // Sorted by name, so when two files share an instance id the first name wins and the rest are
    // skipped.
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    // Watched before they are read, so a write that ends after the read is seen.
    QStringList unwatched;
    for (const QString& name : names) {
        if (!watcher_.files().contains(dir.filePath(name))) {
            unwatched << dir.filePath(name);
        }
    }
    if (!unwatched.isEmpty()) {
        watcher_.addPaths(unwatched);
    }
    QList<DeviceNode> nodes;
    files_.clear();
    for (const QString& name : names) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            // Unreadable or half-written files are skipped; the write that completes one fires
            // another change.
            continue;
        }
        std::optional<DeviceNode> node = devicefile::parse(file.readAll(), machineFolder_);
        if (node && !files_.contains(node->instanceId.toLower())) {
            files_.insert(node->instanceId.toLower(), file.fileName());
            nodes << std::move(*node);
        }
    }
    setNodes(std::move(nodes));
}

bool FileDeviceTree::request(quint32 devNode, const char* name, bool stopped) {
    const DeviceNode* found = node(devNode);
    // A Refuse list naming the request, in any case, vetoes it.
    if (!found || found->refuse.contains(QLatin1StringView(name), Qt::CaseInsensitive)) {
        return false;
    }
    return devicefile::setStopped(files_.value(found->instanceId.toLower()), stopped);
}

bool FileDeviceTree::requestEject(quint32 devNode) {
    return request(devNode, "eject", true);
}

bool FileDeviceTree::changeState(quint32 devNode, StateChange change) {
    return change == StateChange::Stop ? request(devNode, "stop", true)
                                       : request(devNode, "start", false);
}

}  // namespace platform
