#pragma once

#include <QString>
#include <QStringList>

// The longest line read whole: the longest path Windows takes. A longer one names no file, and
// carried whole through the look-ups and the list it would hold the window up for minutes.
constexpr qsizetype MaxPlaylistLineLength = 32767;

// The lines of a playlist's text. A line ends at CR LF, at a lone CR or at a lone LF (lists
// written on Linux end their lines in LF); the end of the text after a last line ending makes
// no empty line of its own. A line is read up to MaxPlaylistLineLength characters and the rest
// of it, up to its ending, skipped.
QStringList SplitPlaylistLines(const QString& text);

// A line that holds "#EXT" anywhere (an extended playlist's header and information lines)
// names no song.
bool IsSongLine(const QString& line);
