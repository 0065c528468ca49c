/*
 * Reads the volume serial from a boot sector at the offset the platform's BootSector gives for
 * FAT16, NTFS or FAT32. VolumeSerialByType picks the reader by the partition type byte.
 */
#include "tunewright/device/mdlfindusb.h"

#include "platform/machine/bootsector.h"

using platform::BootSector;

quint32 GetFat16VolumeSerial(QByteArrayView bootSector) {
    return BootSector::numberAt(bootSector, BootSector::kFat16Serial);
}

quint32 GetNtfsVolumeSerial(QByteArrayView bootSector) {
    return BootSector::numberAt(bootSector, BootSector::kNtfsSerial);
}

quint32 GetFat32VolumeSerial(QByteArrayView bootSector) {
    return BootSector::numberAt(bootSector, BootSector::kFat32Serial);
}

quint32 VolumeSerialByType(quint8 partitionType, QByteArrayView bootSector) {
    switch (partitionType) {
    case 0x04:
    case 0x06:
        return GetFat16VolumeSerial(bootSector);
    case 0x07:
        return GetNtfsVolumeSerial(bootSector);
    case 0x0B:
    case 0x0C:
        return GetFat32VolumeSerial(bootSector);
    default:
        // For an unknown type the result is 0, which the NT disk search treats as having no
        // serial.
        return 0;
    }
}
