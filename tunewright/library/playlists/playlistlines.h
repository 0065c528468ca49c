#pragma once

#include <QString>
#include <QStringList>

// The lines of a playlist's text. A line ends at CR LF, at a lone CR or at a lone LF (lists
// written on Linux end their lines in LF); the end of the text after a last line ending makes
// no empty line of its own.
QStringList SplitPlaylistLines(const QString& text);

// A line that holds "#EXT" anywhere (an extended playlist's header and information lines)
// names no song.
bool IsSongLine(const QString& line);
