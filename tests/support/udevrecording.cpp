/*
 * Builds text in the export-db format: records of P:, N:, S: and E: lines, each ended by a blank
 * line, starting with a fixed set of system devices and growing by one or two records per usbDisk
 * call. port_ numbers the USB disks in call order, so each added disk gets its own sysfs path and
 * host number; snapshot() parses whatever text has been built so far.
 */
#include "tests/support/udevrecording.h"

namespace {

// Each record ends with an empty line, and the USB records appended after it must keep that form.
const char* const kSystem =
    "P: /devices/pci0000:00/0000:00:17.0/ata1/host0/target0:0:0/0:0:0:0/block/sda\n"
    "N: sda\n"
    "S: disk/by-id/ata-Orla_SSD_500GB_S3Z1NB0K123456\n"
    "E: DEVPATH=/devices/pci0000:00/0000:00:17.0/ata1/host0/target0:0:0/0:0:0:0/block/sda\n"
    "E: SUBSYSTEM=block\n"
    "E: DEVNAME=/dev/sda\n"
    "E: DEVTYPE=disk\n"
    "E: ID_ATA=1\n"
    "E: ID_TYPE=disk\n"
    "E: ID_BUS=ata\n"
    "E: ID_MODEL=Orla_SSD_500GB\n"
    "E: ID_REVISION=RVT04B6Q\n"
    "E: ID_SERIAL=Orla_SSD_500GB_S3Z1NB0K123456\n"
    "E: ID_SERIAL_SHORT=S3Z1NB0K123456\n"
    "E: ID_PATH=pci-0000:00:17.0-ata-1\n"
    "E: ID_PART_TABLE_TYPE=gpt\n"
    "\n"
    "P: /devices/pci0000:00/0000:00:17.0/ata1/host0/target0:0:0/0:0:0:0/block/sda/sda2\n"
    "N: sda2\n"
    "E: DEVPATH=/devices/pci0000:00/0000:00:17.0/ata1/host0/target0:0:0/0:0:0:0/block/sda/sda2\n"
    "E: SUBSYSTEM=block\n"
    "E: DEVNAME=/dev/sda2\n"
    "E: DEVTYPE=partition\n"
    "E: ID_FS_UUID=0b3c2e4e-9a47-4c52-9d0a-5d2b6f1e7a10\n"
    "E: ID_FS_TYPE=ext4\n"
    "E: ID_PART_ENTRY_SCHEME=gpt\n"
    "E: ID_PART_ENTRY_NUMBER=2\n"
    "E: ID_PART_ENTRY_OFFSET=1050624\n"
    "\n"
    "P: /devices/pci0000:00/0000:00:17.0/ata2/host1/target1:0:0/1:0:0:0/block/sr0\n"
    "N: sr0\n"
    "E: DEVPATH=/devices/pci0000:00/0000:00:17.0/ata2/host1/target1:0:0/1:0:0:0/block/sr0\n"
    "E: SUBSYSTEM=block\n"
    "E: DEVNAME=/dev/sr0\n"
    "E: DEVTYPE=disk\n"
    "E: ID_CDROM=1\n"
    "E: ID_TYPE=cd\n"
    "E: ID_BUS=ata\n"
    "\n"
    "P: /devices/virtual/block/loop0\n"
    "N: loop0\n"
    "E: DEVPATH=/devices/virtual/block/loop0\n"
    "E: SUBSYSTEM=block\n"
    "E: DEVNAME=/dev/loop0\n"
    "E: DEVTYPE=disk\n"
    "E: ID_FS_TYPE=squashfs\n"
    "\n";

// An empty value writes no line at all, so a cleared Stick field leaves its key out of the record
// rather than giving it an empty value.
QByteArray line(const char* key, const QString& value) {
    return value.isEmpty() ? QByteArray() : "E: " + QByteArray(key) + '=' + value.toUtf8() + '\n';
}

}  // namespace

UdevRecording::UdevRecording() : text_(kSystem) {}

