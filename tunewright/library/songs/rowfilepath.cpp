/*
 * Prefers the path recovered from the row's key and falls back on the row's read path.
 */
#include "tunewright/library/songs/rowfilepath.h"

#include "tunewright/library/songs/rowkey.h"

QString RowFilePath(const ListRowModel& list, int row) {
    const QString path = PathFromRowKey(list.key(row));
    return path.isEmpty() ? list.readPath(row) : path;
}
