#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUuid>
#include <functional>
#include <memory>
#include <optional>

#include "platform/devices/devicechanges.h"
#include "platform/devices/devnodetable.h"
#include "platform/storage/devicenode.h"

namespace platform {

// The device tree by the roles the programs ask of it: interfaces of a class and their nodes,
// a node's child, status, names, removal relations and volumes, eject and stop/start requests,
// and notices of arrivals, removals and other changes. A backend feeds it its nodes.
class DeviceTree : public QObject {
    Q_OBJECT
public:
    enum class StateChange { Stop, Start };
    using Receiver = std::function<void(const DeviceChange&)>;

    // The tree of the machine: the files of its devices/ folder when it has one, else the
    // desktop's removable-storage service, whose USB drives expose usbDriveClass.
    static std::unique_ptr<DeviceTree> open(const QString& machineFolder,
                                            const QUuid& usbDriveClass);

    // Arrivals and removals of the class's interfaces and every other change go to the handler
    // while the receiver lives; false when this tree cannot tell changes.
    bool registerReceiver(const QUuid& interfaceClass, QObject* receiver, Receiver handler);

    // The interfaces of the class: only those present, or all that the tree knows.
    QList<DeviceInterface> interfaces(const QUuid& interfaceClass, bool presentOnly) const;
    // The interface's path as the system spells it.
    static QString interfacePath(const QString& instanceId, const QUuid& interfaceClass);

    quint32 firstChild(quint32 devNode) const;  // 0: none
    std::optional<NodeStatus> status(quint32 devNode) const;
    std::optional<QString> instanceId(quint32 devNode) const;
    // The instance id of any handle this tree gave, of a device present or gone: a device's
    // hardware key stays when the device leaves.
    std::optional<QString> keyInstanceId(quint32 devNode);
    std::optional<QString> friendlyName(quint32 devNode) const;
    std::optional<QString> deviceDesc(quint32 devNode) const;
    std::optional<QStringList> removalRelations(quint32 devNode) const;
    quint32 locate(const QString& instanceId) const;  // 0: no such node
    // The paths of the present interfaces of the class that the instance exposes.
    QStringList instanceInterfaces(const QUuid& interfaceClass, const QString& instanceId) const;
    // The volume name of a mount point: a drive root ("E:\") or a volume interface's path with
    // a backslash; two mount points of one folder have one name.
    std::optional<QString> volumeName(const QString& mountPoint) const;

    // Whether the request was accepted; what it changes reaches the receivers later.
    virtual bool requestEject(quint32 devNode) = 0;
    virtual bool changeState(quint32 devNode, StateChange change) = 0;

protected:
    explicit DeviceTree(const QString& machineFolder);
    // Takes the backend's nodes and tells the receivers what changed.
    void setNodes(QList<DeviceNode> nodes);
    virtual bool canNotify() const = 0;
    const DeviceNode* node(quint32 devNode) const;

private:
    struct Registration {
        QUuid interfaceClass;
        QPointer<QObject> receiver;
        Receiver handler;
    };
    QList<ListedNode> listed(QList<DeviceNode> nodes);
    const ListedNode* entry(quint32 devNode) const;
    const ListedNode* entry(const QString& instanceId) const;

    DevNodeTable table_;
    QList<ListedNode> nodes_;
    QList<Registration> registrations_;
};

}  // namespace platform
