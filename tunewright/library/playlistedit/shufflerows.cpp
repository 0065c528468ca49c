/*
 * Shuffles the play list by copying out every row in the generator's order, clearing the list and
 * adding the rows back in that order. Keys, file paths, read paths and the cells up to the genre
 * are copied before the clear, because clear drops them. All rows are added between holdPlacing
 * and settle, so the list is placed once.
 */
#include "tunewright/library/playlistedit/shufflerows.h"

#include <QSet>

#include "platform/files/winfiles.h"
#include "platform/machine/drivemap.h"
#include "platform/machine/userlocale.h"
#include "tunewright/library/browser/mdlgeticon.h"
#include "tunewright/library/songs/listtexts.h"
#include "tunewright/library/songs/rowfilepath.h"
#include "tunewright/library/songs/rowkey.h"
#include "tunewright/library/songs/rownumbers.h"
#include "tunewright/library/songs/songs.h"

namespace {

constexpr int GenreItem = 6;
constexpr int SizeItem = 7;

struct DrawnRow {
    QString key;
    QString path;      // from the key
    QString filePath;  // what its size is looked up by
    QString readPath;
    ListRowModel::SubItemCells cells;
};

}  // namespace

void ShuffleRows(ListRowModel& list, ShuffleGenerator& generator) {
    const int n = list.count();
    if (n == 0) {
        return;
    }
    // Only columns 1 up to the genre are carried over. For example, 8 columns carry 1 to 6, and 4
    // columns carry 1 to 3.
    const int carried = std::min(GenreItem, list.columnCount() - 1);
    QList<DrawnRow> drawn;
    drawn.reserve(n);
    for (const int row : generator.drawOrder(n)) {
        DrawnRow taken{list.key(row),
                       PathFromRowKey(list.key(row)),
                       RowFilePath(list, row),
                       list.readPath(row),
                       {}};
        for (int item = 1; item <= carried; ++item) {
            taken.cells.at(item - 1) = list.subItemCell(row, item);
        }
        drawn.append(taken);
    }
    list.holdPlacing();
    list.clear();
    if (Songs.record(1).isUsed()) {
        AddFileIcon(Songs.record(1).fullPath());
    }
    const platform::KeepDrivesOpen keep;
    const bool sized = list.columnCount() > SizeItem;
    const QLocale locale = platform::userLocale();
    const QString mask = NumberMask(n);
    QSet<QString> keyed;
    for (int i = 1; i <= n; ++i) {
        DrawnRow& row = drawn[i - 1];
        QString key = row.key;
        if (!row.path.isEmpty()) {
            // The first row with a path gets the bare path as its key, and later rows with that
            // path get their new place before it. For example, path X drawn to places 2 and 5
            // gives X and RowKey(5, X).
            key = keyed.contains(row.path) ? RowKey(i, row.path) : row.path;
            keyed.insert(row.path);
        }
        // The size is looked up only when the view has the size column and the row has a file
        // path. If the file is not found, the size cell stays default, since the copied cells stop
        // at the genre.
        if (const auto bytes = sized && !row.filePath.isEmpty()
                                   ? platform::files::sizeIfFound(row.filePath)
                                   : std::nullopt) {
            row.cells.at(SizeItem - 1) = {SizeNumberText(*bytes, locale) + QLatin1String("MB"),
                                          double(*bytes)};
        }
        // Numbers are formatted with the mask for n, so every row uses the same pattern.
        const int added = list.addRow(key, FormatRowNumber(i, mask), row.cells);
        // A row with an empty read path has none set.
        if (!row.readPath.isEmpty()) {
            list.setReadPath(added, row.readPath);
        }
    }
    list.settle();
}
