#pragma once

#include <QByteArray>
#include <QHash>

namespace platform {

// The short (8.3) name of every entry of a folder on a FAT volume, by its long name (an entry
// whose name is short already maps to itself), as the FAT driver reports them for the open
// folder. Empty when the folder is not on FAT.
QHash<QByteArray, QByteArray> ReadVfatShortNames(int folder);

}  // namespace platform
