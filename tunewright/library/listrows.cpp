/*
 * Fills list rows from song records. Column 0 holds a number and sub-item 1 the file name; lists
 * with more than three columns also get the tag fields in sub-items 3 to 6 and the file's size in
 * sub-item 7.
 */
#include "tunewright/library/listrows.h"

#include "platform/userlocale.h"
#include "platform/winfiles.h"
#include "tunewright/library/listtexts.h"
#include "tunewright/library/mdlgeticon.h"
#include "tunewright/library/rowkey.h"
#include "tunewright/library/rownumbers.h"
#include "tunewright/library/songs.h"

namespace {
constexpr int TitleItem = 3;
constexpr int SizeItem = 7;
}  // namespace

std::optional<int> AddSongListItem(ListRowModel& list, const QString& key, int songNumber,
                                   qint64 rowNumber, const QString& mask) {
    // The rows show the shell's picture of the first song's file, asked for once per fill.
    if (imgMp3Pic.count() >= 1 && !IconAdded && Songs.record(1).isUsed()) {
        AddFileIcon(Songs.record(1).fullPath());
        IconAdded = true;
    }
    // A key the list already holds adds nothing; no row is returned and none of the song's fields
    // are written.
    const int row = list.addRow(key, FormatRowNumber(rowNumber, mask));
    if (row < 0) {
        return std::nullopt;
    }
    const SongRecord& song = Songs.record(songNumber);
    list.setSubItem(row, 1, song.FileName);
    if (list.columnCount() <= 3) {
        return row;
    }
    const QString fields[] = {song.Title, song.Artist, song.Album, song.Genre};
    for (int i = 0; i < 4; ++i) {
        list.setSubItem(row, TitleItem + i, fields[i]);
    }
    const QString path = PathFromRowKey(key);
    // A missing file, or a key that yields no path, leaves the size column empty.
    if (const auto bytes = path.isEmpty() ? std::nullopt : platform::files::sizeIfFound(path)) {
        list.setSubItem(row, SizeItem, SizeText(*bytes, platform::userLocale()));
    }
    return row;
}

void RenumberListItems(ListRowModel& list) {
    // Numbers the rows 1 to count in order, all under one mask sized for the row count; for
    // example, 12 rows get the numbers 1 to 12.
    const QString mask = NumberMask(list.count());
    for (int row = 0; row < list.count(); ++row) {
        list.setText(row, FormatRowNumber(row + 1, mask));
    }
}
