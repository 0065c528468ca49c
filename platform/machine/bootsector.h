#pragma once

#include <QByteArrayView>
#include <QtGlobal>
#include <optional>

#include "platform/machine/ansicodec.h"
#include "platform/machine/volumeinfo.h"

namespace platform {

class RawDisk;

// The first sectors of a disk: the master boot record and a volume's boot sector, as the
// system reads a volume's serial number and label from them.
class BootSector {
public:
    static constexpr int kSize = 512;
    // Where the readers of the three file systems find the volume serial.
    static constexpr int kFat16Serial = 39;
    static constexpr int kFat32Serial = 67;
    static constexpr int kNtfsSerial = 72;

    enum class Fat { None, Fat16, Fat32 };
    // A FAT boot sector: jump EB or E9, "FAT" at byte 54 (FAT12 and FAT16) or at byte 82
    // (FAT32), 55 AA at the end.
    static Fat fatKind(QByteArrayView sector);
    static bool hasSignature(QByteArrayView sector);  // 55 AA at bytes 510 and 511
    // The sector number of the first partition's boot sector: the LBA at bytes 454-457; where
    // that is 0, head * 63 + (sector - 1) from bytes 447 and 448 (the sector in bits 0-5);
    // nothing when the sector is 0.
    static std::optional<quint32> firstPartition(QByteArrayView mbr);
    // The 32-bit little-endian number at the offset (0 past the end).
    static quint32 numberAt(QByteArrayView sector, int offset);

    // The serial and label a FAT or NTFS boot sector gives; nothing for any other sector.
    static std::optional<VolumeInfo> volume(QByteArrayView sector, const AnsiCodec& codec);
    // The volume on a disk: its first sector when that is a FAT boot sector, else the first
    // partition's boot sector.
    static std::optional<VolumeInfo> volumeOfDisk(const RawDisk& disk, const AnsiCodec& codec);
};

}  // namespace platform
