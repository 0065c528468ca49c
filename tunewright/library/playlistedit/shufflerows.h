#pragma once

#include "tunewright/library/playlistedit/shufflegenerator.h"
#include "tunewright/library/songs/listrowmodel.h"

// Random: the rows in an order the generator draws, rebuilt from what the list shows. Each row
// is keyed by its bare path, except that every row after the first of one path takes its new
// position before the path, so the keys stay unique; a row whose key names no path keeps its
// key and its read path. The texts are the new positions, the file name and the columns up to
// the genre go along, and in the eight-column view the size is looked up afresh ("3.46MB").
// A sorted list is sorted once, at the end.
void ShuffleRows(ListRowModel& list, ShuffleGenerator& generator);
