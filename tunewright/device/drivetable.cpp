/*
 * Maps drive letters to indexes from 1 and stores one DriveInfo for each letter.
 */
#include "tunewright/device/drivetable.h"

int DriveTable::indexOf(QChar letter) {
    const char16_t capital = letter.toUpper().unicode();
    if (capital < u'A' || capital > u'Z') {
        return 0;
    }
    // For example, 'e' becomes 'E', and 'E' - 'A' + 1 gives 5.
    return capital - u'A' + First;
}

DriveInfo& DriveTable::operator[](int index) {
    // at() checks the bound, so the index 0 that indexOf gives for a non-letter throws here.
    return drives_.at(index - First);
}

const DriveInfo& DriveTable::operator[](int index) const {
    return drives_.at(index - First);
}

void DriveTable::clear() {
    drives_.fill(DriveInfo{});
}
