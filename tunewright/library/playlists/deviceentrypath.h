#pragma once

#include <QString>

#include "platform/machine/ansicodec.h"

// The player's fixed-width form of a short path: upper case, without drive letter and colon,
// each component a backslash and its name filled with blanks to 9 bytes; a name with a dot is
// filled to 9 bytes up to its first dot (never cut), then that dot and the rest to 4 bytes.
// Widths are counted in bytes of the code page: a double-byte character counts two.
// "C:\MUSIC\SONG~1.MP3" gives "\MUSIC   \SONG~1  .MP3".
QString MakeDeviceEntryPath(const QString& shortPath,
                            const platform::AnsiCodec& codec = platform::AnsiCodec::system());
