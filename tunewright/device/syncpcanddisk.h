#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "tunewright/device/listingwait.h"

// The files of a folder's tree as full paths: the folder's own, then each sub-folder's, depth
// first.
using FolderTreeWalk = std::function<QStringList(const QString& winFolder)>;

// One synchronisation of the kind (1 MP3 files, 2 Favorites, 3 My Documents) by its options in
// Setting: nothing unless the kind takes part (1) and the player is known. The files chosen go
// in one copy; a step that fails says so and copies nothing. The MP3 lists are rebuilt through
// the wait, the user folders walked with the walk.
void SyncPcAndDisk(int kind, ListingWait& wait, const FolderTreeWalk& walk);
