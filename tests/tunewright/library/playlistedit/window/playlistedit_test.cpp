/*
 * Drives the play list editor of the main window through toolbar actions, menu entries and mouse
 * events. Each test then checks the rows' cells and keys, the selection, which Songs records are
 * flagged as removed, the status panels, and what the scripted opener was asked to open. Deleting
 * rows renumbers them and rekeys the rows below. Play and a double click go through the opener,
 * which can be told to fail.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>

#include "tests/support/scriptedopener.h"
#include "tests/tunewright/library/playlistedit/window/playlistwindowtest.h"
#include "tunewright/tageditor/frminfo.h"
#include "tunewright/tageditor/tageditorcolumns.h"
#include "tunewright/tageditor/tageditorcommands.h"

namespace {

// Adds readers of the window's state and the mouse helpers to the play list fixture.
class EditTest : public PlayListWindowTest {
protected:
    QList<QStringList> allCells() const {
        QList<QStringList> rows;
        for (int row = 0; row < list().count(); ++row) {
            rows.append(cells(row));
        }
        return rows;
    }
    QList<int> selectedRows() const {
        QList<int> rows;
        for (const QModelIndex& row : selection()->selectedRows()) {
            rows.append(row.row());
        }
        // selectedRows follows the selection ranges, so the rows are sorted to compare them with
        // ascending lists.
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    QList<int> removedSongs() const {
        QList<int> removed;
        // Record numbers are one-based and run up to usedCount.
        for (int n = 1; n <= Songs.usedCount(); ++n) {
            if (Songs.record(n).Removed != 0) {
                removed.append(n);
            }
        }
        return removed;
    }
    // As the window system delivers it: a click, then the second press as a double click.
    void doubleClick(int row) {
        QTreeView* table = window.ListView2->table();
        // The click lands in the middle of the file name column of the row.
        const QPoint at = table->visualRect(list().index(row, 1)).center();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
        // The release ends the press that the double click began.
        QTest::mouseRelease(table->viewport(), Qt::LeftButton, {}, at);
    }
    void clickRow(int row) {
        makeCurrent(row);
        // The row is made current first, so the clicked handler sees it as the current row.
        emit window.ListView2->table()->clicked(list().index(row, 1));
    }

    // Records each path it is asked to open; its opens flag decides whether the open succeeds.
    ScriptedOpener opener;
};

}  // namespace

// Moving row 0 up or row 4 down changes nothing. A move between them swaps every column except the
// number.
TEST_F(EditTest, MovesStopAtTheEndsAndExchangeAllButTheNumbers) {
    collectSongs(5);
    const QList<QStringList> before = allCells();
    makeCurrent(0);
    press("MoveUp");
    makeCurrent(4);
    press("MoveDown");
    EXPECT_EQ(allCells(), before);

    makeCurrent(2);
    press("MoveDown");
    QList<QStringList> expected = before;
    // The swapped rows keep the numbers of their positions, "03" and "04".
    std::swap(expected[2], expected[3]);
    expected[2][0] = "03";
    expected[3][0] = "04";
    EXPECT_EQ(allCells(), expected);
    EXPECT_EQ(selectedRows(), QList<int>({3}));
    EXPECT_EQ(currentRow(), 3);
    // The song goes on moving with the selection, and back up again.
    press("MoveDown");
    press("MoveUp");
    press("MoveUp");
    EXPECT_EQ(allCells(), before);
    EXPECT_EQ(currentRow(), 2);
}

// Deleting row 3 of 10 shifts rows up: new row 3 is keyed RowKey(4, music(5)) and shows "004".
TEST_F(EditTest, DeleteItemRenumbersAndRekeysTheRowsBelowByPosition) {
    collectSongs(10);
    const QList<QStringList> before = allCells();
    makeCurrent(3);
    run("mnuDeleteItem");

    ASSERT_EQ(list().count(), 9);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(cells(row), before.at(row));
    }
    for (int row = 3; row < 9; ++row) {
        EXPECT_EQ(list().key(row), RowKey(row + 1, music(row + 2)));
        EXPECT_EQ(list().text(row), QStringLiteral("00%1").arg(row + 1));
        // Columns 1 to 7 come from the row that was below.
        EXPECT_EQ(cells(row).mid(1, 7), before.at(row + 1).mid(1, 7));
    }
    // Record 4, the song of the deleted row, is flagged as removed.
    EXPECT_EQ(removedSongs(), QList<int>({4}));
    // The row that took its place is the current one: a second Del takes it too.
    EXPECT_EQ(currentRow(), 3);
    run("mnuDeleteItem");
    // The second delete takes music(5), so music(6) moves up to row 3.
    EXPECT_EQ(PathFromRowKey(list().key(3)), music(6));
    EXPECT_EQ(removedSongs(), QList<int>({4, 5}));
}

// makeCurrent(4) clears the selection and selects row 4, and row 1 is added to it, so songs 2 and
// 5 are removed.
TEST_F(EditTest, RemoveSelectTakesTheSelectedRowsAndRenumbersTheRest) {
    collectSongs(6);
    const QList<QStringList> before = allCells();
    makeCurrent(4);
    selection()->select(list().index(1, 0),
                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    run("remove");
    QStringList expected;
    for (int row : {0, 2, 3, 5}) {
        // The key is the last cell; after remove, the rows keep bare paths as keys.
        expected.append(before.at(row).last());
    }
    QStringList keys;
    for (int row = 0; row < list().count(); ++row) {
        keys.append(list().key(row));
        EXPECT_EQ(list().text(row), QStringLiteral("0%1").arg(row + 1));
    }
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(removedSongs(), QList<int>({2, 5}));
    // The row after the current one took its place.
    EXPECT_EQ(PathFromRowKey(list().key(currentRow())), music(6));
}

// The tree is refreshed from the removed flags, so a song deleted from the root folder disappears
// from it.
TEST_F(EditTest, ASongRemovedFromTheRootFolderIsNoLongerInTheTree) {
    collect("C:\\", {{"root.mp3", "Root", "X", 0}, {"top.mp3", "Top", "X", 0}});
    // The folder is recorded as "C:\\" with its backslash.
    ASSERT_EQ(Songs.record(1).Folder, "C:\\");
    ASSERT_EQ(paths(window.ListView2), QStringList({"C:\\root.mp3", "C:\\top.mp3"}));
    makeCurrent(0);
    run("mnuDeleteItem");
    EXPECT_EQ(removedSongs(), QList<int>({1}));
    window.tvMp3List->expandAll();
    window.tvMp3List_NodeClick(window.tvMp3List->topLevelItem(0)->child(27));
    EXPECT_EQ(paths(window.ListView2), QStringList({"C:\\top.mp3"}));
}

// The removeall entry blanks panels 1 and 2. The Remove All button leaves every panel as it was
// and collapses the tree root.
TEST_F(EditTest, ClearAllEmptiesTheSongPanelsWhereRemoveAllLeavesThem) {
    collectSongs(3);
    clickRow(1);
    ASSERT_EQ(panel(1), music(2));
    const QString flags = panel(3);
    const QString count = panel(4);
    run("removeall");
    EXPECT_EQ(list().count(), 0);
    EXPECT_EQ(Songs.usedCount(), 0);
    EXPECT_EQ(panel(1), "");
    EXPECT_EQ(panel(2), "");
    EXPECT_EQ(panel(3), flags);
    EXPECT_EQ(panel(4), count);

    collectSongs(3);
    clickRow(0);
    const QString shown = panel(1) + panel(2) + panel(3) + panel(4);
    QTreeWidgetItem* root = window.tvMp3List->topLevelItem(0);
    ASSERT_TRUE(root->isExpanded());
    press("Remove All");
    EXPECT_EQ(list().count(), 0);
    EXPECT_EQ(Songs.usedCount(), 0);
    EXPECT_FALSE(root->isExpanded());
    EXPECT_EQ(panel(1) + panel(2) + panel(3) + panel(4), shown);

    // On an empty play list the songs stay.
    window.SSTab1->setCurrentIndex(frmMain::TabEditor);
    // With the editor tab current, collecting again fills Songs but adds no rows.
    collectAgain("C:\\Music");
    ASSERT_EQ(list().count(), 0);
    // With no rows, Remove All leaves the 3 records in Songs.
    press("Remove All");
    EXPECT_EQ(Songs.usedCount(), 3);
}

TEST_F(EditTest, SelectAllSelectsEveryRow) {
    collectSongs(4);
    makeCurrent(2);
    run("mnuAll");
    EXPECT_EQ(selectedRows(), QList<int>({0, 1, 2, 3}));
}

// Play opens the current row, music(1). The double click makes row 2 current and opens music(3).
TEST_F(EditTest, PlayAndTheDoubleClickOpenTheCurrentSongIfItIsThere) {
    collectSongs(3);
    makeCurrent(0);
    press("Play");
    doubleClick(2);
    EXPECT_EQ(currentRow(), 2);
    EXPECT_EQ(opener.opened(), QStringList({music(1), music(3)}));

    // machine.host maps the drive path to the file that stands behind it.
    ASSERT_TRUE(QFile::remove(machine.host(music(2))));
    makeCurrent(1);
    press("Play");
    doubleClick(1);
    // With music(2)'s file gone, neither Play nor the double click calls the opener.
    EXPECT_EQ(opener.opened().size(), 2);
}

TEST_F(EditTest, WithNoProgramForTheSongPlaySaysSoNamingTheFile) {
    collectSongs(3);
    makeCurrent(0);
    opener.opens = false;
    const struct {
        const char* what;
        std::function<void()> open;
        QString song;
    } cases[] = {
        {"Play", [this] { press("Play"); }, music(1)},
        {"double click", [this] { doubleClick(2); }, music(3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each failed open adds exactly one exclamation prompt, and that prompt names the song.
        const qsizetype before = prompts.asked().size();
        c.open();
        ASSERT_EQ(prompts.asked().size(), before + 1);
        const ScriptedPrompts::Asked& told = prompts.asked().last();
        EXPECT_TRUE(told.text.contains(c.song)) << told.text.toStdString();
        EXPECT_EQ(told.icon, platform::Prompts::Icon::Exclamation);
    }
    // Nothing is said of a song that opens.
    opener.opens = true;
    const qsizetype before = prompts.asked().size();
    press("Play");
    EXPECT_EQ(prompts.asked().size(), before);
}

// The toolbar still acts on the play list's current row while the editor tab is shown.
TEST_F(EditTest, TheToolbarActsOnThePlayListFromAnyTab) {
    collectSongs(3);
    clickRow(0);
    window.SSTab1->setCurrentIndex(frmMain::TabEditor);
    const QList<QStringList> before = allCells();

    press("Play");
    EXPECT_EQ(opener.opened(), QStringList({music(1)}));
    QString infoPath;
    // The queued call reads the path the info form shows and closes the form, which lets the Info
    // press finish.
    QTimer::singleShot(0, &window, [&] {
        infoPath = window.tagEditor().info().Text1->text();
        window.tagEditor().info().close();
    });
    press("Info");
    EXPECT_EQ(infoPath, music(1));
    window.tagEditor().Editor().Text1.at(TagEditorColumns::V1)->setText("From the toolbar");
    press("Update");
    QFile file(machine.host(music(1)));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The last 128 bytes are the ID3v1 tag: "TAG" and then the title, so bytes 3 to 18 hold the
    // text that was set.
    EXPECT_EQ(file.readAll().right(128).mid(3, 16), "From the toolbar");

    // Stop is called directly and leaves the rows as they were.
    window.playListEdit().Toolbar2_ButtonClick("Stop");
    EXPECT_EQ(allCells(), before);
    press("MoveDown");
    EXPECT_EQ(PathFromRowKey(list().key(1)), music(1));
    press("MoveUp");
    EXPECT_EQ(allCells(), before);
    press("Random");
    // Random applies a fresh generator's first order, rebuilding row 0 under the bare path of the
    // song at before[order[0]].
    EXPECT_EQ(list().key(0),
              PathFromRowKey(before.at(ShuffleGenerator().drawOrder(3).at(0)).last()));
    press("Remove All");
    EXPECT_EQ(list().count(), 0);
    EXPECT_EQ(window.SSTab1->currentIndex(), frmMain::TabEditor);
}
