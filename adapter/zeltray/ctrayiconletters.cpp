/*
 * Finds the drive letters that belong to a device node. GetVolumeDriveLetter takes the node's
 * volume interface and turns its mount point into a volume name. It then matches that name against
 * the roots A: to Z:. DriveLetterWalk tries the node itself, then its removal relations, then its
 * first child, down a bounded depth. GetDriveLetters and CountDrives both start the walk at depth
 * zero and differ only in joining or counting its list.
 */
#include "adapter/zeltray/ctrayicon.h"

#include "platform/storage/devicenode.h"

namespace {

// The instance id buffer: 200 characters with the terminator.
constexpr qsizetype kInstanceIdBuffer = 200;
// Deeper than any real tree: a tree whose parents run in a circle ends here.
constexpr int kDeepestWalk = 32;

// Gives empty when the tree has no instance id for the node or the id has 200 characters or more,
// so callers treat a missing id and an oversized id alike.
std::optional<QString> InstanceId(const platform::DeviceTree& tree, quint32 devNode) {
    const std::optional<QString> id = tree.instanceId(devNode);
    return id && id->size() < kInstanceIdBuffer ? id : std::nullopt;
}

// The mount point of a volume interface's path: cut after its first backslash past the first
// four characters, or with a backslash added.
QString MountPointOf(const QString& interfacePath) {
    // The search starts at index 4 so the first four characters' backslashes are passed over: for
    // \\?\ab\cd the slash is at 6 and the result is \\?\ab\.
    const qsizetype slash = interfacePath.indexOf(u'\\', 4);
    return slash < 0 ? interfacePath + u'\\' : interfacePath.first(slash + 1);
}

}  // namespace

quint32 CTrayIcon::GetProblemCode(quint32 devNode) const {
    const std::optional<platform::NodeStatus> status = tree_.status(devNode);
    if (!status) {
        return kNoStatus;
    }
    return (status->status & platform::NodeStatus::kHasProblem) ? status->problem : 0;
}

QString CTrayIcon::GetVolumeDriveLetter(quint32 devNode) const {
    const std::optional<QString> id = InstanceId(tree_, devNode);
    if (!id) {
        return {};
    }
    const QStringList volumes = tree_.instanceInterfaces(platform::kVolumeInterfaceClass, *id);
    if (volumes.isEmpty()) {
        return {};
    }
    const std::optional<QString> volume = tree_.volumeName(MountPointOf(volumes.first()));
    if (!volume) {
        return {};
    }
    // Only the first root in A-to-Z order whose volume name matches, ignoring case, is taken, and
    // it is returned cut to two characters, such as E:.
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const QString root = QChar::fromLatin1(letter) + QStringLiteral(":\\");
        const std::optional<QString> name = tree_.volumeName(root);
        if (name && name->compare(*volume, Qt::CaseInsensitive) == 0) {
            return root.first(2);
        }
    }
    return {};
}

QStringList CTrayIcon::DriveLetterWalk(quint32 devNode, int depth) const {
    const QString own = GetVolumeDriveLetter(devNode);
    if (!own.isEmpty()) {
        return {own};
    }
    // A node without a usable instance id also ends the walk with an empty list.
    if (!InstanceId(tree_, devNode) || depth >= kDeepestWalk) {
        return {};
    }
    const std::optional<QStringList> relations = tree_.removalRelations(devNode);
    // Removal relations are looked at one level only: each related node is located by its id and
    // asked for its own letter, with no further walk.
    if (relations && !relations->isEmpty()) {
        QStringList letters;
        for (const QString& related : *relations) {
            const QString letter = GetVolumeDriveLetter(tree_.locate(related));
            if (!letter.isEmpty()) {
                letters << letter;
            }
        }
        return letters;
    }
    // Without relations only the first child is followed, one level deeper per call.
    const quint32 child = tree_.firstChild(devNode);
    return child ? DriveLetterWalk(child, depth + 1) : QStringList();
}

QString CTrayIcon::GetDriveLetters(quint32 devNode) const {
    return DriveLetterWalk(devNode, 0).join(QStringLiteral(", "));
}

int CTrayIcon::CountDrives(quint32 devNode) const {
    return static_cast<int>(DriveLetterWalk(devNode, 0).size());
}
