#pragma once

#include <QByteArrayView>
#include <QtGlobal>

// The volume serial of a boot sector (512 bytes), by the file system its partition type names.
quint32 GetFat16VolumeSerial(QByteArrayView bootSector);
quint32 GetNtfsVolumeSerial(QByteArrayView bootSector);
quint32 GetFat32VolumeSerial(QByteArrayView bootSector);
// The serial by the partition type: 4 and 6 FAT16, 7 NTFS, 0x0B and 0x0C FAT32; 0 for others.
quint32 VolumeSerialByType(quint8 partitionType, QByteArrayView bootSector);
