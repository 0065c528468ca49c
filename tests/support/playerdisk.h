#pragma once

#include <QChar>
#include <QString>
#include <QtGlobal>

class DiskImageBuilder;
class MachineFixture;

// The disk-class key of a USB disk with the serial, as the registry names it.
QString UsbDiskKey(const QString& serial);
// The device path of a disk key: its first three "#" as "\".
QString DiskDevicePath(const QString& keyName);
// The registry text of disk-class keys.
QByteArray DiskKeysText(const QStringList& keyNames);
// Writes the image beside machine.ini and names it in [Disks] under the key's device path.
void AddDiskImage(MachineFixture& machine, const QString& keyName, const DiskImageBuilder& image,
                  const QString& file);
// A player the device search finds at the letter: a drive folder whose volume has the serial,
// and a USB disk (the only disk key of registry.reg) whose FAT16 boot sector holds it. Returns
// the drive's host folder.
QString PlugPlayer(MachineFixture& machine, QChar letter, quint32 serial = 0x0A0B0C0D);
