#include "tunewright/library/playlistedit/listrowremoval.h"

#include "tunewright/library/playlistedit/removedsongs.h"
#include "tunewright/library/songs/listrows.h"
#include "tunewright/library/songs/rowkey.h"
#include "tunewright/library/songs/rownumbers.h"

namespace {

// The row's position before its path, or a number no row uses with that path.
QString freeRowKey(const ListRowModel& list, qint64 number, const QString& path) {
    QString key = RowKey(number, path);
    while (list.indexOfKey(key) >= 0) {
        number += list.count();
        key = RowKey(number, path);
    }
    return key;
}

}  // namespace

void DeleteListRow(ListRowModel& list, int position) {
    const QString mask = NumberMask(list.count());
    FlagRemovedSongs({PathFromRowKey(list.key(position))});
    list.removeRowAt(position);
    list.holdPlacing();
    // The keys below are let go first, so no new key meets the old key of a row below it.
    QStringList paths;
    for (int row = position; row < list.count(); ++row) {
        paths.append(PathFromRowKey(list.key(row)));
        if (!paths.last().isEmpty()) {
            list.setKey(row, QString());
        }
    }
    for (int row = position; row < list.count(); ++row) {
        const QString& path = paths.at(row - position);
        if (!path.isEmpty()) {
            list.setKey(row, freeRowKey(list, row + 1, path));
        }
        list.setText(row, FormatRowNumber(row + 1, mask));
    }
    list.settle();
}

void RemoveListRows(ListRowModel& list, const QList<int>& positions) {
    if (list.count() == 0) {
        return;
    }
    QSet<QString> paths;
    for (const int row : positions) {
        paths.insert(PathFromRowKey(list.key(row)));
    }
    FlagRemovedSongs(paths);
    list.removeRowsAt(positions);
    RenumberListItems(list);
}
