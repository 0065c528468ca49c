#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

#include "platform/machine/ansicodec.h"
#include "tunewright/library/songs/listrowmodel.h"

// Saving the play list: the paths its rows stand for and the playlist file's bytes.

// The path of each row, in row order: the path its key names, else the path it was read with
// from a playlist (empty when it has neither).
QStringList PlayListPaths(const ListRowModel& list);

struct PlaylistBytes {
    QByteArray bytes;
    QList<qsizetype> leftOut;  // positions of the paths that could not be written
};

// One line per path, in the code page, each ending in CR LF. A path that the code page cannot
// hold, or an empty one, is left out rather than written with "?".
PlaylistBytes EncodePlaylist(const QStringList& paths, const platform::AnsiCodec& codec);
