/*
 * Splits playlist text into lines, each cut to MaxPlaylistLineLength, and tells song lines from
 * "#EXT" lines.
 */
#include "tunewright/library/playlists/playlistlines.h"

#include <algorithm>

QStringList SplitPlaylistLines(const QString& text) {
    const auto line = [&text](qsizetype start, qsizetype end) {
        return text.sliced(start, std::min(end - start, MaxPlaylistLineLength));
    };
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n') {
            continue;
        }
        lines.append(line(start, i));
        // A CR-LF pair ends one line, and a lone CR or LF ends a line too. For example, "a\r\n\nb"
        // gives "a", "" and "b".
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') {
            ++i;
        }
        start = i + 1;
    }
    // Text after the last line break is kept as a line, and a final break adds no empty line.
    if (start < text.size()) {
        lines.append(line(start, text.size()));
    }
    return lines;
}

bool IsSongLine(const QString& line) {
    // Most lines hold no "#" at all: one quick scan for it settles them.
    const qsizetype hash = line.indexOf(u'#');
    // A line is a song line unless "#EXT" appears at or after its first "#".
    return hash < 0 || !QStringView(line).sliced(hash).contains(QLatin1String("#EXT"));
}
