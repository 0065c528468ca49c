/*
 * Maps frame kinds to their four-letter identifiers and English titles, and identifiers back to
 * kinds, through one table whose row index is the kind. ID3FrameInfo indexes the table directly,
 * and ID3FrameKind scans it row by row. The numbers in FrameKind are row indices, so inserting,
 * removing or moving a row renumbers every kind after it and breaks those constants.
 */
#include "tunewright/tags/id3frameinfo.h"

#include <iterator>

namespace {

// Both members point at string literals, so the table can be constexpr and its strings never go
// away.
struct Row {
    const char* identifier;
    const char* title;
};

// Indexed by kind: the identifiers in alphabetical order, the two ID3v2.2 meta frames last.
constexpr Row kTable[] = {
    {"????", "No known frame"},
    {"AENC", "Audio encryption"},
    {"APIC", "Attached picture"},
    {"COMM", "Comments"},
    {"COMR", "Commercial frame"},
    {"ENCR", "Encryption method registration"},
    {"EQUA", "Equalization"},
    {"ETCO", "Event timing codes"},
    {"GEOB", "General encapsulated object"},
    {"GRID", "Group identification registration"},
    {"IPLS", "Involved people list"},
    {"LINK", "Linked information"},
    {"MCDI", "Music CD identifier"},
    {"MLLT", "MPEG location lookup table"},
    {"OWNE", "Ownership frame"},
    {"PRIV", "Private frame"},
    {"PCNT", "Play counter"},
    {"POPM", "Popularimeter"},
    {"POSS", "Position synchronisation frame"},
    {"RBUF", "Recommended buffer size"},
    {"RVAD", "Relative volume adjustment"},
    {"RVRB", "Reverb"},
    {"SYLT", "Synchronized lyric/text"},
    {"SYTC", "Synchronized tempo codes"},
    {"TALB", "Album/Movie/Show title"},
    {"TBPM", "BPM (beats per minute)"},
    {"TCOM", "Composer"},
    {"TCON", "Content type"},
    {"TCOP", "Copyright message"},
    {"TDAT", "Date"},
    {"TDLY", "Playlist delay"},
    {"TENC", "Encoded by"},
    {"TEXT", "Lyricist/Text writer"},
    {"TFLT", "File type"},
    {"TIME", "Time"},
    {"TIT1", "Content group description"},
    {"TIT2", "Title/songname/content description"},
    {"TIT3", "Subtitle/Description refinement"},
    {"TKEY", "Initial key"},
    {"TLAN", "Language(s)"},
    {"TLEN", "Length"},
    {"TMED", "Media type"},
    {"TOAL", "Original album/movie/show title"},
    {"TOFN", "Original filename"},
    {"TOLY", "Original lyricist(s)/text writer(s)"},
    {"TOPE", "Original artist(s)/performer(s)"},
    {"TORY", "Original release year"},
    {"TOWN", "File owner/licensee"},
    {"TPE1", "Lead performer(s)/Soloist(s)"},
    {"TPE2", "Band/orchestra/accompaniment"},
    {"TPE3", "Conductor/performer refinement"},
    {"TPE4", "Interpreted, remixed, or otherwise modified by"},
    {"TPOS", "Part of a set"},
    {"TPUB", "Publisher"},
    {"TRCK", "Track number/Position in set"},
    {"TRDA", "Recording dates"},
    {"TRSN", "Internet radio station name"},
    {"TRSO", "Internet radio station owner"},
    {"TSIZ", "Size"},
    {"TSRC", "ISRC (international standard recording code)"},
    {"TSSE", "Software/Hardware and settings used for encoding"},
    {"TXXX", "User defined text information"},
    {"TYER", "Year"},
    {"UFID", "Unique file identifier"},
    {"USER", "Terms of use"},
    {"USLT", "Unsynchronized lyric/text transcription"},
    {"WCOM", "Commercial information"},
    {"WCOP", "Copyright/Legal infromation"},
    {"WOAF", "Official audio file webpage"},
    {"WOAR", "Official artist/performer webpage"},
    {"WOAS", "Official audio source webpage"},
    {"WORS", "Official internet radio station homepage"},
    {"WPAY", "Payment"},
    {"WPUB", "Official publisher webpage"},
    {"WXXX", "User defined URL link"},
    {"    ", "Encrypted meta frame (id3v2.2.x)"},
    {"    ", "Compressed meta frame (id3v2.2.1)"},
};

// 77 rows, so kinds 0 to 76, which matches FrameKind::MetaCompression as the last kind.
constexpr qint32 kKinds = qint32(std::size(kTable));

}  // namespace

// For example, kind 2 gives "APIC" with what 1 and "Attached picture" with what 2.
std::optional<QString> ID3FrameInfo(qint32 kind, qint32 what) {
    // The what argument is checked before the kind, so a bad what gives nothing even for a valid
    // kind: (2, 3) gives nullopt.
    if (what != 1 && what != 2) {
        return std::nullopt;
    }
    // An out-of-range kind, negative ones included, gives a present but empty string, which
    // callers can tell apart from the nullopt of a bad what: (500, 1) gives "".
    if (kind < 0 || kind >= kKinds) {
        return QString();
    }
    // Every table string is plain ASCII, so reading it as Latin-1 is exact.
    return QString::fromLatin1(what == 1 ? kTable[kind].identifier : kTable[kind].title);
}

// A linear scan over kinds 1 to 74. Row 0 is skipped, and stopping before MetaCrypto keeps the two
// blank identifiers from matching, so "    " gives 0.
qint32 ID3FrameKind(QStringView identifier) {
    // The meta frames share a blank identifier, so only the named kinds are looked up.
    for (qint32 kind = 1; kind < FrameKind::MetaCrypto; ++kind) {
        // The match is exact and case-sensitive, so "apic" or "APIC " with a trailing blank gives
        // 0.
        if (identifier == QLatin1String(kTable[kind].identifier)) {
            return kind;
        }
    }
    // For example, "TDRC" is not in the table and gives 0.
    return FrameKind::None;
}
