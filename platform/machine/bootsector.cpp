/*
 * Reads the serial and label of a FAT or NTFS volume from raw sectors. volumeOfDisk reads sector 0
 * and uses it directly when fatKind recognises a boot sector there. Otherwise it finds the first
 * partition from the MBR and reads that partition's boot sector. Every byte read is
 * bounds-checked, so a short or empty sector yields zeros rather than a fault.
 */
#include "platform/machine/bootsector.h"

#include <QtEndian>

#include "platform/machine/rawdisk.h"

namespace platform {

namespace {

// Bytes past the end read as 0, so a short sector fails the jump and signature checks.
uchar at(QByteArrayView sector, int offset) {
    return offset < sector.size() ? uchar(sector[offset]) : 0;
}

bool holds(QByteArrayView sector, int offset, QByteArrayView text) {
    return sector.size() >= offset + text.size() && sector.sliced(offset, text.size()) == text;
}

// A label field of 11 characters, blank-padded; "NO NAME" is no label.
QString label(QByteArrayView sector, int offset, const AnsiCodec& codec) {
    // Slicing is safe here, as fatKind already found 55 AA at byte 510, so the sector holds at
    // least 512 bytes.
    const QString text = codec.decode(sector.sliced(offset, 11)).trimmed();
    return text == u"NO NAME" ? QString() : text;
}

}  // namespace

BootSector::Fat BootSector::fatKind(QByteArrayView sector) {
    const bool jump = at(sector, 0) == 0xEB || at(sector, 0) == 0xE9;
    if (!jump || !hasSignature(sector)) {
        return Fat::None;
    }
    // The byte-54 test comes first, and a FAT32 sector carries "FAT" at byte 82 instead.
    if (holds(sector, 54, "FAT")) {
        return Fat::Fat16;
    }
    return holds(sector, 82, "FAT") ? Fat::Fat32 : Fat::None;
}

bool BootSector::hasSignature(QByteArrayView sector) {
    return at(sector, 510) == 0x55 && at(sector, 511) == 0xAA;
}

std::optional<quint32> BootSector::firstPartition(QByteArrayView mbr) {
    const quint32 lba = numberAt(mbr, 454);
    if (lba != 0) {
        return lba;
    }
    const quint32 sector = at(mbr, 448) & 0x3F;
    if (sector == 0) {
        return std::nullopt;
    }
    // For example, head byte 1 and sector byte 0x01 give 1 * 63 + 0 = 63.
    return at(mbr, 447) * 63u + (sector - 1);
}

quint32 BootSector::numberAt(QByteArrayView sector, int offset) {
    if (offset < 0 || sector.size() < offset + 4) {
        return 0;
    }
    return qFromLittleEndian<quint32>(sector.data() + offset);
}

std::optional<VolumeInfo> BootSector::volume(QByteArrayView sector, const AnsiCodec& codec) {
    switch (fatKind(sector)) {
        case Fat::Fat16:
            return VolumeInfo{numberAt(sector, kFat16Serial), label(sector, 43, codec)};
        case Fat::Fat32:
            return VolumeInfo{numberAt(sector, kFat32Serial), label(sector, 71, codec)};
        case Fat::None:
            break;
    }
    if (hasSignature(sector) && holds(sector, 3, "NTFS    ")) {
        return VolumeInfo{numberAt(sector, kNtfsSerial), {}};
    }
    return std::nullopt;
}

std::optional<VolumeInfo> BootSector::volumeOfDisk(const RawDisk& disk, const AnsiCodec& codec) {
    const QByteArray first = disk.read(0);
    if (fatKind(first) != Fat::None) {
        return volume(first, codec);
    }
    const std::optional<quint32> partition = firstPartition(first);
    if (!partition) {
        return std::nullopt;
    }
    // The sector number times 512 gives the byte offset, computed in qint64 so it cannot overflow
    // 32 bits.
    return volume(disk.read(qint64(*partition) * kSize), codec);
}

}  // namespace platform
