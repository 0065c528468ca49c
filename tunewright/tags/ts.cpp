#include "tunewright/tags/ts.h"

#include "platform/files/winattributes.h"
#include "platform/files/winfiles.h"

namespace ts {

bool FileExists(const QString& path) {
    return platform::files::openRead(path) != nullptr;
}

QString TrimChars(QString s, const QString& chars, Qt::CaseSensitivity compare) {
    while (!s.isEmpty() && chars.contains(s.front(), compare)) {
        s.remove(0, 1);
    }
    while (!s.isEmpty() && chars.contains(s.back(), compare)) {
        s.chop(1);
    }
    return s;
}

bool ClearFileAttribute(const QString& path, unsigned attr) {
    // On the file the checked walk opens, never on whatever its path names a moment later.
    return platform::files::setAttributesAt(path, 0, attr);
}

}  // namespace ts
