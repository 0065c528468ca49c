/*
 * Defines the program-wide song table and its song count, which starts at zero.
 */
#include "tunewright/library/songs.h"

SongTable Songs;
qint32 SongCount = 0;
