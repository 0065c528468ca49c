#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <optional>

namespace platform {

// The system's class of volume interfaces.
inline const QUuid kVolumeInterfaceClass{0x53F5630D, 0xB6BF, 0x11D0, 0x94, 0xF2, 0x00,
                                         0xA0,       0xC9,   0x1E,   0xFB, 0x8B};

// One node of the device tree as a backend reads it.
struct DeviceNode {
    QString instanceId;
    QString parent;  // the parent's instance id; empty at the root
    std::optional<QString> friendlyName;
    std::optional<QString> deviceDesc;
    QList<QUuid> interfaces;         // the classes of the interfaces it exposes
    QString mountPoint;              // a volume's host folder
    QStringList removalRelations;    // instance ids that go with it
    std::optional<quint32> problem;  // nothing: its status cannot be read
    QStringList refuse;              // requests it vetoes: "eject", "stop", "start"
    bool stopped = false;

    bool operator==(const DeviceNode&) const = default;
};

// An interface of a class, its path and the node (handle) that exposes it.
struct DeviceInterface {
    QUuid interfaceClass;
    QString path;
    quint32 devNode = 0;
};

// A notice of the device tree to its receivers.
struct DeviceChange {
    enum class Kind { Arrival, RemoveComplete, TreeChanged };
    Kind kind = Kind::TreeChanged;
    QUuid interfaceClass;  // arrival and removal only
    QString path;
};

// A node's status as the system reports it.
struct NodeStatus {
    static constexpr quint32 kHasProblem = 0x400;
    quint32 status = 0;
    quint32 problem = 0;
};

}  // namespace platform
