#include "tunewright/library/songs/songtags.h"

#include <optional>

#include "tunewright/id3v1/genrelist.h"
#include "tunewright/id3v1/id3v1fields.h"

bool TakeId3v1Fields(SongRecord& song) {
    const std::optional<Id3v1Fields> block = ReadId3v1Fields(song.fullPath());
    if (!block) {
        return false;
    }
    song.Title = block->Title;
    song.Artist = block->Artist;
    song.Album = block->Album;
    song.Genre = V1GenreName(block->Genre).value_or(QString());
    return true;
}
