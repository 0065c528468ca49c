/*
 * Holds the player's drive root and tells whether a search found one.
 */
#include "tunewright/device/devicedrive.h"

QString DeviceDrive;

bool PlayerDriveKnown() {
    return !DeviceDrive.isEmpty() && DeviceDrive != DeviceNotFound;
}
