#pragma once

#include <QString>
#include <QtGlobal>

namespace platform {
class RegKey;
}

// Marks the drive whose letter the instance key's "CurrentDriveLetterAssignment" begins with,
// read into a buffer of the size given; nothing when it cannot be read or begins with no
// letter from A to Z.
void MarkAssignedLetter(const platform::RegKey& instance, qsizetype bufferSize);
