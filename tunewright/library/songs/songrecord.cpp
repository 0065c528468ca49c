#include "tunewright/library/songs/songrecord.h"

QString SongRecord::fullPath() const {
    QString path = Folder + QLatin1Char('\\') + FileName;
    path.replace(QLatin1String("\\\\"), QLatin1String("\\"));
    return path;
}
