/*
 * Keeps one 128-byte ID3v1 block in a fixed array and reads and writes its fields at fixed
 * offsets. Texts pass through the caller's AnsiCodec. Reading cuts a field at its first NUL and
 * trims trailing blanks. Writing fits the encoded text to the field's width and pads the rest with
 * blanks. Track and genre are raw single bytes at the end, and fromBytes is the only way to load
 * outside bytes.
 */
#include "tunewright/id3v1/id3v1tag.h"

#include <QByteArray>
#include <algorithm>

namespace {

constexpr QByteArrayView Marker("TAG");
constexpr int TrackOffset = 126;
constexpr int GenreOffset = 127;

// Byte range of one text field inside the block: its start offset and its width.
struct Place {
    int offset;
    int width;
};

// The comment has 29 bytes: the track byte follows it without a NUL between.
constexpr Place placeOf(Id3v1Tag::Text text) {
    // The fields abut, so each offset is the one before plus its width: 3+30=33, 33+30=63,
    // 63+30=93, 93+4=97, and 97+29=126, which is TrackOffset.
    switch (text) {
        case Id3v1Tag::Text::Title:
            return {3, 30};
        case Id3v1Tag::Text::Artist:
            return {33, 30};
        case Id3v1Tag::Text::Album:
            return {63, 30};
        case Id3v1Tag::Text::Year:
            return {93, 4};
        case Id3v1Tag::Text::Comment:
            return {97, 29};
    }
    // Not reached for any enumerator; a zero-width place selects no bytes.
    return {0, 0};
}

}  // namespace

Id3v1Tag::Id3v1Tag() {
    std::copy(Marker.begin(), Marker.end(), bytes_.begin());
    // Blanks rather than NULs, so an unset text reads back empty after trimming and matches what
    // setText pads with.
    std::fill(bytes_.begin() + Marker.size(), bytes_.end(), ' ');
    // These overwrite the last two blanks; 255 is the no-genre value.
    setTrack(0);
    setGenre(255);
}

std::optional<Id3v1Tag> Id3v1Tag::fromBytes(QByteArrayView bytes) {
    // The size must be exactly 128, and the marker test is case-sensitive, so a block starting
    // "tag" is rejected.
    if (bytes.size() != Size || !bytes.startsWith(Marker)) {
        return std::nullopt;
    }
    Id3v1Tag tag;
    // All 128 bytes replace the default block, so the marker, track and genre all come from the
    // input.
    std::copy(bytes.begin(), bytes.end(), tag.bytes_.begin());
    return tag;
}

Id3v1Fields Id3v1Tag::fields(const platform::AnsiCodec& codec) const {
    return {text(Text::Title, codec),
            text(Text::Artist, codec),
            text(Text::Album, codec),
            text(Text::Year, codec),
            text(Text::Comment, codec),
            static_cast<quint8>(bytes_[TrackOffset]),
            genre()};
}

quint8 Id3v1Tag::genre() const {
    return static_cast<quint8>(bytes_[GenreOffset]);
}

QString Id3v1Tag::text(Text text, const platform::AnsiCodec& codec) const {
    const Place place = placeOf(text);
    // No code page makes a NUL byte part of another character: the text ends at the first.
    const QByteArrayView field = bytes().sliced(place.offset, place.width);
    const qsizetype nul = field.indexOf('\0');
    // With no NUL the whole field is decoded; "Abc\0xyz" decodes as "Abc".
    QString value = codec.decode(nul >= 0 ? field.first(nul) : field);
    qsizetype end = value.size();
    // Only U+0020 is trimmed, so "Abc   " becomes "Abc" but a trailing tab stays.
    while (end > 0 && value.at(end - 1) == u' ') {
        --end;
    }
    value.truncate(end);
    return value;
}

void Id3v1Tag::setText(Text text, const QString& value, const platform::AnsiCodec& codec) {
    const Place place = placeOf(text);
    // The copy below relies on encodeFitting returning at most place.width bytes, or it would run
    // into the next field.
    const QByteArray bytes = codec.encodeFitting(value, place.width);
    const auto field = bytes_.begin() + place.offset;
    // copy returns the end of the written bytes and the fill blanks from there to the field's end;
    // 5 bytes written to Title leave 25 blanks at offsets 8 to 32.
    std::fill(std::copy(bytes.begin(), bytes.end(), field), field + place.width, ' ');
}

void Id3v1Tag::setTrack(quint8 track) {
    bytes_[TrackOffset] = static_cast<char>(track);
}

void Id3v1Tag::setGenre(quint8 genre) {
    bytes_[GenreOffset] = static_cast<char>(genre);
}
