/*
 * Resets and shows the progress window, then collects songs through the walker while the bar
 * follows each percent. It rebuilds the song tree by title while the window is still up, and
 * closes the window before reporting the left-out songs.
 */
#include "tunewright/library/collection/dlgdfiles.h"

#include "tunewright/library/collection/songcollection.h"
#include "tunewright/library/controls/frmpbar.h"
#include "tunewright/library/songs/songsleftout.h"

void dlgDFiles::OKClk() {
    frmPBar& progress = progressWindow_();
    progress.Pbar->setValue(0);
    progress.show();
    const int leftOut =
        CollectFolderSongs(walker_, [&progress](int percent) { progress.Pbar->setValue(percent); });
    TreeViewMp3List_(1);
    progress.close();
    TellSongsLeftOut(leftOut);
}
