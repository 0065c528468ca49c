/*
 * Tests whether a drive-letter path opens for reading, and trims chosen characters from both ends
 * of a string.
 */
#include "tunewright/tags/ts.h"

#include "platform/files/uniquefd.h"
#include "platform/machine/machine.h"

namespace ts {

bool FileExists(const QString& path) {
    return platform::UniqueFd(platform::Machine::current().drives().openRead(path)).isOpen();
}

// Removes characters from the front first, then the back, so a string made only of them comes back
// empty.
QString TrimChars(QString s, const QString& chars, Qt::CaseSensitivity compare) {
    while (!s.isEmpty() && chars.contains(s.front(), compare)) {
        s.remove(0, 1);
    }
    while (!s.isEmpty() && chars.contains(s.back(), compare)) {
        s.chop(1);
    }
    return s;
}

}  // namespace ts