UdevRecording& UdevRecording::usbDisk(const QString& node, const Stick& stick) {
    // The kernel name is the node's last path part, e.g. /tmp/case/sdb gives sdb, whatever folder
    // the node lies in.
    const QString name = node.section(u'/', -1);
    // With port_ 1, lun 0 and name sdb this gives
    // .../usb1/1-1/1-1:1.0/host6/target6:0:0/6:0:0:0/block/sdb; the host is port_ + 5, so USB
    // hosts start at 6, clear of host0 and host1 of the SATA devices.
    const QString path = QStringLiteral(
                             "/devices/pci0000:00/0000:00:14.0/usb1/1-%1/1-%1:1.0/"
                             "host%2/target%2:0:0/%2:0:0:%3/block/%4")
                             .arg(port_)
                             .arg(port_ + 5)
                             .arg(stick.lun)
                             .arg(name);
    const QString idPath =
        QStringLiteral("pci-0000:00:14.0-usb-0:%1:1.0-scsi-0:0:0:%2").arg(port_).arg(stick.lun);
    // Counted before either branch returns, so every disk, empty readers included, takes the next
    // port.
    ++port_;
    const bool wholeDisk = stick.table.isEmpty();
    text_ += "P: " + path.toUtf8() + "\nN: " + name.toUtf8() + '\n' + line("DEVPATH", path) +
             line("SUBSYSTEM", QStringLiteral("block")) + line("DEVNAME", node) +
             line("DEVTYPE", QStringLiteral("disk")) + line("ID_VENDOR", stick.vendor) +
             line("ID_MODEL", stick.model) + line("ID_REVISION", stick.revision) +
             line("ID_SERIAL_SHORT", stick.serial) + line("ID_TYPE", QStringLiteral("disk")) +
             line("ID_INSTANCE", QStringLiteral("0:%1").arg(stick.lun)) +
             line("ID_BUS", QStringLiteral("usb")) + line("ID_PATH", idPath) +
             line("ID_PART_TABLE_TYPE", stick.table);
    // With no table the file system belongs to the disk record itself, and the final newline
    // closes that record with its blank line.
    if (wholeDisk) {
        text_ += line("ID_FS_UUID", stick.uuid) + line("ID_FS_VERSION", stick.fsVersion) +
                 line("ID_FS_TYPE", stick.fsType) + '\n';
        return *this;
    }
    // The partition record opens with the newline that closes the disk record, and sits under the
    // disk's path as the name plus 1, e.g. .../block/sdb/sdb1 with the node's name plus 1 as
    // DEVNAME.
    const QString partition = path + u'/' + name + u'1';
    text_ += "\nP: " + partition.toUtf8() + '\n' + line("DEVPATH", partition) +
             line("SUBSYSTEM", QStringLiteral("block")) + line("DEVNAME", node + u'1') +
             line("DEVTYPE", QStringLiteral("partition")) + line("ID_FS_UUID", stick.uuid) +
             line("ID_FS_VERSION", stick.fsVersion) + line("ID_FS_TYPE", stick.fsType) +
             line("ID_PART_ENTRY_SCHEME", stick.table) +
             line("ID_PART_ENTRY_TYPE", stick.partitionType) +
             line("ID_PART_ENTRY_NUMBER", QStringLiteral("1")) +
             line("ID_PART_ENTRY_OFFSET", QString::number(stick.offset)) +
             line("ID_PART_ENTRY_SIZE", QStringLiteral("7821312")) + '\n';
    return *this;
}

UdevRecording& UdevRecording::emptyReader(const QString& node, int lun) {
    Stick reader;
    reader.vendor = QStringLiteral("Cardio-");
    reader.model = QStringLiteral("SD_Reader");
    reader.serial = QStringLiteral("058F63666485");
    reader.lun = lun;
    // Clearing the table takes the whole-disk branch, and clearing the file-system fields then
    // writes no file-system lines, so the record shows a disk with neither table nor file system.
    reader.table.clear();
    reader.fsType.clear();
    reader.fsVersion.clear();
    reader.uuid.clear();
    return usbDisk(node, reader);
}
