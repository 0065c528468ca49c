#pragma once

#include <QDBusConnection>
#include <QString>
#include <QUuid>

#include "platform/devices/devicetree.h"
#include "platform/storage/udisksnodes.h"

class QDBusMessage;

namespace platform {

// The device tree of the desktop's removable-storage service on the system bus
// ($DBUS_SYSTEM_BUS_ADDRESS, else the standard socket). Objects that come and go are arrivals
// and removals; a mount change is "tree changed" and makes the machine read its drives again.
// An eject unmounts the drive's file systems, then powers it off (or ejects it); a stop is
// always refused, since a drive that was powered off cannot be started again.
class UdisksDeviceTree : public DeviceTree {
    Q_OBJECT
public:
    UdisksDeviceTree(const QString& machineFolder, const QUuid& usbDriveClass);
    ~UdisksDeviceTree() override;

    bool requestEject(quint32 devNode) override;
    bool changeState(quint32 devNode, StateChange change) override;

protected:
    bool canNotify() const override;

private slots:
    void objectsChanged();
    void propertiesChanged(const QDBusMessage& message);

private:
    void reread();
    bool call(const QString& path, const QString& interface, const QString& method);

    QUuid usbDriveClass_;
    QString connectionName_;
    QDBusConnection bus_;
    QList<UdisksDrive> drives_;
};

}  // namespace platform
