/*
 * Rebuilds the drive table from the machine's drives, lets the device search mark the player's
 * drive, and then records that drive's root in DeviceDrive.
 */
#include "tunewright/device/findalllogicaldisk.h"

#include "platform/machine/machine.h"
#include "tunewright/device/checksubdeive.h"
#include "tunewright/device/devicedrive.h"
#include "tunewright/device/drives.h"

namespace {

void fillDrives() {
    const platform::Machine& machine = platform::Machine::current();
    Drives.clear();
    for (const QChar letter : machine.drives().letters()) {
        const int index = DriveTable::indexOf(letter);
        // This skips A: and B:, and also any letter that indexOf rejects with 0.
        if (index < DriveTable::FirstFilled) {
            continue;
        }
        const platform::VolumeInfo volume = machine.volume(letter);
        // Each drive starts with an empty mark; only the device search that follows can set it.
        Drives[index] = {QString(letter) + QStringLiteral(":\\"), QString(), volume.serial,
                         volume.label};
    }
}

}  // namespace

void FindAllLogicalDisk(FormatOffer& formatDisk) {
    fillDrives();
    CheckSubDeive(formatDisk);
    // Each run starts from Not Found. The loop overwrites on every marked drive, so the last one,
    // the highest letter, wins.
    DeviceDrive = DeviceNotFound;
    for (int index = DriveTable::FirstFilled; index <= DriveTable::Last; ++index) {
        const DriveInfo& drive = Drives[index];
        if (drive.DeviceMark == UsbDiskMark && !drive.Root.isEmpty()) {
            DeviceDrive = drive.Root;
        }
    }
}
