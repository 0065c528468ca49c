/*
 * Builds the list rows for songs in Songs and renumbers a list's row texts. A row takes its
 * number, the song's file name and, when the list has more than three columns, the song's tags and
 * its file size, found from a path taken from the row key. Renumbering rewrites only the texts
 * that do not already match their position, then sets all texts at once so a sorted list sorts
 * once.
 */
#include "tunewright/library/songs/listrows.h"

#include <utility>

#include "platform/files/winfiles.h"
#include "tunewright/library/browser/mdlgeticon.h"
#include "tunewright/library/songs/listtexts.h"
#include "tunewright/library/songs/rowkey.h"
#include "tunewright/library/songs/rownumbers.h"
#include "tunewright/library/songs/songs.h"

namespace {
constexpr int NameItem = 1;
constexpr int TitleItem = 3;
constexpr int SizeItem = 7;
}  // namespace

bool ShowsSongDetails(const ListRowModel& list) {
    return list.columnCount() > 3;
}

std::optional<int> AddSongListItem(ListRowModel& list, QString key, const QString& fullPath,
                                   int songNumber, qint64 rowNumber, const QString& mask) {
    std::optional<qint64> bytes;
    if (ShowsSongDetails(list)) {
        const QString path = PathFromRowKey(key, fullPath);
        // With no path from the key there is no size: the size cell stays empty and, having no
        // amount, sorts before rows with sizes.
        bytes = path.isEmpty() ? std::nullopt : platform::files::sizeIfFound(path);
    }
    return AddSongListItem(list, std::move(key), songNumber, rowNumber, SongRowFill{mask}, bytes);
}

std::optional<int> AddSongListItem(ListRowModel& list, QString key, int songNumber,
                                   qint64 rowNumber, const SongRowFill& fill,
                                   std::optional<qint64> bytes) {
    // The rows show the shell's picture of the first song's file, asked for once per fill.
    if (imgMp3Pic.count() >= 1 && !IconAdded && Songs.record(1).isUsed()) {
        AddFileIcon(Songs.record(1).fullPath());
        IconAdded = true;
    }
    const SongRecord& song = Songs.record(songNumber);
    // The row goes in whole, so a sorted list places it once, by all its columns.
    ListRowModel::Cells cells;
    cells.at(0).text = FormatRowNumber(rowNumber, fill.mask);
    cells.at(NameItem).text = song.FileName;
    if (ShowsSongDetails(list)) {
        int column = TitleItem;
        // Title, Artist, Album and Genre fill columns 3 to 6; column 2 stays empty.
        for (const QString* field : {&song.Title, &song.Artist, &song.Album, &song.Genre}) {
            cells.at(column++).text = *field;
        }
        if (bytes) {
            // The byte count goes in as the amount, so sizes sort by value.
            cells.at(SizeItem) = {SizeText(*bytes, fill.locale), double(*bytes)};
        }
    }
    const int row = list.addRow(std::move(key), std::move(cells));
    // A key already in the list adds no row.
    if (row < 0) {
        return std::nullopt;
    }
    return row;
}

void RenumberListItems(ListRowModel& list) {
    const QString mask = NumberMask(list.count());
    // A list just filled in order shows most of its numbers already, often all: they are kept.
    int row = 0;
    // Stops at the first row whose text is not its position written with the mask.
    while (row < list.count() && IsFormattedRowNumber(list.text(row), row + 1, mask)) {
        ++row;
    }
    // Every number is already right: nothing is set and the views get no change.
    if (row == list.count()) {
        return;
    }
    QStringList numbers;
    numbers.reserve(list.count());
    for (int kept = 0; kept < row; ++kept) {
        numbers.append(list.text(kept));
    }
    for (; row < list.count(); ++row) {
        QString number = list.text(row);
        if (!IsFormattedRowNumber(number, row + 1, mask)) {
            number = FormatRowNumber(row + 1, mask);
        }
        numbers.append(std::move(number));
    }
    // setTexts replaces every text and then sorts at most once, instead of once per changed row.
    list.setTexts(numbers);
}
