/*
 * Assembles a sparse disk image. Sectors are kept in a map by number, and each is created as 512
 * zero bytes when first touched. The builder methods write partition entries, boot-sector fields
 * and signatures into these sectors. bytes() lays the map out in one zero-filled array, sized by
 * size() or up to the last touched sector, and writeTo saves that array. The static factories
 * chain these calls into the layouts a player search meets.
 */
#include "tests/support/diskimagebuilder.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QtEndian>

namespace {
constexpr int kSector = 512;

void put(QByteArray& sector, int offset, const QByteArray& bytes) {
    // replace with equal lengths overwrites in place. The sector keeps its 512 bytes as long as
    // the offset plus the length stays inside it.
    sector.replace(offset, bytes.size(), bytes);
}

// FAT's extended boot record at the offset: 29, the serial, the label, the file-system name.
void putFatRecord(QByteArray& sector, int offset, quint32 serial, const QByteArray& label,
                  const QByteArray& name) {
    put(sector, 3, "mkfs.fat");
    // The serial goes in as 4 little-endian bytes at offset+1, the 11-byte label at offset+5 and
    // the 8-byte type name at offset+16.
    sector[offset] = 0x29;
    qToLittleEndian(serial, sector.data() + offset + 1);
    put(sector, offset + 5, label);
    put(sector, offset + 16, name);
}
}  // namespace

QByteArray& DiskImageBuilder::sector(quint32 number) {
    // operator[] inserts an empty array for a new number, which is then replaced by a zeroed
    // sector. So every stored sector is exactly 512 bytes long.
    QByteArray& s = sectors_[number];
    if (s.isEmpty()) {
        s = QByteArray(kSector, '\0');
    }
    return s;
}

DiskImageBuilder& DiskImageBuilder::partition(int index, quint8 type, quint32 lba, quint8 head,
                                              quint8 sectorByte, quint32 sectors) {
    QByteArray& mbr = sector(0);
    // The MBR table starts at byte 446 with 16-byte entries, so index 1 writes at byte 462. The
    // index is not checked against the range 0 to 3.
    char* entry = mbr.data() + 446 + 16 * index;
    // Entry bytes 0, 3, 5, 6 and 7 stay zero: the status, the cylinder's low byte and the end
    // address.
    entry[1] = char(head);
    entry[2] = char(sectorByte);
    entry[4] = char(type);
    // The start LBA goes at entry bytes 8-11 and the sector count at bytes 12-15, both
    // little-endian.
    qToLittleEndian(lba, entry + 8);
    qToLittleEndian(sectors, entry + 12);
    mbr[510] = char(0x55);
    mbr[511] = char(0xAA);
    return *this;
}

DiskImageBuilder& DiskImageBuilder::bootSector(quint32 number, FileSystem fs, quint64 serial,
                                               const QByteArray& label) {
    QByteArray& s = sector(number);
    put(s, 0, "\xEB\x3C\x90");
    qToLittleEndian(quint16(kSector), s.data() + 11);
    s[13] = 4;  // sectors a cluster
    // The label is padded with spaces or cut to exactly 11 bytes. For example, "MUSIC" becomes
    // "MUSIC" followed by six spaces.
    const QByteArray name = label.leftJustified(11, ' ', true);
    switch (fs) {
        case FileSystem::Fat16:
            // FAT16's extended record follows its BIOS parameter block at 38. FAT32's record
            // follows the longer FAT32 block at 66. Both take only the low 32 bits of the serial.
            putFatRecord(s, 38, quint32(serial), name, "FAT16   ");
            break;
        case FileSystem::Fat32:
            putFatRecord(s, 66, quint32(serial), name, "FAT32   ");
            break;
        case FileSystem::Ntfs:
            // NTFS and exFAT overwrite the jump bytes and the OEM name put at the top. For NTFS,
            // the full 64-bit serial goes at 72.
            put(s, 0, "\xEB\x52\x90");
            put(s, 3, "NTFS    ");
            qToLittleEndian(serial, s.data() + 72);
            break;
        case FileSystem::ExFat:
            put(s, 0, "\xEB\x76\x90");
            put(s, 3, "EXFAT   ");
            qToLittleEndian(quint64(0x100000), s.data() + 72);  // the volume length, no serial
            // exFAT's serial is 32 bits at offset 100, because 72 holds the volume length instead.
            qToLittleEndian(quint32(serial), s.data() + 100);
            break;
    }
    s[510] = char(0x55);
    s[511] = char(0xAA);
    return *this;
}

