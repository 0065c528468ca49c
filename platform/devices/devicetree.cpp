/*
 * Holds the backend's current node list, each node paired with a handle from the shared
 * DevNodeTable and a present flag, and answers every query from that list. A backend calls
 * setNodes with a fresh list; it swaps the list in and, for each registration whose receiver still
 * lives, runs changesBetween on the old and new lists and calls the handler once per change.
 * Lookups scan the list linearly, and instance ids are compared without regard to case. Volume
 * names are name-based UUIDs of canonical host folders.
 */
#include "platform/devices/devicetree.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "platform/devices/filedevicetree.h"
#include "platform/devices/udisksdevicetree.h"
#include "platform/machine/machine.h"

namespace platform {

namespace {

// Names volume folders the way the system names volumes: one name per folder.
const QUuid kVolumeNames{0x6f1e3c52, 0x0d4b, 0x4a8e, 0x9d, 0x61, 0x2b,
                         0x7c,       0x55,   0x0e,   0x1a, 0x93};

// The name is a version 5 UUID of the canonical path under kVolumeNames, so paths reaching one
// existing folder through links or ".." get one name; a missing path or one that is not a folder
// gives nothing.
std::optional<QString> volumeNameOfFolder(const QString& hostFolder) {
    const QString canonical = QFileInfo(hostFolder).canonicalFilePath();
    if (hostFolder.isEmpty() || canonical.isEmpty() || !QFileInfo(canonical).isDir()) {
        return std::nullopt;
    }
    return QStringLiteral("\\\\?\\Volume") +
           QUuid::createUuidV5(kVolumeNames, canonical).toString(QUuid::WithBraces) +
           QStringLiteral("\\");
}

}  // namespace

std::unique_ptr<DeviceTree> DeviceTree::open(const QString& machineFolder,
                                             const QUuid& usbDriveClass) {
    // The backend is chosen once, here; a devices folder made later does not switch an open tree.
    if (QFileInfo(QDir(machineFolder).filePath(QStringLiteral("devices"))).isDir()) {
        return std::make_unique<FileDeviceTree>(machineFolder);
    }
    return std::make_unique<UdisksDeviceTree>(machineFolder, usbDriveClass);
}

DeviceTree::DeviceTree(const QString& machineFolder) : table_(machineFolder) {}

// Backslashes in the instance id become "#", so "USB\A\B" with class {C} gives "\\?\USB#A#B#{C}".
QString DeviceTree::interfacePath(const QString& instanceId, const QUuid& interfaceClass) {
    return QStringLiteral("\\\\?\\") + QString(instanceId).replace(u'\\', u'#') + u'#' +
           interfaceClass.toString(QUuid::WithBraces);
}

QList<ListedNode> DeviceTree::listed(QList<DeviceNode> nodes) {
    QList<ListedNode> result;
    for (DeviceNode& node : nodes) {
        // A node gets no handle (0) when the table file cannot be used, and such a node is left
        // out of the tree entirely.
        const quint32 handle = table_.handleFor(node.instanceId);
        if (handle != 0) {
            result << ListedNode{std::move(node), handle, false};
        }
    }
    // A node is present while neither it nor a node above it is stopped.
    for (ListedNode& item : result) {
        item.present = true;
        const ListedNode* at = &item;
        // The cap of result.size() + 1 steps ends the walk even when parent links form a cycle; a
        // parent id that names no listed node ends it with the node present.
        for (int depth = 0; at && depth <= result.size(); ++depth) {
            if (at->node.stopped) {
                item.present = false;
                break;
            }
            const QString parent = at->node.parent;
            at = nullptr;
            for (const ListedNode& other : result) {
                if (!parent.isEmpty() &&
                    other.node.instanceId.compare(parent, Qt::CaseInsensitive) == 0) {
                    at = &other;
                    break;
                }
            }
        }
    }
    return result;
}

void DeviceTree::setNodes(QList<DeviceNode> nodes) {
    // nodes_ holds the new list before any handler runs, so a handler that queries the tree sees
    // the after state.
    const QList<ListedNode> before = std::exchange(nodes_, listed(std::move(nodes)));
    // Registrations of destroyed receivers are pruned only here, when nodes are set.
    registrations_.removeIf([](const Registration& r) { return r.receiver.isNull(); });
    // A handler may register another receiver: walk a copy.
    const QList<Registration> registrations = registrations_;
    for (const Registration& registration : registrations) {
        for (const DeviceChange& change :
             changesBetween(before, nodes_, registration.interfaceClass)) {
            // Checked again for each change because an earlier handler may destroy this receiver;
            // a receiver registered by a handler hears only later updates.
            if (registration.receiver) {
                registration.handler(change);
            }
        }
    }
}

bool DeviceTree::registerReceiver(const QUuid& interfaceClass, QObject* receiver,
                                  Receiver handler) {
    // Refused when the backend cannot watch, so a caller knows no notices would come.
    if (!receiver || !canNotify()) {
        return false;
    }
    registrations_ << Registration{interfaceClass, receiver, std::move(handler)};
    return true;
}

QList<DeviceInterface> DeviceTree::interfaces(const QUuid& interfaceClass, bool presentOnly) const {
    QList<DeviceInterface> result;
    for (const ListedNode& item : nodes_) {
        // With presentOnly false, nodes under a stopped node are listed as well.
        if (item.node.interfaces.contains(interfaceClass) && (item.present || !presentOnly)) {
            result << DeviceInterface{
                interfaceClass, interfacePath(item.node.instanceId, interfaceClass), item.handle};
        }
    }
    return result;
}

const ListedNode* DeviceTree::entry(quint32 devNode) const {
    for (const ListedNode& item : nodes_) {
        if (item.handle == devNode && devNode != 0) {
            return &item;
        }
    }
    return nullptr;
}

const ListedNode* DeviceTree::entry(const QString& instanceId) const {
    for (const ListedNode& item : nodes_) {
        if (item.node.instanceId.compare(instanceId, Qt::CaseInsensitive) == 0) {
            return &item;
        }
    }
    return nullptr;
}

const DeviceNode* DeviceTree::node(quint32 devNode) const {
    const ListedNode* item = entry(devNode);
    return item ? &item->node : nullptr;
}

quint32 DeviceTree::firstChild(quint32 devNode) const {
    const DeviceNode* parent = node(devNode);
    if (!parent) {
        return 0;
    }
    for (const ListedNode& item : nodes_) {
        // The first matching node in list order wins; for the file tree that order is the sorted
        // file names.
        if (item.node.parent.compare(parent->instanceId, Qt::CaseInsensitive) == 0) {
            return item.handle;
        }
    }
    return 0;
}

std::optional<NodeStatus> DeviceTree::status(quint32 devNode) const {
    const DeviceNode* found = node(devNode);
    // An unset problem gives no status, like an unknown handle; problem 0 gives flags 0.
    if (!found || !found->problem) {
        return std::nullopt;
    }
    const quint32 problem = *found->problem;
    return NodeStatus{problem != 0 ? NodeStatus::kHasProblem : 0u, problem};
}

std::optional<QString> DeviceTree::instanceId(quint32 devNode) const {
    const DeviceNode* found = node(devNode);
    return found ? std::optional<QString>(found->instanceId) : std::nullopt;
}

std::optional<QString> DeviceTree::keyInstanceId(quint32 devNode) {
    const std::optional<QString> present = instanceId(devNode);
    // A handle no longer listed falls back to the table, which keeps ids of departed devices.
    return present ? present : table_.instanceIdOf(devNode);
}

std::optional<QString> DeviceTree::friendlyName(quint32 devNode) const {
    const DeviceNode* found = node(devNode);
    return found ? found->friendlyName : std::nullopt;
}

std::optional<QString> DeviceTree::deviceDesc(quint32 devNode) const {
    const DeviceNode* found = node(devNode);
    return found ? found->deviceDesc : std::nullopt;
}

std::optional<QStringList> DeviceTree::removalRelations(quint32 devNode) const {
    const DeviceNode* found = node(devNode);
    return found ? std::optional<QStringList>(found->removalRelations) : std::nullopt;
}

quint32 DeviceTree::locate(const QString& instanceId) const {
    const ListedNode* found = entry(instanceId);
    return found ? found->handle : 0;
}

QStringList DeviceTree::instanceInterfaces(const QUuid& interfaceClass,
                                           const QString& instanceId) const {
    const ListedNode* found = entry(instanceId);
    if (!found || !found->present || !found->node.interfaces.contains(interfaceClass)) {
        return {};
    }
    return {interfacePath(found->node.instanceId, interfaceClass)};
}

std::optional<QString> DeviceTree::volumeName(const QString& mountPoint) const {
    // Matches only a single-letter drive root such as "E:\".
    static const QRegularExpression driveRoot(QStringLiteral("^([A-Za-z]):\\\\$"));
    const QRegularExpressionMatch root = driveRoot.match(mountPoint);
    if (root.hasMatch()) {
        // The letter is looked up in the current machine's drive map to find its host folder.
        return volumeNameOfFolder(Machine::current().drives().hostFolder(root.captured(1)[0]));
    }
    if (!mountPoint.endsWith(u'\\')) {
        return std::nullopt;
    }
    // Otherwise the mount point must be a present volume interface's path plus a backslash; the
    // backslash is cut, the path is compared without regard to case, and the matching node's mount
    // point folder gives the name.
    const QString path = mountPoint.chopped(1);
    for (const ListedNode& item : nodes_) {
        if (item.present && item.node.interfaces.contains(kVolumeInterfaceClass) &&
            interfacePath(item.node.instanceId, kVolumeInterfaceClass)
                    .compare(path, Qt::CaseInsensitive) == 0) {
            return volumeNameOfFolder(item.node.mountPoint);
        }
    }
    return std::nullopt;
}

}  // namespace platform
