/*
 * Reads the instance key's CurrentDriveLetterAssignment value and marks the drive named by its
 * first character as the player's drive in Drives.
 */
#include "tunewright/device/assignedletter.h"

#include "platform/registry/regkey.h"
#include "tunewright/device/drives.h"

void MarkAssignedLetter(const platform::RegKey& instance, qsizetype bufferSize) {
    const std::optional<platform::RegValue> value =
        instance.value(QStringLiteral("CurrentDriveLetterAssignment"), bufferSize);
    const std::optional<QString> text = value ? value->text() : std::nullopt;
    if (!text || text->isEmpty()) {
        return;
    }
    const QChar letter = text->front();
    // Only capitals count here; a lower-case first character leaves the table unchanged, although
    // indexOf would accept it.
    if (letter >= u'A' && letter <= u'Z') {
        Drives[DriveTable::indexOf(letter)].DeviceMark = UsbDiskMark;
    }
}
