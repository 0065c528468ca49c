#include "tunewright/library/playlists/playlistreader.h"

#include <algorithm>
#include <utility>

#include "platform/files/readonlyfile.h"
#include "platform/machine/ansicodec.h"
#include "platform/machine/drivemap.h"
#include "tunewright/library/playlists/playlistlines.h"
#include "tunewright/library/songs/listrows.h"
#include "tunewright/library/songs/rowkey.h"
#include "tunewright/library/songs/rownumbers.h"
#include "tunewright/library/songs/songs.h"
#include "tunewright/library/songs/songtags.h"

namespace {

// Whether a song line names a file after its last backslash (the whole line when it has none).
bool namesFile(const QString& line) {
    return !line.isEmpty() && !line.endsWith(u'\\');
}

SongRecord playlistSong(const QString& line) {
    SongRecord song = SongRecord::ofPath(line);
    // "?" stands for characters that a Windows name cannot hold: no file opens by such a name.
    if (!line.contains(u'?')) {
        TakeId3v1Fields(song);
    }
    return song;
}

}  // namespace

std::optional<QString> ReadPlaylistText(const QString& winPath) {
    const std::optional<platform::ReadOnlyFile> file = platform::ReadOnlyFile::open(winPath);
    const std::optional<QByteArray> bytes = file ? file->read(0, file->size()) : std::nullopt;
    if (!bytes || bytes->size() != file->size()) {
        return std::nullopt;
    }
    return platform::AnsiCodec::system().decode(*bytes);
}

PlaylistSongs LoadPlaylistSongs(const QStringList& lines,
                                const std::function<void(int)>& progress) {
    const platform::KeepDrivesOpen keep;
    const auto songLines = std::count_if(lines.begin(), lines.end(), IsSongLine);
    const qsizetype records = std::min<qsizetype>(songLines, SongTable::Capacity);
    Songs.clearAll();
    PlaylistSongs loaded;
    loaded.lines.reserve(records);
    int next = 1;
    for (const QString& line : lines) {
        const bool takesRecord = IsSongLine(line) && namesFile(line);
        if (takesRecord && next <= SongTable::Capacity) {
            Songs.record(next++) = playlistSong(line);
            loaded.lines.append(line);
        } else if (takesRecord) {
            ++loaded.leftOut;
        }
        // The next record over the song lines, as the bar has always been fed.
        progress(songLines == 0 ? 100 : std::min(100, int(100 * qint64(next) / songLines)));
    }
    return loaded;
}

void ListPlaylistSongs(ListRowModel& list, const QStringList& lines) {
    // Each row looks its file up for its size.
    const platform::KeepDrivesOpen keep;
    const int firstUnused = Songs.firstUnused();
    const QString mask = NumberMask(firstUnused);
    list.reserve(list.count() + firstUnused - 1);
    for (int i = 1; i < firstUnused; ++i) {
        const QString path = Songs.record(i).fullPath();
        QString key = RowKey(i, path);
        const bool namesDrive = !PathFromRowKey(key, path).isEmpty();
        const std::optional<int> row =
            AddSongListItem(list, std::move(key), path, i, list.count() + 1, mask);
        if (row && !namesDrive) {
            list.setReadPath(*row, lines.value(i - 1));
        }
    }
}
