/*
 * Defines the one drive table that the device code shares for the run.
 */
#include "tunewright/device/drives.h"

DriveTable Drives;
