#pragma once

#include <QString>
#include <QStringList>

// The path below the folder from, put below the folder to, joined by one backslash:
// "C:\WINDOWS\Favorites\Links\x.url" from "C:\WINDOWS\Favorites" to "E:\Favorites" is
// "E:\Favorites\Links\x.url". The one rule that places a user folder's file on the other side
// and finds its counterpart there.
QString RebasePath(const QString& path, const QString& from, const QString& to);

// The destinations of the sources, in their order. Mode 0 (the MP3 files of whole drives): root
// followed by each path less its drive letter and colon ("D:\Backup" and "E:\Music\a.mp3" give
// "D:\Backup\Music\a.mp3"). Any other mode (a user folder): each path below the folder from,
// put below root.
QStringList RebasePathList(const QStringList& list, const QString& root, int mode,
                           const QString& from = {});
