#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "tests/tunewright/mainwindow/loadedwindowtest.h"
#include "tunewright/device/devicedrive.h"

namespace {

// The "&Edit" entries that the popups switch, and for each list how a press switches them:
// n on, f off, a off at any button, i on exactly while a song is current, blank unchanged.
const QStringList Entries = {"mnuiPicture",  "mnuDPicture", "mnuAddFiles", "mnuDeleteItem",
                             "remove",       "mnuAll",      "removeall",   "mnuDeleteSelectFile",
                             "mnuMove2Disk", "mnuV1toV2",   "mnuV2ToV1",   "mnuRemV1",
                             "mnuRemV2",     "mnuUpdate",   "fileinfo"};

// switches holds one character per name in Entries, in the same order, so each string is 15
// characters long.
struct PopupCase {
    const char* list;
    MainTab tab;
    const char* switches;
};

// ListView2 and tvMp3List share the play list tab, but a right press on the tree switches fileinfo
// off instead of tying it to a current song.
const PopupCase Cases[] = {
    {"ListView2", frmMain::TabPlayList, "ff  n    fffffi"},
    {"LstV", frmMain::TabEditor, "  aaaaaaa     i"},
    {"lvFindFile", frmMain::TabFinder, "fff n    ff   i"},
    {"tvMp3List", frmMain::TabPlayList, "ff  f    ffffff"},
};

class PopupTest : public LoadedWindowTest {
protected:
    void SetUp() override {
        // The drive is set before the base class's SetUp runs, so it is already in place for
        // everything that SetUp does.
        DeviceDrive = "F:\\";
        LoadedWindowTest::SetUp();
        QApplication::setActiveWindow(&window);
    }
    void TearDown() override {
        window.mnuMp3->hide();
        DeviceDrive.clear();
        LoadedWindowTest::TearDown();
    }

    // The tree is pressed on its own viewport. Every other list is found by object name and
    // pressed on its table's viewport.
    QWidget* surface(const QString& list) const {
        if (list == "tvMp3List") {
            return window.tvMp3List->viewport();
        }
        return window.findChild<SongListView*>(list)->table()->viewport();
    }
    void giveRows(SongListView* list) {
        // Gives the list one row with key "1C:\a.mp3", so that the list is not empty. The
        // empty-list test shows that a press on an empty play list or find list brings no popup.
        list->rows().addRow("1C:\\a.mp3", "1", {ListRowModel::Cell{"a.mp3", {}}});
    }
    // A left click on a node below the root, as the user makes it.
    void clickSongTreeNode() {
        // Child 0 of the root is a song node. It is scrolled into view first so that the centre of
        // its rectangle lies on the viewport.
        QTreeWidgetItem* node = window.tvMp3List->topLevelItem(0)->child(0);
        window.tvMp3List->scrollToItem(node);
        QTest::mouseClick(window.tvMp3List->viewport(), Qt::LeftButton, {},
                          window.tvMp3List->visualItemRect(node).center());
    }
    void press(const QString& list, Qt::MouseButton button) {
        QWidget* where = surface(list);
        // Presses at the horizontal centre, four pixels above the bottom edge of the surface.
        QTest::mouseClick(where, button, {}, QPoint(where->width() / 2, where->height() - 4));
    }
    void setAll(bool enabled) {
        for (const QString& name : Entries) {
            window.menuEntry(name)->setEnabled(enabled);
        }
    }
    // One character per entry in Entries order, "+" for enabled and "-" for disabled, in the same
    // form that expected builds.
    QString states() const {
        QString shown;
        for (const QString& name : Entries) {
            shown += window.menuEntry(name)->isEnabled() ? '+' : '-';
        }
        return shown;
    }
    bool popupShown() const { return window.mnuMp3->isVisible(); }
};

// The states the table gives from a start with every entry on (or off).
QString expected(const char* switches, bool right, bool songIsCurrent, bool startOn) {
    QString result;
    for (const char* c = switches; *c; ++c) {
        bool on = startOn;
        if (*c == 'a' || (right && *c == 'f')) {
            on = false;
        } else if (right && *c == 'n') {
            on = true;
        } else if (right && *c == 'i') {
            on = songIsCurrent;
        }
        result += on ? '+' : '-';
    }
    return result;
}

}  // namespace

TEST_F(PopupTest, EachListSwitchesTheEditEntriesAsItsColumnSays) {
    // The node click fills the play list afresh: the rows come after it.
    clickSongTreeNode();
    giveRows(window.ListView2);
    giveRows(window.lvFindFile);
    // Every list is pressed with both buttons, with and without a current song, and from all-on
    // and from all-off, which makes 8 presses per list.
    for (const PopupCase& c : Cases) {
        window.SSTab1->setCurrentIndex(c.tab);
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
            for (bool song : {false, true}) {
                for (bool startOn : {true, false}) {
                    SCOPED_TRACE(testing::Message() << c.list << " button " << button << " song "
                                                    << song << " start " << startOn);
                    // A path in status panel 1 is what makes a song current; an empty panel means
                    // none.
                    window.StatusBar1->setText(1, song ? "C:\\a.mp3" : "");
                    setAll(startOn);
                    press(c.list, button);
                    const bool right = button == Qt::RightButton;
                    EXPECT_EQ(states(), expected(c.switches, right, song, startOn));
                    // Only a right press brings up the popup.
                    EXPECT_EQ(popupShown(), right);
                    window.mnuMp3->hide();
                }
            }
        }
    }
}

// No list is given rows here. A right press on the play list, on the find list or on the tree with
// no node clicked shows no popup, while LstV shows it even though it is empty.
TEST_F(PopupTest, EmptyListsAndAnUnclickedTreeShowNoPopup) {
    const struct {
        const char* list;
        MainTab tab;
        bool shown;
    } empty[] = {{"ListView2", frmMain::TabPlayList, false},
                 {"lvFindFile", frmMain::TabFinder, false},
                 {"tvMp3List", frmMain::TabPlayList, false},
                 {"LstV", frmMain::TabEditor, true}};
    for (const auto& c : empty) {
        SCOPED_TRACE(c.list);
        window.SSTab1->setCurrentIndex(c.tab);
        press(c.list, Qt::RightButton);
        EXPECT_EQ(popupShown(), c.shown);
        window.mnuMp3->hide();
    }
    // A click on the root keeps the tree without a song node.
    QTest::mouseClick(window.tvMp3List->viewport(), Qt::LeftButton, {},
                      window.tvMp3List->visualItemRect(window.tvMp3List->topLevelItem(0)).center());
    // After a click on the root the tree has no song node selected, so a right press still shows
    // no popup; a click on a song node changes that.
    press("tvMp3List", Qt::RightButton);
    EXPECT_FALSE(popupShown());
    clickSongTreeNode();
    press("tvMp3List", Qt::RightButton);
    EXPECT_TRUE(popupShown());
}

TEST_F(PopupTest, ThePopupIsTheEditMenuAtTheMouse) {
    giveRows(window.ListView2);
    QWidget* where = surface("ListView2");
    const QPoint at(30, 40);
    // The right press is made at a fixed point, so the popup's position can be checked exactly.
    QTest::mouseClick(where, Qt::RightButton, {}, at);
    ASSERT_TRUE(popupShown());
    // The popup opens with its top-left corner at the pressed point in global coordinates, and its
    // title is the Edit menu's caption.
    EXPECT_EQ(window.mnuMp3->pos(), where->mapToGlobal(at));
    EXPECT_EQ(window.mnuMp3->title(), "&Edit");
}
