#pragma once

#include <QtGlobal>

#include "tunewright/device/pathlists.h"

// Runs one shell file operation of the path lists; whether it ran with part of it stopped by
// the user (a No or Cancel while the operation still returned 0).
bool RunStoppedByUser(const PathLists& paths, quint32 function, quint16 flags);
// "Operation Failed", the message for an operation that the user stopped in part.
void ReportOperationFailed();

// The synchronisation's one copy of every pair, with "Operation Failed" when the user stopped
// part of it.
void ShellCopyFiles(const PathLists& paths, quint16 flags);
// The copy flags of a synchronisation kind (1 MP3 files, 2 Favorites, 3 My Documents) and
// replace mode: By Manual asks before each replacement and each new folder; otherwise folders
// are made without asking, and only My Documents asks before a replacement.
quint16 SyncCopyFlags(int kind, int mode);
