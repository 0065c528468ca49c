#pragma once

#include "tunewright/library/controls/statuspanels.h"
#include "tunewright/library/songs/songlistview.h"

// The row operations that show their result in the main window.

// Gives every column of the list the same share of the list's width.
void FitColumnWidths(SongListView& list);
// Status panel 4 = the list's row count, "12 Files".
void ShowFileCount(StatusPanels& status, const SongListView& list);
// Times the list's rows and writes the total into status panel 4; a pass that a command cut
// short leaves the panel to that command.
void ShowListPlayTime(StatusPanels& status, SongListView& list);
