#include "platform/machine/rebuiltsectors.h"

#include <QtEndian>

#include "platform/machine/bootsector.h"
#include "platform/machine/mounttable.h"

namespace platform {

namespace {

using Device = UdevSnapshot::Device;

QString property(const Device& device, const char* name) {
    return device.value(QString::fromLatin1(name));
}

QByteArray emptySector() {
    QByteArray sector(BootSector::kSize, '\0');
    sector[510] = char(0x55);
    sector[511] = char(0xAA);
    return sector;
}

// The boot sector of the file system the device holds, with its serial at the offset its reader
// uses; empty for a file system no reader takes a serial from.
QByteArray bootSector(const Device& volume) {
    const QString uuid = property(volume, "ID_FS_UUID");
    const QString type = property(volume, "ID_FS_TYPE");
    if (uuid.isEmpty()) {
        return {};
    }
    QByteArray sector = emptySector();
    if (type == u"vfat") {
        const bool fat32 = property(volume, "ID_FS_VERSION") == u"FAT32";
        qToLittleEndian(
            MountTable::serialFromUuid(uuid, type),
            sector.data() + (fat32 ? BootSector::kFat32Serial : BootSector::kFat16Serial));
        return sector;
    }
    bool ok = false;
    const quint64 serial = QString(uuid).remove(u'-').toULongLong(&ok, 16);
    if (type == u"ntfs" && ok) {
        qToLittleEndian(serial, sector.data() + BootSector::kNtfsSerial);
        return sector;
    }
    return {};
}

// A FAT boot sector as the first sector of a disk without a partition table.
QByteArray wholeDiskBootSector(const Device& disk) {
    if (property(disk, "ID_FS_TYPE") != u"vfat") {
        return {};
    }
    QByteArray sector = bootSector(disk);
    if (!sector.isEmpty()) {
        const bool fat32 = property(disk, "ID_FS_VERSION") == u"FAT32";
        sector.replace(0, 3, "\xEB\x3C\x90");
        sector.replace(fat32 ? 82 : 54, 8, fat32 ? "FAT32   " : "FAT16   ");
    }
    return sector;
}

// The start of a partition as its entry holds it: head, sector (with the cylinder's top bits)
// and cylinder, on a disk of 255 heads and 63 sectors a track.
void putChs(char* entry, quint64 lba) {
    quint64 cylinder = lba / (255 * 63);
    quint64 head = (lba / 63) % 255;
    quint64 sector = lba % 63 + 1;
    if (cylinder > 1023) {
        cylinder = 1023;
        head = 254;
        sector = 63;
    }
    entry[0] = char(head);
    entry[1] = char(sector | ((cylinder >> 2) & 0xC0));
    entry[2] = char(cylinder & 0xFF);
}

}  // namespace

QMap<qint64, QByteArray> RebuiltSectors::of(const Device& disk, const Device* firstPartition) {
    const QString table = property(disk, "ID_PART_TABLE_TYPE");
    if (table.isEmpty()) {
        const QByteArray first = wholeDiskBootSector(disk);
        return first.isEmpty() ? QMap<qint64, QByteArray>() : QMap<qint64, QByteArray>{{0, first}};
    }
    if (table != u"dos" || firstPartition == nullptr) {
        return {};
    }
    bool typeOk = false;
    bool startOk = false;
    const uint type = property(*firstPartition, "ID_PART_ENTRY_TYPE").toUInt(&typeOk, 16);
    const quint64 start = property(*firstPartition, "ID_PART_ENTRY_OFFSET").toULongLong(&startOk);
    const QByteArray boot = bootSector(*firstPartition);
    if (!typeOk || type > 0xFF || !startOk || start == 0 || start > 0xFFFFFFFF || boot.isEmpty()) {
        return {};
    }
    QByteArray mbr = emptySector();
    char* entry = mbr.data() + 446;
    putChs(entry + 1, start);
    entry[4] = char(type);
    qToLittleEndian(quint32(start), entry + 8);
    return {{0, mbr}, {qint64(start) * BootSector::kSize, boot}};
}

}  // namespace platform
