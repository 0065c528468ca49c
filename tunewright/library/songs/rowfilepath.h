#pragma once

#include <QString>

#include "tunewright/library/songs/listrowmodel.h"

// The path of the file that a row names: the path in its key or, for a row whose key names none
// (a relative playlist line), the read path that the row carries.
QString RowFilePath(const ListRowModel& list, int row);
