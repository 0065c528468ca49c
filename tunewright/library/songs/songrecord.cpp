#include "tunewright/library/songs/songrecord.h"

#include <QStringBuilder>
#include <algorithm>

QString SongRecord::fullPath() const {
    QString path = Folder % QLatin1Char('\\') % FileName;
    // Each pair of backslashes becomes one, from the left on (three make two), in place: asked
    // for at each step of every song.
    const auto doubled = std::adjacent_find(
        path.cbegin(), path.cend(), [](QChar a, QChar b) { return a == u'\\' && b == u'\\'; });
    if (doubled == path.cend()) {
        return path;
    }
    qsizetype to = doubled - path.cbegin();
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
