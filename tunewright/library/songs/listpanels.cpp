/*
 * Fits the list's columns to its width and writes the list's row count or total play time into the
 * fourth status panel.
 */
#include "tunewright/library/songs/listpanels.h"

#include <QPointer>

#include "tunewright/library/songs/listtexts.h"
#include "tunewright/library/songs/playtimepass.h"

namespace {
constexpr int CountPanel = 4;
}

void FitColumnWidths(SongListView& list) {
    const int columns = list.rows().columnCount();
    for (int column = 0; column < columns; ++column) {
        // Integer division: 1000 pixels over 3 columns gives each column 333, leaving the last
        // pixel unused.
        list.setColumnWidth(column, list.width() / columns);
    }
}

void ShowFileCount(StatusPanels& status, const SongListView& list) {
    status.setText(CountPanel, FileCountText(list.rows().count()));
}

void ShowListPlayTime(StatusPanels& status, SongListView& list) {
    // The pass lets window messages run: the window may be gone when it returns.
    const QPointer<StatusPanels> panels(&status);
    const auto total = TimeListRows(list.rows());
    // The QPointer turns null if the panels were destroyed during the pass, so the write is
    // skipped instead of reaching a deleted object.
    if (total && panels) {
        panels->setText(CountPanel, *total);
    }
}
