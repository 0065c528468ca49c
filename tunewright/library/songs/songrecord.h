#pragma once

#include <QString>
#include <QtGlobal>

// One collected song. The truth values are 16-bit with true as -1, as the find and the play
// list store them.
struct SongRecord {
    QString Folder;    // with or without a trailing backslash, as the filler got it
    QString FileName;  // empty: the record is unused
    QString Title;
    QString Artist;
    QString Album;
    QString Genre;
    qint16 Matched = 0;
    qint16 Removed = 0;

    // The record of the file at a path: Folder up to and with its last backslash, FileName after
    // it. A path that is already the full path those make is kept as it.
    static SongRecord ofPath(const QString& path);

    bool isUsed() const { return !FileName.isEmpty(); }
    // Folder, a backslash and FileName, with doubled backslashes made single ("C:\" + "a.mp3").
    QString fullPath() const;

    // The path fullPath made last and the texts it was made from, kept by fullPath alone: the
    // song's ID3v1 read, its tree node, its row key and its size all ask for it.
    struct PathMade {
        QString folder;
        QString fileName;
        QString path;
    };
    mutable PathMade pathMade{};
};
