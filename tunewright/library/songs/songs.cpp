/*
 * Holds the single definitions of the run's global song table and song counter.
 */
#include "tunewright/library/songs/songs.h"

SongTable Songs;
qint32 SongCount = 0;
