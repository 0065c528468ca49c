#pragma once

#include <QByteArray>
#include <QStringList>

#include "platform/machine/ansicodec.h"
#include "platform/paths/shortpaths.h"

// The player's list file for the play list's paths, in row order: one 512-byte record per path,
// then the nine characters "#KORVELIN". A record names its song by the device path of its short
// path (of its long path when the file is not on the PC) and by its long file name. A path that
// names no drive gets an empty device path; one that the code page cannot hold gets an empty
// record rather than "?".
QByteArray DeviceListFile(const QStringList& paths, platform::ShortPaths& shortPaths,
                          const platform::AnsiCodec& codec);
