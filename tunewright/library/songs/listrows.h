#pragma once

#include <QLocale>
#include <QString>
#include <optional>

#include "platform/machine/userlocale.h"
#include "tunewright/library/songs/listrowmodel.h"

// Whether a song's row shows its title, artist, album, genre and size: while the list shows
// more than three columns.
bool ShowsSongDetails(const ListRowModel& list);
// Adds record songNumber of Songs as the list's new last row under the key given, which ends
// with the song's full path, its text the row number written with the mask. The title, artist,
// album, genre and size columns are filled only while ShowsSongDetails; the size is that of the
// file the key names, and the time column is left to the timing pass. Returns the new row, or
// nothing when the key is already in the list.
std::optional<int> AddSongListItem(ListRowModel& list, QString key, const QString& fullPath,
                                   int songNumber, qint64 rowNumber, const QString& mask);
// What the rows of one fill share: the mask their numbers are written with, and the locale
// their sizes are written in, the user's, read once.
struct SongRowFill {
    QString mask;
    QLocale locale = platform::userLocale();
};
// The same with the size of the file the key names already looked up (sizeIfFound) by the
// caller: nothing for a file not found.
std::optional<int> AddSongListItem(ListRowModel& list, QString key, int songNumber,
                                   qint64 rowNumber, const SongRowFill& fill,
                                   std::optional<qint64> bytes);
// Writes the row texts as 1, 2, 3... in row order, all in one width.
void RenumberListItems(ListRowModel& list);
