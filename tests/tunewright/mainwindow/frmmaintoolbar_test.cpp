/*
 * Drives the main window's first toolbar with mouse clicks and drop-down choices, then checks how
 * the song list's view mode and the song tree's grouping change. The fixture can click a button
 * left of its drop-down arrow, so the button's own step runs. It can also trigger a named
 * drop-down action directly. The tests read the mode from ListView2, the widget it shows, the
 * frame caption and the tree's first top-level item, and compare them with the ViewMode and
 * TreeMode values the window keeps.
 */
#include <gtest/gtest.h>

#include <QMenu>
#include <QTest>
#include <QToolButton>

#include "tests/tunewright/mainwindow/loadedwindowtest.h"
#include "tunewright/library/songs/rowkey.h"

namespace {

using Mode = SongListView::Mode;

class ToolbarTest : public LoadedWindowTest {
protected:
    // A click on the button itself, left of its drop-down arrow.
    void press(const char* button) {
        // The action is looked up by object name, and widgetForAction gives the tool button that
        // draws it on the bar.
        QAction* action = window.Toolbar1->findChild<QAction*>(QLatin1String(button));
        QWidget* widget = window.Toolbar1->widgetForAction(action);
        // x = 4 lands in the button body, well left of the menu arrow; y is half the height, so
        // the click hits the middle of the button.
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(4, widget->height() / 2));
    }
    void choose(const char* entry) {
        // trigger() runs the action without any mouse event, the same as picking it from the
        // drop-down.
        window.Toolbar1->findChild<QAction*>(QLatin1String(entry))->trigger();
    }
    Mode mode() const { return window.ListView2->mode(); }
    // The tree's first top-level item is the grouping root whose caption and expanded state the
    // tests read.
    QTreeWidgetItem* root() const { return window.tvMp3List->topLevelItem(0); }
};

}  // namespace

TEST_F(ToolbarTest, ViewStepsOnFromTheViewOnScreen) {
    ASSERT_EQ(mode(), Mode::Report);
    // Starting from Report, each press steps to the next mode and wraps from List back to Report.
    // ViewMode stays one above the enum value, so SmallIcon, checked below as 4, is 3 in the enum.
    for (Mode next : {Mode::LargeIcon, Mode::SmallIcon, Mode::List, Mode::Report}) {
        press("View");
        EXPECT_EQ(mode(), next);
        EXPECT_EQ(window.ViewMode, int(next) + 1);
    }
    choose("Small Icon");
    EXPECT_EQ(mode(), Mode::SmallIcon);
    EXPECT_EQ(window.ViewMode, 4);
    // A drop-down choice also moves the step: the press after Small Icon goes on to List.
    press("View");
    EXPECT_EQ(mode(), Mode::List);
    choose("Detail");
    EXPECT_EQ(mode(), Mode::Report);
    // Detail must put the table on top of the stack rather than the icon view.
    EXPECT_EQ(window.ListView2->currentWidget(), window.ListView2->table());
}

TEST_F(ToolbarTest, TreeviewStepsThroughTheGroupingsAndOpensTheRoot) {
    // Presses cycle Title, Artist, Album and back to Title, opening the root each time; after four
    // presses TreeMode is back at 1.
    for (const char* caption : {"By Title", "By Artist", "By Album", "By Title"}) {
        press("Treeview");
        EXPECT_EQ(window.Frame1_0->title(), caption);
        EXPECT_TRUE(root()->isExpanded()) << caption;
    }
    EXPECT_EQ(window.TreeMode, 1);
    // A grouping chosen from the drop-down leaves the step where it was and the root closed.
    choose("ByAlbum");
    EXPECT_EQ(window.Frame1_0->title(), "By Album");
    EXPECT_EQ(root()->text(0), "Album");
    EXPECT_FALSE(root()->isExpanded());
    // The press continues from the last grouping reached by a press, Title, so it goes to Artist
    // rather than on from Album.
    press("Treeview");
    EXPECT_EQ(window.Frame1_0->title(), "By Artist");
}

TEST_F(ToolbarTest, EveryViewShowsEachRowsFileAndKeepsItsKey) {
    // Three files are added out of name order, and each is written to the fixture's drive so it
    // exists.
    for (const char* name : {"b.mp3", "a.mp3", "c.mp3"}) {
        SongRecord song;
        song.Folder = "C:\\Music";
        song.FileName = name;
        Songs.append(song);
        machine.writeFile(song.fullPath(), "x");
    }
    window.tvMp3List->expandAll();
    // The click on the root's child at index 27 must fill ListView2 with all three songs, as the
    // assertion requires.
    window.tvMp3List_NodeClick(root()->child(27));
    ASSERT_EQ(window.ListView2->rows().count(), 3);
    // Rows as a save reads them, and as the view on screen shows them.
    const auto check = [this] {
        const ListRowModel& rows = window.ListView2->rows();
        const QAbstractItemView* shown =
            mode() == Mode::Report ? static_cast<QAbstractItemView*>(window.ListView2->table())
                                   : window.ListView2->icons();
        EXPECT_EQ(window.ListView2->currentWidget(), shown);
        for (int row = 0; row < rows.count(); ++row) {
            const QString name = rows.subItem(row, 1);
            // Each row's key must decode to its file's full path, and the row text must be its
            // 1-based position. The icon view's column must show the same file name as sub-item 1.
            EXPECT_EQ(PathFromRowKey(rows.key(row)), "C:\\Music\\" + name);
            EXPECT_EQ(rows.text(row).toInt(), row + 1);
            const QModelIndex iconCell = rows.index(row, window.ListView2->icons()->modelColumn());
            EXPECT_EQ(iconCell.data().toString(), name);
        }
    };
    // Six presses go once round the four modes and two steps further, so each mode is checked
    // after a step.
    for (int i = 0; i < 6; ++i) {
        press("View");
        SCOPED_TRACE(int(mode()));
        check();
    }
    // Repeated entries check that choosing the mode already shown leaves the rows whole.
    for (const char* entry : {"Large Icon", "Large Icon", "List", "Detail", "Detail"}) {
        SCOPED_TRACE(entry);
        choose(entry);
        check();
    }
}
