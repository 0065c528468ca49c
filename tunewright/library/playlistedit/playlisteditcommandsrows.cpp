// The play list's commands that shuffle, move and take out rows.
#include <QItemSelectionModel>
#include <QTreeWidget>
#include <algorithm>

#include "tunewright/library/controls/statuspanels.h"
#include "tunewright/library/playlistedit/listrowremoval.h"
#include "tunewright/library/playlistedit/playlisteditcommands.h"
#include "tunewright/library/playlistedit/rowexchange.h"
#include "tunewright/library/playlistedit/shufflerows.h"
#include "tunewright/library/songs/songlistview.h"
#include "tunewright/library/songs/songs.h"

void PlayListEditCommands::Random() {
    ShuffleRows(parts_.ListView2->rows(), generator_);
}

void PlayListEditCommands::MoveUp() {
    moveCurrentRow(-1);
}

void PlayListEditCommands::MoveDown() {
    moveCurrentRow(1);
}

void PlayListEditCommands::moveCurrentRow(int step) {
    const std::optional<int> row = currentRow();
    ListRowModel& rows = parts_.ListView2->rows();
    // A step of -1 or 1 that would leave the list does nothing. For example, MoveUp on row 0 gives
    // -1, and MoveDown on the last row gives count.
    if (!row || *row + step < 0 || *row + step >= rows.count()) {
        return;
    }
    ExchangeRows(rows, *row, *row + step);
    // The selection follows the song; the other rows keep theirs.
    QItemSelectionModel* selection = parts_.ListView2->table()->selectionModel();
    // ExchangeRows swaps the rows' contents, not the rows. The view's selection would otherwise
    // stay at the old index, now holding the neighbour's song.
    selection->select(rows.index(*row, 0),
                      QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    selection->setCurrentIndex(rows.index(*row + step, 0),
                               QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void PlayListEditCommands::RemoveAll() {
    ListRowModel& rows = parts_.ListView2->rows();
    // Songs is cleared only when the list had rows. The tree's first top-level item is collapsed
    // either way.
    if (rows.count() > 0) {
        rows.clear();
        Songs.clearAll();
    }
    if (QTreeWidgetItem* root = parts_.tvMp3List->topLevelItem(0)) {
        root->setExpanded(false);
    }
}

// Unlike RemoveAll, this also empties the two status panels and always clears Songs. It leaves the
// tree as it is.
void PlayListEditCommands::removeall_Click() {
    parts_.ListView2->rows().clear();
    parts_.StatusBar1->setText(V1FlagPanel, QString());
    parts_.StatusBar1->setText(CurrentFilePanel, QString());
    Songs.clearAll();
}

void PlayListEditCommands::mnuDeleteItem_Click() {
    const std::optional<int> row = currentRow();
    if (!row) {
        return;
    }
    DeleteListRow(parts_.ListView2->rows(), *row);
    // The focus goes to the row that took the deleted row's place, or to the new last row.
    focusRowAt(*row, true);
}

void PlayListEditCommands::remove_Click() {
    // Both the selection and the current row are read before the removal, because the removal
    // shifts positions.
    const QList<int> selected = parts_.ListView2->selectedRows();
    const std::optional<int> current = currentRow();
    RemoveListRows(parts_.ListView2->rows(), selected);
    if (current) {
        // The current row, or the one that took its place.
        const auto above = std::count_if(selected.begin(), selected.end(),
                                         [&](int row) { return row < *current; });
        // For example, with current 5 and selected {1, 3, 5}, two selected rows lie above, so the
        // focus goes to 3. That is the row that was 6.
        focusRowAt(*current - int(above), false);
    }
}
