#pragma once

#include <QString>
#include <QStringList>

// The searches of the Windows 9x family: each name is a device under "Enum\SCSI", and the
// player's instance records the drive letter it was given.
inline const QString ScsiEnumKey = QStringLiteral("Enum\\SCSI");

// Windows 98: every device that opens; instances whose name holds "KRVUSB&CTRL0000".
void Win98Search(const QStringList& devices);
// Windows 95 and ME: up to the first device that does not open; instances whose name holds
// "USBSTOR" and whose "Disconnect" is not 0.
void Win95Search(const QStringList& devices);
