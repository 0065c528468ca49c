#include "platform/machine/desktopdisks.h"

#include <QRegularExpression>

#include "platform/machine/rebuiltsectors.h"

namespace platform {

namespace {

using Device = UdevSnapshot::Device;

const QString kClassGuid = QStringLiteral("{53f56307-b6bf-11d0-94f2-00a0c91efb8b}");

QString property(const Device& device, const char* name) {
    return device.value(QString::fromLatin1(name));
}

// Loop, RAM, mapper, RAID, network and optical block devices are no disks of the class.
bool isWholeDisk(const Device& device) {
    static const QRegularExpression virtualNode(
        QStringLiteral("^/dev/(loop|ram|zram|dm-|md|nbd|sr|fd)"));
    return property(device, "SUBSYSTEM") == u"block" && property(device, "DEVTYPE") == u"disk" &&
           !property(device, "DEVNAME").isEmpty() &&
           !virtualNode.match(property(device, "DEVNAME")).hasMatch() &&
           property(device, "ID_TYPE") != u"cd" && property(device, "ID_CDROM") != u"1";
}

// A field of the name: no "#", "\" or blank inside, which would split it.
QString field(QString text) {
    for (QChar& c : text) {
        if (c == u'#' || c == u'\\' || c.isSpace() || c.unicode() < 0x20) {
            c = u'_';
        }
    }
    return text;
}

// Without a serial of its own (or one that another disk has too), the disk is told apart by
// its node, as the system makes up an instance for such a device.
QString keyName(const Device& disk, bool ownSerial) {
    // The logical unit: "scsi-0:0:0:1" at the end of a USB or SCSI path, "-lun-1" elsewhere.
    static const QRegularExpression lunSuffix(
        QStringLiteral("(?:-lun-|scsi-\\d+:\\d+:\\d+:)(\\d+)$"));
    const QRegularExpressionMatch lun = lunSuffix.match(property(disk, "ID_PATH"));
    QString serial = ownSerial ? property(disk, "ID_SERIAL_SHORT") : QString();
    if (serial.isEmpty()) {
        serial = QStringLiteral("7&") + property(disk, "DEVNAME").section(u'/', -1);
    }
    const QString instance =
        field(serial) + u'&' + (lun.hasMatch() ? lun.captured(1) : QStringLiteral("0"));
    QString product = property(disk, "ID_MODEL");
    if (product.isEmpty()) {
        product = property(disk, "ID_NAME");
    }
    if (property(disk, "ID_BUS") == u"usb") {
        return QStringLiteral("##?#USBSTOR#Disk&Ven_%1&Prod_%2&Rev_%3#%4#%5")
            .arg(field(property(disk, "ID_VENDOR")), field(product),
                 field(property(disk, "ID_REVISION")), instance, kClassGuid);
    }
    return QStringLiteral("##?#SCSI#Disk&Ven_%1&Prod_%2#%3#%4")
        .arg(field(property(disk, "ID_VENDOR")), field(product), instance, kClassGuid);
}

QString devicePath(QString name) {
    for (int i = 0; i < 3; ++i) {
        const qsizetype hash = name.indexOf(u'#');
        if (hash >= 0) {
            name[hash] = u'\\';
        }
    }
    return name;
}

}  // namespace

const QString DesktopDisks::kClassKey =
    QStringLiteral("SYSTEM\\CurrentControlSet\\Control\\DeviceClasses\\") + kClassGuid;

DesktopDisks::DesktopDisks(const UdevSnapshot& udev) {
    for (const Device& disk : udev.devices()) {
        if (!isWholeDisk(disk)) {
            continue;
        }
        const QString path = property(disk, "DEVPATH");
        const Device* first = nullptr;
        for (const Device& d : udev.devices()) {
            if (property(d, "DEVTYPE") == u"partition" &&
                property(d, "DEVPATH").section(u'/', 0, -2) == path &&
                property(d, "ID_PART_ENTRY_NUMBER") == u"1") {
                first = &d;
            }
        }
        QString name = keyName(disk, true);
        if (find(devicePath(name)) != nullptr) {
            name = keyName(disk, false);
        }
        disks_.append(
            {name, devicePath(name), property(disk, "DEVNAME"), RebuiltSectors::of(disk, first)});
    }
}

const DesktopDisks::Disk* DesktopDisks::find(const QString& devicePath) const {
    for (const Disk& disk : disks_) {
        if (disk.devicePath.compare(devicePath, Qt::CaseInsensitive) == 0) {
            return &disk;
        }
    }
    return nullptr;
}

}  // namespace platform
