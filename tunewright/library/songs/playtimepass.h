#pragma once

#include <QString>
#include <optional>

#include "tunewright/library/songs/listrowmodel.h"

// Times every row of the list by the file its key names, writes each row's time column and
// returns the text for status panel 4. Window messages run after the first row and then every
// 50 ms; when a command meanwhile removes rows, clears the list or deletes it, the pass stops
// and returns nothing. Files are opened here a batch at a time and read on the pool's threads
// too (PlayLengthReads).
// A file whose length cannot be read gets an empty time and adds nothing to the total.
std::optional<QString> TimeListRows(ListRowModel& list);
