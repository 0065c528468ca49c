/*
 * Turns the play list into playlist file bytes. PlayListPaths gathers one path per row, in row
 * order, and EncodePlaylist writes each path it can, keeping the positions of the others so the
 * caller can report them.
 */
#include "tunewright/library/playlists/playlistwriter.h"

#include "tunewright/library/songs/rowfilepath.h"

QStringList PlayListPaths(const ListRowModel& list) {
    QStringList paths;
    for (int row = 0; row < list.count(); ++row) {
        paths.append(RowFilePath(list, row));
    }
    return paths;
}

PlaylistBytes EncodePlaylist(const QStringList& paths, const platform::AnsiCodec& codec) {
    PlaylistBytes playlist;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const std::optional<QByteArray> line =
            paths.at(i).isEmpty() ? std::nullopt : codec.encodeExactly(paths.at(i));
        if (line) {
            playlist.bytes += *line + "\r\n";
        } else {
            // The position is the index into paths, which for the output of PlayListPaths is the
            // row number.
            playlist.leftOut.append(i);
        }
    }
    return playlist;
}
