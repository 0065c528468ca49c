#pragma once

#include <QtGlobal>

#include "tunewright/library/songs/songtable.h"

// The song list of the run, empty at start.
extern SongTable Songs;
// The count of songs added in this run; never reset, it only makes row keys unique.
extern qint32 SongCount;