DiskImageBuilder& DiskImageBuilder::withoutSignature(quint32 number) {
    QByteArray& s = sector(number);
    // Used on a sector never written before, this creates it zeroed, which leaves it without a
    // signature as well.
    s[510] = 0;
    s[511] = 0;
    return *this;
}

DiskImageBuilder& DiskImageBuilder::size(qint64 bytes) {
    size_ = bytes;
    return *this;
}

QByteArray DiskImageBuilder::bytes() const {
    // With sectors 0 and 2048 touched, end is 2049 × 512 = 1,049,088 bytes.
    const qint64 end = sectors_.isEmpty() ? 0 : (qint64(sectors_.lastKey()) + 1) * kSector;
    QByteArray image(size_ >= 0 ? size_ : end, '\0');
    for (auto it = sectors_.cbegin(); it != sectors_.cend(); ++it) {
        const qint64 offset = qint64(it.key()) * kSector;
        // A set size can be shorter than the touched sectors. Sectors that start past the end are
        // dropped, and one that crosses the end is cut. For example, with size 1000, sector 1
        // keeps 488 bytes.
        if (offset < image.size()) {
            image.replace(offset, std::min<qint64>(kSector, image.size() - offset),
                          it.value().first(std::min<qint64>(kSector, image.size() - offset)));
        }
    }
    return image;
}

void DiskImageBuilder::writeTo(const QString& hostPath) const {
    QFile file(hostPath);
    const QByteArray image = bytes();
    // On failure, ASSERT_TRUE returns from this void function and names the path.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(image) == image.size())
        << hostPath.toStdString();
}

DiskImageBuilder DiskImageBuilder::fat16AtChs(quint32 serial) {
    // The LBA field is 0, but CHS head 1, sector 1 on 255 heads of 63 sectors is
    // (0×255+1)×63+(1−1) = 63, which is where the boot sector goes.
    return DiskImageBuilder().partition(0, 0x06, 0, 1, 1).bootSector(63, FileSystem::Fat16, serial);
}

DiskImageBuilder DiskImageBuilder::fat32AtLba2048(quint32 serial) {
    // LBA 2048 is cylinder 0, head 32, sector 33 on 255 heads of 63 sectors.
    return DiskImageBuilder()
        .partition(0, 0x0C, 2048, 32, 33)
        .bootSector(2048, FileSystem::Fat32, serial);
}

DiskImageBuilder DiskImageBuilder::ntfs(quint64 serial) {
    return DiskImageBuilder()
        .partition(0, 0x07, 2048, 32, 33)
        .bootSector(2048, FileSystem::Ntfs, serial);
}

DiskImageBuilder DiskImageBuilder::superfloppy(quint32 serial) {
    // There is no partition call, so sector 0 is the FAT16 boot sector itself. size extends the
    // image to 64 sectors, 32,768 bytes.
    return DiskImageBuilder().bootSector(0, FileSystem::Fat16, serial).size(64 * kSector);
}

DiskImageBuilder DiskImageBuilder::type0EWithoutSignature(quint32 serial) {
    return DiskImageBuilder()
        .partition(0, 0x0E, 2048, 32, 33)
        .bootSector(2048, FileSystem::Fat16, serial)
        .withoutSignature(2048);
}

DiskImageBuilder DiskImageBuilder::zeroFirstEntry(quint32 serial) {
    return DiskImageBuilder()
        .partition(1, 0x06, 2048, 32, 33)
        .bootSector(2048, FileSystem::Fat16, serial);
}
