/*
 * Holds the genre box's names as one string and converts ID3v1 genre numbers to and from positions
 * in it. The split list is built once and shared by both conversions. Each conversion shifts by
 * one place below the gap and not above it.
 */
#include "tunewright/id3v1/genrelist.h"

const QString GenreList = QStringLiteral(
    "Unknown|Blues|Classic Rock|Country|Dance|Disco|Funk|Grunge|Hip-Hop|Jazz|Metal|New Age|"
    "Oldies|Other|Pop|R&B|Rap|Reggae|Rock|Techno|Industrial|Alternative|Ska|Death Metal|"
    "Pranks|Soundtrack|Euro-Techno|Ambient|Trip-Hop|Vocal|Jazz+Funk|Fusion|Trance|"
    "Classical|Instrumental|Acid|House|Game|Sound Clip|Gospel|Noise|AlternRock|Bass|Soul|"
    "Punk|Space|Meditative|Instrumental Pop|Instrumental Rock|Ethnic|Gothic|Darkwave|"
    "Techno-Industrial|Electronic|Pop-Folk|Eurodance|Dream|Southern Rock|Comedy|Cult|"
    "Gangsta|Top 40|Christian Rap|Pop/Funk|Jungle|Native American|Cabaret|New Wave|"
    "Psychadelic|Rave|Showtunes|Trailer|Lo-Fi|Tribal|Acid Punk|Acid Jazz|Polka|Retro|"
    "Musical|Rock & Roll|Hard Rock|Folk|Folk/Rock|National Folk|Swing|Bebob|Latin|Revival|"
    "Celtic|Bluegrass|Avantgarde|Gothic Rock|Progressive Rock|Psychedelic Rock|"
    "Symphonic Rock|Slow Rock|Big Band|Chorus|Easy Listening|Acoustic|Humour|Speech|"
    "Chanson|Opera|Chamber Music|Sonata|Symphony|Booty Bass|Primus|Porn Groove|Satire|"
    "Slow Jam|Club|Tango|Samba|Folklore");

namespace {

// Positions 1 to 84 carry the numbers 0 to 83 and positions 85 to 115 the numbers 85 to 115:
// the list has no name for 84.
constexpr int LastBeforeGap = 84;
constexpr int LastPosition = 115;

}  // namespace

const QStringList& GenreNames() {
    // Built on first use and kept; the split yields 116 names.
    static const QStringList names = GenreList.split(u'|');
    return names;
}

std::optional<QString> V1GenreName(int number) {
    if (number < 0 || number == LastBeforeGap || number > LastPosition) {
        return std::nullopt;
    }
    // For example, 0 gives position 1, Blues; 83 gives position 84, Swing; 85 gives position 85,
    // Bebob.
    return GenreNames().at(number < LastBeforeGap ? number + 1 : number);
}

std::optional<int> V1GenreNumber(const QString& name) {
    const qsizetype position = GenreNames().indexOf(name);
    // Position 0 is Unknown and -1 means the name was not found; both give none.
    if (position < 1) {
        return std::nullopt;
    }
    // For example, Swing at position 84 gives 83, and Bebob at 85 gives 85.
    return int(position <= LastBeforeGap ? position - 1 : position);
}
