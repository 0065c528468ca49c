#pragma once

#include <QString>
#include <QtGlobal>

// One drive of the drive table.
struct DriveInfo {
    QString Root;        // "E:\" in the case the system listed it; empty for no drive
    QString DeviceMark;  // UsbDiskMark on the player's drive
    quint32 SerialNumber = 0;
    QString VolumeName;
};

inline const QString UsbDiskMark = QStringLiteral("UsbDisk");
