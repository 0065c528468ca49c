#pragma once

#include "tunewright/library/songs/listrowmodel.h"

// MoveUp and MoveDown: two rows exchange everything the list shows but their numbers, with
// their keys and read paths; their pictures stay. A sorted list is sorted once, at the end.
void ExchangeRows(ListRowModel& list, int a, int b);
