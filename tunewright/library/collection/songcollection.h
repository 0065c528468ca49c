#pragma once

#include <QStringList>
#include <functional>

#include "tunewright/library/collection/folderwalker.h"

// Appending collected songs to Songs, from its first unused record on. Both stop when the table
// is full and return how many songs were left out for that.

// Files picked in the file dialog: each one that can be opened takes the next record with its
// folder and name; one that cannot takes none and leaves no gap.
int AddPickedFiles(const QStringList& winPaths);

// The files of every folder of the walker's list, in list order, with the title, artist, album
// and genre of their ID3v1 block. A file whose name cannot be opened (it holds "?") takes no
// record. progress gets the share done, 0 to 100, after each file. Once the table is full, the
// other folders' names are counted, their files not looked at.
int CollectFolderSongs(const FolderWalker& walker, const std::function<void(int)>& progress);
