#pragma once

#include "tunewright/library/songs/listrowmodel.h"

// Adds the used songs of Songs whose Matched is set as rows of the list, in record order. Each
// key is SongCount written twice before the song's path; the rows are numbered over all matched
// songs, so a song whose key the list already holds (one path twice) is not listed and its
// number is skipped.
void ListFoundSongs(ListRowModel& list);
