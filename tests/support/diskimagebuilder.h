#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QtGlobal>

// Builds a disk image in memory: a master boot record's partition entries and the boot sectors
// of file systems where a case puts them; every other byte zero.
class DiskImageBuilder {
public:
    enum class FileSystem { Fat16, Fat32, Ntfs, ExFat };

    // A partition entry (0 to 3) as the table holds it: the start head and the start sector byte
    // (sector in bits 0-5, cylinder bits 8-9 in bits 6-7), the type, the start LBA and the
    // sector count. The table gets its 55 AA.
    DiskImageBuilder& partition(int index, quint8 type, quint32 lba, quint8 head, quint8 sectorByte,
                                quint32 sectors = 2048);
    // A file system's boot sector at the sector: jump, OEM name, serial and label where the file
    // system keeps them, its "FAT16   "/"FAT32   " marker, 55 AA. NTFS keeps a 64-bit serial.
    DiskImageBuilder& bootSector(quint32 sector, FileSystem fs, quint64 serial,
                                 const QByteArray& label = "NO NAME    ");
    // Takes the 55 AA off the sector.
    DiskImageBuilder& withoutSignature(quint32 sector);
    // The image's length; by default it ends with the last sector written.
    DiskImageBuilder& size(qint64 bytes);

    QByteArray bytes() const;
    void writeTo(const QString& hostPath) const;

    // The disks a player search meets:
    // FAT16 (type 6) at head 1, sector 1 with an LBA field of 0: its boot sector at sector 63.
    static DiskImageBuilder fat16AtChs(quint32 serial);
    // FAT32 (type 0x0C) at LBA 2048, where today's tools put it.
    static DiskImageBuilder fat32AtLba2048(quint32 serial);
    // NTFS (type 7) at LBA 2048.
    static DiskImageBuilder ntfs(quint64 serial);
    // A FAT16 file system on the whole disk: no partition table, its boot sector first.
    static DiskImageBuilder superfloppy(quint32 serial);
    // Type 0x0E (FAT16 with LBA) at LBA 2048 whose boot sector lacks 55 AA.
    static DiskImageBuilder type0EWithoutSignature(quint32 serial);
    // A partition table whose first entry is all zero; the second holds a FAT16 partition.
    static DiskImageBuilder zeroFirstEntry(quint32 serial);

private:
    QByteArray& sector(quint32 number);

    QMap<quint32, QByteArray> sectors_;
    qint64 size_ = -1;
};
