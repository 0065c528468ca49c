/*
 * Sorts the play and find lists by the Sort menu entries or by their column headers, keeping the
 * check mark on the entry for the key used, and switches both lists between three and eight
 * columns. The folder list LstV sorts apart, by header only. Entry numbers are 1-based positions
 * in SortEntries; column numbers are 0-based except in LstV_ColumnClick.
 */
#include <QHeaderView>

#include "tunewright/mainwindow/frmmain.h"

namespace {

// The "Sort" entries, numbered 1 to 7 in this order, and the column each sorts by: the one
// its caption names.
const struct {
    const char* entry;
    int column;
} SortEntries[] = {{"mnuNumber", 0}, {"mnuFilename", 1}, {"mnuTitle", 3}, {"mnuArtist", 4},
                   {"mnuAlbum", 5},  {"mnuGenre", 6},    {"mnuSize", 7}};

constexpr int ShortColumns = 3;
const QStringList WideColumns = {"Title", "Artist", "Album", "Genre", "Size"};

// The number of the entry that sorts by the column; 0 for a column that no entry names.
int entryOfColumn(int column) {
    for (int i = 0; i < int(std::size(SortEntries)); ++i) {
        if (SortEntries[i].column == column) {
            return i + 1;
        }
    }
    return 0;
}

Qt::SortOrder flipped(Qt::SortOrder order) {
    return order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
}

}  // namespace

void frmMain::connectSorting() {
    for (int i = 0; i < int(std::size(SortEntries)); ++i) {
        connect(menuEntry(QLatin1String(SortEntries[i].entry)), &QAction::triggered, this,
                [this, i] {
                    for (SongListView* list : {ListView2, lvFindFile}) {
                        SortListViewCol(list, SortEntries[i].column, i + 1);
                    }
                });
    }
    for (SongListView* list : {ListView2, lvFindFile}) {
        connect(list->table()->header(), &QHeaderView::sectionClicked, this,
                [this, list](int column) { SortListViewCol(list, column, entryOfColumn(column)); });
    }
    connect(LstV->table()->header(), &QHeaderView::sectionClicked, this,
            [this](int column) { LstV_ColumnClick(column + 1); });
    connect(menuEntry(QStringLiteral("mnuColumn")), &QAction::triggered, this,
            &frmMain::mnuColumn_Click);
}

void frmMain::SortListViewCol(SongListView* list, int key, int menuNumber) {
    for (int i = 0; i < int(std::size(SortEntries)); ++i) {
        // Exactly one entry ends checked, or none when menuNumber is 0.
        menuEntry(QLatin1String(SortEntries[i].entry))->setChecked(i + 1 == menuNumber);
    }
    // The order flips at every call; a key that names no shown column leaves the rows where
    // they are, and keeps none of their order.
    ListRowModel& rows = list->rows();
    rows.stopSorting();
    rows.setSortOrder(flipped(rows.sortOrder()));
    // Example: with the three short columns, mnuTitle passes key 3, which is not below 3, so only
    // the order flips.
    if (key < rows.columnCount()) {
        rows.sortBy(key);
    }
}

void frmMain::LstV_ColumnClick(int column) {
    ListRowModel& rows = LstV->rows();
    if (column < 1 || column > rows.columnCount()) {
        return;
    }
    rows.setSortOrder(flipped(rows.sortOrder()));
    rows.sortOnce(column - 1);
}

void frmMain::mnuColumn_Click() {
    QAction* entry = menuEntry(QStringLiteral("mnuColumn"));
    // The caption names the next state: "Simple Column" cuts both lists to three columns and turns
    // the caption to "All Column"; the next click adds the columns back.
    const bool simple = entry->text().contains(QLatin1String("Simple"));
    for (SongListView* list : {lvFindFile, ListView2}) {
        SetListColumns(list, simple ? 0 : 1);
    }
    entry->setText(simple ? QStringLiteral("All Column") : QStringLiteral("Simple Column"));
}

void frmMain::SetListColumns(SongListView* list, int mode) {
    ListRowModel& rows = list->rows();
    if (mode == 0) {
        while (rows.columnCount() > ShortColumns) {
            rows.removeColumn(ShortColumns);
        }
        list->setColumnWidth(1, list->width() / 2);
        return;
    }
    // Adds only the wide columns not yet there: with 3 columns i runs 0 to 4 and adds all five,
    // giving 8; with 8, i starts at 5 and adds none.
    for (int i = rows.columnCount() - ShortColumns; i < WideColumns.size(); ++i) {
        rows.addColumn(WideColumns.at(i));
    }
}

void frmMain::SetListViewMode(int mode) {
    // Modes are numbered from 1 here and from 0 in SongListView.
    ListView2->setMode(SongListView::Mode(mode - 1));
}
