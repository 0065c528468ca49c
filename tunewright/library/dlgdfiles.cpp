/*
 * Collects the songs of the walker's folders while the shared progress window follows the
 * percentage, then rebuilds the song tree and reports any songs left out.
 */
#include "tunewright/library/dlgdfiles.h"

#include "tunewright/library/frmmain.h"
#include "tunewright/library/frmpbar.h"
#include "tunewright/library/songcollection.h"
#include "tunewright/library/songsleftout.h"

void dlgDFiles::OKClk() {
    frmPBar& progress = owner_.progressWindow();
    progress.Pbar->setValue(0);
    progress.show();
    const int leftOut =
        CollectFolderSongs(walker_, [&progress](int percent) { progress.Pbar->setValue(percent); });
    owner_.TreeViewMp3List(1);
    progress.close();
    TellSongsLeftOut(leftOut);
}
