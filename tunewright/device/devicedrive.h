#pragma once

#include <QString>

// The player's drive: its root, or "Not Found" once the device search found no player. Empty
// until a search has run.
extern QString DeviceDrive;

inline const QString DeviceNotFound = QStringLiteral("Not Found");

// Whether a search found the player's drive.
bool PlayerDriveKnown();
