/*
 * Chooses the device search for the running Windows. NT searches the subkeys of the disk class key
 * and may offer drives to formatDisk. Other versions run the Windows 98 or Windows 95 search over
 * the subkeys of the SCSI enumeration key.
 */
#include "tunewright/device/checksubdeive.h"

#include "platform/machine/desktopdisks.h"
#include "platform/machine/machine.h"
#include "tunewright/device/ntdisksearch.h"
#include "tunewright/device/scsisearch.h"
#include "tunewright/device/subkeynames.h"

namespace {

bool isWindows98(const platform::Machine& machine) {
    // Version 4.10 is Windows 98; any other version outside NT falls through to the Windows 95
    // search.
    constexpr int Major = 4;
    constexpr int Minor = 10;
    return machine.versionMajor() == Major && machine.versionMinor() == Minor;
}

}  // namespace

void CheckSubDeive(FormatOffer& formatDisk) {
    const platform::Machine& machine = platform::Machine::current();
    if (machine.isNT()) {
        NtDiskSearch(SubKeyNames(platform::DesktopDisks::kClassKey), formatDisk);
    } else if (isWindows98(machine)) {
        Win98Search(SubKeyNames(ScsiEnumKey));
    } else {
        Win95Search(SubKeyNames(ScsiEnumKey));
    }
}
