#pragma once

#include <QList>

#include "tunewright/library/songs/listrowmodel.h"

// Taking rows out of the play list. The songs of the rows taken out are marked as removed in
// Songs (by the path in the row's key), so the song tree no longer lists them.

// "Delete item": takes out the row at the position (from 0). The rows below it are numbered
// again by position, with the pattern of the count before, and keyed by their position before
// their path; a key that another row already holds takes a higher number instead. A row whose
// key names no path keeps its key. A sorted list is sorted once, at the end.
void DeleteListRow(ListRowModel& list, int position);

// "Remove select": takes out the rows at the positions (from 0) and numbers the rest again;
// the keys stay. An empty list stays as it is.
void RemoveListRows(ListRowModel& list, const QList<int>& positions);
