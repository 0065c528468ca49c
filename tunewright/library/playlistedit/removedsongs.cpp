/*
 * Sets Removed on each Songs record whose full path is listed, walking from record 1 up to the
 * first unused record or Capacity.
 */
#include "tunewright/library/playlistedit/removedsongs.h"

#include "tunewright/library/songs/songs.h"

void FlagRemovedSongs(const QSet<QString>& paths) {
    if (paths.isEmpty()) {
        return;
    }
    for (int n = 1; n <= SongTable::Capacity && Songs.record(n).isUsed(); ++n) {
        SongRecord& song = Songs.record(n);
        if (paths.contains(song.fullPath())) {
            song.Removed = -1;
        }
    }
}
