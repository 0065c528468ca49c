/*
 * Reads the ID3v1 block of the song's file. Only when a block is found does it overwrite the
 * record's title, artist, album and genre, decoding the texts with the system ANSI codec.
 */
#include "tunewright/library/songs/songtags.h"

#include <optional>

#include "tunewright/id3v1/genrelist.h"
#include "tunewright/id3v1/id3v1fields.h"
#include "tunewright/id3v1/id3v1tag.h"

bool TakeId3v1Fields(SongRecord& song) {
    const std::optional<Id3v1Tag> block = ReadId3v1Tag(song.fullPath());
    if (!block) {
        return false;
    }
    // Only the texts a song keeps are decoded.
    const platform::AnsiCodec codec = platform::AnsiCodec::system();
    song.Title = block->text(Id3v1Tag::Text::Title, codec);
    song.Artist = block->text(Id3v1Tag::Text::Artist, codec);
    song.Album = block->text(Id3v1Tag::Text::Album, codec);
    // A genre number without a name sets Genre to empty, replacing whatever value the record held
    // before.
    song.Genre = V1GenreName(block->genre()).value_or(QString());
    return true;
}
