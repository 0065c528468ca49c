#include "tunewright/library/songs/songrecord.h"

#include <QStringBuilder>
#include <algorithm>

namespace {

QString joinedPath(const QString& folder, const QString& fileName) {
    QString path = folder % QLatin1Char('\\') % fileName;
    // Each pair of backslashes becomes one, from the left on (three make two), in place.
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

// The same characters in the same place. The made path holds its texts, so a change to one can
// only be made elsewhere.
bool sameData(const QString& a, const QString& b) {
    return a.constData() == b.constData() && a.size() == b.size();
}

}  // namespace

SongRecord SongRecord::ofPath(const QString& path) {
    const qsizetype cut = path.lastIndexOf(u'\\');
    SongRecord song;
    song.Folder = path.left(cut + 1);
    song.FileName = path.sliced(cut + 1);
    // The folder's last backslash and the one put after it make a pair, which folds.
    if (cut >= 0 && !path.contains(QLatin1StringView("\\\\"))) {
        song.pathMade = {song.Folder, song.FileName, path};
    }
    return song;
}

QString SongRecord::fullPath() const {
    if (pathMade.path.isNull() || !sameData(Folder, pathMade.folder) ||
        !sameData(FileName, pathMade.fileName)) {
        pathMade = {Folder, FileName, joinedPath(Folder, FileName)};
    }
    return pathMade.path;
}
