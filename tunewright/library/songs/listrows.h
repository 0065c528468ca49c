#pragma once

#include <QString>
#include <optional>

#include "tunewright/library/songs/listrowmodel.h"

// Adds record songNumber of Songs as the list's new last row under the key given, which ends
// with the song's full path, its text the row number written with the mask. The title, artist,
// album, genre and size columns are filled only while the list shows more than three columns;
// the size is that of the file the key names, and the time column is left to the timing pass.
// Returns the new row, or nothing when the key is already in the list.
std::optional<int> AddSongListItem(ListRowModel& list, QString key, const QString& fullPath,
                                   int songNumber, qint64 rowNumber, const QString& mask);
// Writes the row texts as 1, 2, 3... in row order, all in one width.
void RenumberListItems(ListRowModel& list);
