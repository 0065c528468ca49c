#include "tunewright/library/songs/songrecord.h"

QString SongRecord::fullPath() const {
    QString path = Folder + QLatin1Char('\\') + FileName;
    // Asked for at each step of every song: most paths have no doubled backslash to fold.
    if (path.contains(QLatin1String("\\\\"))) {
        path.replace(QLatin1String("\\\\"), QLatin1String("\\"));
    }
    return path;
}
