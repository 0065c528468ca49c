#include "tunewright/library/songs/songrecord.h"

#include <QStringBuilder>

QString SongRecord::fullPath() const {
    QString path = Folder % QLatin1Char('\\') % FileName;
    // Each pair of backslashes becomes one, from the left on (three make two), in place: asked
    // for at each step of every song.
    qsizetype to = path.indexOf(QLatin1String("\\\\"));
    if (to < 0) {
        return path;
    }
    QChar* text = path.data();
    for (qsizetype from = to; from < path.size();) {
        const QChar c = text[from];
        const bool pair = c == u'\\' && from + 1 < path.size() && text[from + 1] == u'\\';
        text[to++] = c;
        from += pair ? 2 : 1;
    }
    path.truncate(to);
    return path;
}
