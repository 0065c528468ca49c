/*
 * Makes a test machine look as if a player were plugged in: a mapped drive with a volume label, a
 * USB disk key in registry.reg, and a disk image listed under a device path built from that key
 * name. PlugPlayer writes the key into the registry and uses the same key name for the [Disks]
 * entry.
 */
#include "tests/support/playerdisk.h"

#include <QStringList>

#include "platform/machine/desktopdisks.h"
#include "tests/support/diskimagebuilder.h"
#include "tests/support/machinefixture.h"

// Replaces the first four characters: "##?#USBSTOR#..." becomes "\\?\USBSTOR#...".
QString DiskDevicePath(const QString& keyName) {
    QString path = keyName;
    return path.replace(0, 4, QStringLiteral("\\\\?\\"));
}

QString UsbDiskKey(const QString& serial) {
    return QStringLiteral("##?#USBSTOR#Disk&Ven_Zel&Prod_Player&Rev_1.00#%1&0#"
                          "{53f56307-b6bf-11d0-94f2-00a0c91efb8b}")
        .arg(serial);
}

QByteArray DiskKeysText(const QStringList& keyNames) {
    QByteArray text = "REGEDIT4\n\n";
    for (const QString& name : keyNames) {
        // The written file holds one empty key for each name given.
        text += "[HKEY_LOCAL_MACHINE\\" + platform::DesktopDisks::kClassKey.toUtf8() + "\\" + name.toUtf8() + "]\n\n";
    }
    return text;
}

void AddDiskImage(MachineFixture& machine, const QString& keyName, const DiskImageBuilder& image,
                  const QString& file) {
    image.writeTo(machine.folder() + u'/' + file);
    machine.addDisk(DiskDevicePath(keyName), file);
}

QString PlugPlayer(MachineFixture& machine, QChar letter, quint32 serial) {
    const QString folder = machine.mapDrive(letter);
    // Serial 0x12345678 is labelled "1234-5678 PLAYER".
    machine.set(QStringLiteral("Volumes"), QString(letter),
                QStringLiteral("%1-%2 PLAYER")
                    .arg(serial >> 16, 4, 16, QChar(u'0'))
                    .arg(serial & 0xFFFF, 4, 16, QChar(u'0')));
    // The key's serial is fixed at 0001, whatever serial is passed.
    const QString key = UsbDiskKey(QStringLiteral("0001"));
    // Replaces any earlier registry.reg, so only this disk key is present.
    machine.writeRegistry(DiskKeysText({key}));
    AddDiskImage(machine, key, DiskImageBuilder::fat16AtChs(serial), QStringLiteral("player.img"));
    return folder;
}
