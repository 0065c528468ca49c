#include "tunewright/library/playlists/playlistwriter.h"

#include "tunewright/library/songs/rowkey.h"

QStringList PlayListPaths(const ListRowModel& list) {
    QStringList paths;
    for (int row = 0; row < list.count(); ++row) {
        const QString path = PathFromRowKey(list.key(row));
        paths.append(!path.isEmpty()
                         ? path
                         : list.data(list.index(row, 0), ListRowModel::ReadPathRole).toString());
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
            playlist.leftOut.append(i);
        }
    }
    return playlist;
}
