#pragma once

#include "tunewright/device/driveinfo.h"
#include "tunewright/device/drivetable.h"

// The drive table of the run: filled at start-up for C: to Z:, the player's drive marked.
extern DriveTable Drives;
