#pragma once

#include <QList>
#include <QUuid>

#include "platform/storage/devicenode.h"

namespace platform {

// A node as the tree holds it: its handle, and whether it is present (no node above it,
// itself included, is stopped).
struct ListedNode {
    DeviceNode node;
    quint32 handle = 0;
    bool present = false;
};

// What a receiver of the class learns when the tree goes from before to after: the removals
// and arrivals of the class's interfaces, then "tree changed" when anything else differs (a
// node without such an interface came or went, or any node changed otherwise).
QList<DeviceChange> changesBetween(const QList<ListedNode>& before, const QList<ListedNode>& after,
                                   const QUuid& interfaceClass);

}  // namespace platform
