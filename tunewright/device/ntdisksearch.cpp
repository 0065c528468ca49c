/*
 * Finds the player among the USB storage disks of the NT family by reading raw sectors. For each
 * USBSTOR key it opens the disk, reads sector 0, finds the first partition's boot sector and takes
 * its volume serial. A signed boot sector with a nonzero serial marks the matching drives of the
 * shared Drives table with UsbDiskMark and stops the search; ListingBatch::pcLines then leaves
 * those drives out. A disk without such a sector offers every drive whose stored serial is 0 to
 * the FormatOffer, and a disk with no partition gets a message.
 */
#include "tunewright/device/ntdisksearch.h"

#include <QCoreApplication>

#include "platform/machine/bootsector.h"
#include "platform/machine/machine.h"
#include "platform/machine/rawdisk.h"
#include "platform/prompts/prompts.h"
#include "tunewright/device/drives.h"
#include "tunewright/device/formatoffer.h"
#include "tunewright/device/mdlfindusb.h"

using platform::BootSector;

namespace {

// Byte offsets into sector 0 that bootSectorOf reads.
constexpr int FirstHead = 447;
constexpr int FirstSectorByte = 448;
constexpr int FirstType = 450;

quint8 byteAt(const QByteArray& sector, int offset) {
    return quint8(sector.at(offset));
}

// The first partition's boot sector and its serial. A disk whose first sector is itself a FAT
// boot sector (no partition table) is read from there, or a player without a table is missed.
std::optional<std::pair<QByteArray, quint32>> bootSectorOf(const platform::RawDisk& disk,
                                                           const QByteArray& mbr) {
    switch (BootSector::fatKind(mbr)) {
    case BootSector::Fat::Fat16:
        return std::pair{mbr, GetFat16VolumeSerial(mbr)};
    case BootSector::Fat::Fat32:
        return std::pair{mbr, GetFat32VolumeSerial(mbr)};
    case BootSector::Fat::None:
        break;
    }
    // When both bytes are zero there is no boot sector to read; the caller reports this as "No
    // Partition".
    if (byteAt(mbr, FirstHead) == 0 && byteAt(mbr, FirstSectorByte) == 0) {
        return std::nullopt;
    }
    const std::optional<quint32> sector = BootSector::firstPartition(mbr);
    // The sector number is widened to qint64 before the multiply, so a large start still gives the
    // right byte offset; sector 63 begins at byte 63 × kSize. Without a start sector, the serial
    // is read from a zero-filled sector.
    const QByteArray boot = sector ? disk.read(qint64(*sector) * BootSector::kSize)
                                   : QByteArray(BootSector::kSize, '\0');
    // The type byte of sector 0 picks the reader, not anything in the boot sector itself.
    return std::pair{boot, VolumeSerialByType(byteAt(mbr, FirstType), boot)};
}

void markDrivesWithSerial(quint32 serial) {
    const platform::Machine& machine = platform::Machine::current();
    for (int index = DriveTable::FirstFilled; index <= DriveTable::Last; ++index) {
        DriveInfo& drive = Drives[index];
        // Each drive's serial is looked up from the machine at this point, not taken from the
        // table's SerialNumber.
        if (!drive.Root.isEmpty() && machine.volume(drive.Root.front()).serial == serial) {
            drive.DeviceMark = UsbDiskMark;
        }
    }
}

void offerDrivesWithoutSerial(FormatOffer& formatDisk) {
    for (int index = DriveTable::FirstFilled; index <= DriveTable::Last; ++index) {
        const DriveInfo& drive = Drives[index];
        // This uses the table's stored SerialNumber, unlike the marking above.
        if (!drive.Root.isEmpty() && drive.SerialNumber == 0) {
            formatDisk.offer(drive.Root);
        }
    }
}

}  // namespace

QString DevicePathOfKey(const QString& diskKey) {
    QString path = diskKey;
    int from = 0;
    // Only the first three '#' are replaced: "a#b#c#d#e" becomes "a\b\c\d#e".
    for (int replaced = 0; replaced < 3; ++replaced) {
        const qsizetype at = path.indexOf(u'#', from);
        if (at < 0) {
            break;
        }
        path[at] = u'\\';
        from = int(at) + 1;
    }
    return path;
}

void NtDiskSearch(const QStringList& diskKeys, FormatOffer& formatDisk) {
    for (const QString& name : diskKeys) {
        // The match is case-sensitive.
        if (!name.contains(QStringLiteral("USBSTOR"))) {
            continue;
        }
        const std::optional<platform::RawDisk> disk =
            platform::RawDisk::open(DevicePathOfKey(name));
        if (!disk) {
            continue;
        }
        const QByteArray mbr = disk->read(0);
        const auto boot = bootSectorOf(*disk, mbr);
        if (!boot) {
            platform::prompts().message(QStringLiteral("No Partition"),
                                        QCoreApplication::applicationName(),
                                        platform::Prompts::Buttons::Ok,
                                        platform::Prompts::Icon::None);
            continue;
        }
        const auto& [sector, serial] = *boot;
        // A missing signature and a serial of 0 are treated alike: the drives are offered for
        // formatting.
        if (BootSector::hasSignature(sector) && serial != 0) {
            markDrivesWithSerial(serial);
            // Only the first matching disk marks drives; later keys are not opened.
            return;
        }
        // After offering, the loop goes on to the next key, so later disks are still tried and can
        // offer the same drives again.
        offerDrivesWithoutSerial(formatDisk);
    }
}
