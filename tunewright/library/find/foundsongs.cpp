/*
 * Counts the flagged songs first, so that every listed row number is formatted with one mask sized
 * for the whole result.
 */
#include "tunewright/library/find/foundsongs.h"

#include "platform/machine/drivemap.h"
#include "tunewright/library/songs/listrows.h"
#include "tunewright/library/songs/rownumbers.h"
#include "tunewright/library/songs/songs.h"

void ListFoundSongs(ListRowModel& list) {
    const platform::KeepDrivesOpen keep;
    qint64 matched = 0;
    // The walk stops at the first unused record, so only the used records from record 1 up to that
    // point are counted.
    for (int n = 1; n <= SongTable::Capacity && Songs.record(n).isUsed(); ++n) {
        matched += Songs.record(n).Matched != 0 ? 1 : 0;
    }
    // The mask is sized for one more than the match count; with 9 matches it is sized for 10.
    const QString mask = NumberMask(matched + 1);
    const QString number = QString::number(SongCount);
    const QString keyNumber = number + number;
    qint64 rowNumber = 1;
    for (int n = 1; n <= SongTable::Capacity && Songs.record(n).isUsed(); ++n) {
        const SongRecord& song = Songs.record(n);
        if (song.Matched != 0) {
            const QString path = song.fullPath();
            AddSongListItem(list, keyNumber + path, path, n, rowNumber++, mask);
        }
    }
}
