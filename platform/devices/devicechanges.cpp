#include "platform/devices/devicechanges.h"

#include <QMap>

#include "platform/devices/devicetree.h"

namespace platform {

namespace {

// The present interfaces of the class, by their path in lower case.
QMap<QString, QString> presentPaths(const QList<ListedNode>& nodes, const QUuid& interfaceClass) {
    QMap<QString, QString> paths;
    for (const ListedNode& listed : nodes) {
        if (listed.present && listed.node.interfaces.contains(interfaceClass)) {
            const QString path = DeviceTree::interfacePath(listed.node.instanceId, interfaceClass);
            paths.insert(path.toLower(), path);
        }
    }
    return paths;
}

// The nodes by instance id, with what arrivals and removals already tell left out: whether a
// node of the class is stopped.
QMap<QString, DeviceNode> shapes(const QList<ListedNode>& nodes, const QUuid& interfaceClass) {
    QMap<QString, DeviceNode> shaped;
    for (const ListedNode& listed : nodes) {
        DeviceNode node = listed.node;
        if (node.interfaces.contains(interfaceClass)) {
            node.stopped = false;
        }
        shaped.insert(node.instanceId.toLower(), node);
    }
    return shaped;
}

// Leaves out the nodes of the class that the other side does not have: they came or went.
void dropAnnounced(QMap<QString, DeviceNode>* side, const QMap<QString, DeviceNode>& other,
                   const QUuid& interfaceClass) {
    side->removeIf([&](const auto& item) {
        return item.value().interfaces.contains(interfaceClass) && !other.contains(item.key());
    });
}

DeviceChange change(DeviceChange::Kind kind, const QUuid& interfaceClass, const QString& path) {
    return DeviceChange{kind, interfaceClass, path};
}

}  // namespace

QList<DeviceChange> changesBetween(const QList<ListedNode>& before, const QList<ListedNode>& after,
                                   const QUuid& interfaceClass) {
    const QMap<QString, QString> was = presentPaths(before, interfaceClass);
    const QMap<QString, QString> is = presentPaths(after, interfaceClass);
    QList<DeviceChange> changes;
    for (auto it = was.cbegin(); it != was.cend(); ++it) {
        if (!is.contains(it.key())) {
            changes << change(DeviceChange::Kind::RemoveComplete, interfaceClass, it.value());
        }
    }
    for (auto it = is.cbegin(); it != is.cend(); ++it) {
        if (!was.contains(it.key())) {
            changes << change(DeviceChange::Kind::Arrival, interfaceClass, it.value());
        }
    }
    QMap<QString, DeviceNode> old = shapes(before, interfaceClass);
    QMap<QString, DeviceNode> now = shapes(after, interfaceClass);
    const QMap<QString, DeviceNode> oldWhole = old;
    dropAnnounced(&old, now, interfaceClass);
    dropAnnounced(&now, oldWhole, interfaceClass);
    if (old != now) {
        changes << change(DeviceChange::Kind::TreeChanged, {}, {});
    }
    return changes;
}

}  // namespace platform
