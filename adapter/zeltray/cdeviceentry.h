#pragma once

#include <QString>
#include <QUuid>
#include <QtGlobal>

// One listed device of the adapter.
struct CDeviceEntry {
    quint8 number = 0;  // its number in this program, also its "ZELDevIndex"
    QUuid interfaceClass;
    quint32 devNode = 0;
    QString name;
    // The interface's path as the system gave it, kept whole so a removal finds it.
    QString interfacePath;
    quint32 settings = 0;  // "ZELSettings"; bit 0 hides the device

    bool Hidden() const { return (settings & 1) != 0; }
};
