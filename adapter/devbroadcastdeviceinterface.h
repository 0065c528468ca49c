#pragma once

#include <QString>
#include <QUuid>

#include "adapter/windowmessages.h"

// The event record of an interface's arrival or removal: size, device type and a reserved
// word, then the interface's class and path.
struct DevBroadcastDeviceInterface {
    quint32 size = 32;
    quint32 deviceType = kDeviceTypeInterface;
    quint32 reserved = 0;
    QUuid classGuid;
    QString name;
};
