#pragma once

#include "tunewright/library/songs/songrecord.h"

// Title, artist, album and genre (its name, empty when the number has none) from the ID3v1
// block of the file at the song's full path, as the collection and the playlist reader take
// them. False, and the record unchanged, when the file has no block or cannot be read.
bool TakeId3v1Fields(SongRecord& song);
