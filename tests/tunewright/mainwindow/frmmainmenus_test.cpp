/*
 * Checks the main window's menu tree and when its entries are switched on. collect walks the menu
 * bar depth-first into ShownEntry rows that are compared with the LaidOut table. MenuTest maps
 * drive C on a fixture machine for each test. Its load method sets DeviceDrive, plugs a player
 * when PlayerDriveKnown says so, runs Form_Load and makes the window active so that shortcuts
 * reach it. The tests then switch SSTab1's tabs, click and type with QTest, and count
 * QAction::triggered with QSignalSpy to see which entries are enabled and which keys reach the
 * menu.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

#include "tests/support/machinefixture.h"
#include "tests/support/playerdisk.h"
#include "tests/support/scriptedprompts.h"
#include "tunewright/device/devicedrive.h"
#include "tunewright/library/songs/songs.h"
#include "tunewright/mainwindow/frmmain.h"

namespace {

// One menu action as the test sees it: depth 0 for a menu-bar title, 1 for its entries and 2 for a
// submenu's entries. The defaulted equality lets whole vectors be compared with EXPECT_EQ.
struct ShownEntry {
    int depth;
    QString name;
    QString caption;
    QString shortcut;
    bool checked;
    bool operator==(const ShownEntry&) const = default;
};

// Prints an entry in gtest failure messages, for example 1 mnuOpen "&Open Mp3 File" Ctrl+O, and
// adds " checked" only when the flag is set.
std::ostream& operator<<(std::ostream& out, const ShownEntry& e) {
    return out << e.depth << " " << e.name.toStdString() << " \"" << e.caption.toStdString()
               << "\" " << e.shortcut.toStdString() << (e.checked ? " checked" : "");
}

// The menu tree of the main window, as laid out.
const std::vector<ShownEntry> LaidOut = {
    {0, "mnuFile", "&File", "", false},
    {1, "mnuOpen", "&Open Mp3 File", "Ctrl+O", false},
    {1, "mnuPlist", "open play&List", "Ctrl+L", false},
    {1, "mnuSave", "&Save Playlist", "Ctrl+S", false},
    {1, "mnuSyncFiles", "Sync files...", "", false},
    {2, "mnuSyncMp3Files", "my Mp3 files", "", false},
    {2, "mnuSyncDocFiles", "my Documents", "", false},
    {2, "mnuSyncFavFiles", "my Favorites", "", false},
    {1, "sp1", "-", "", false},
    {1, "mnuExit", "e&Xit", "Ctrl+X", false},
    {0, "mnuMp3", "&Edit", "", false},
    {1, "mnuiPicture", "inser &Picture", "Ctrl+P", false},
    {1, "mnuDPicture", "&Delete picture", "", false},
    {1, "sp21", "-", "", false},
    {1, "mnuAddFiles", "Add files", "", false},
    {2, "mnuAddMp3Files", "add Files", "", false},
    {2, "mnuAddMp3Dir", "add Directoy", "", false},
    {1, "mnuDeleteItem", "Delete item", "Del", false},
    {1, "remove", "Remove select", "Ctrl+R", false},
    {1, "mnuAll", "Select &All", "Ctrl+A", false},
    {1, "removeall", "Clear All", "Ctrl+C", false},
    {1, "sp2", "-", "", false},
    {1, "mnuDeleteSelectFile", "Delete select file", "Ctrl+D", false},
    {1, "mnuTransfer2disk", "&Transfer to disk", "Ctrl+T", false},
    {1, "mnuMove2Disk", "&Move to disk", "Ctrl+M", false},
    {1, "sp3", "-", "", false},
    {1, "mnuV1toV2", "Copy V1 Tag to V2", "", false},
    {1, "mnuV2ToV1", "Copy V2 Tag to V1", "", false},
    {1, "mnuRemV1", "Remove V1 Tags", "", false},
    {1, "mnuRemV2", "Remove V2 Tags", "", false},
    {1, "mnuUpdate", "Update", "", false},
    {1, "sp41", "-", "", false},
    {1, "fileinfo", "File Info", "Ctrl+I", false},
    {0, "mnuOption", "&Options", "", false},
    {1, "mnuSubSearch", "Sub Dir Search", "", true},
    {1, "mnuSort", "Sort", "", false},
    {2, "mnuNumber", "By Number", "", true},
    {2, "mnuFilename", "By File Name", "", false},
    {2, "mnuTitle", "By Title", "", false},
    {2, "mnuArtist", "By Artist", "", false},
    {2, "mnuAlbum", "By Album", "", false},
    {2, "mnuGenre", "By Genre", "", false},
    {2, "mnuSize", "By Size", "", false},
    {1, "mnuColumn", "Simple Column", "", false},
    {1, "mnuTagEdit", "Tag Edit", "", false},
    {2, "mnuAutoupdate", "Auto Update", "", false},
    {2, "sp4", "-", "", false},
    {1, "sp6", "-", "", false},
    {1, "mnuMoreOptions", "more Options...", "", false},
    {1, "mnuSaveSetting", "save Setting", "", false},
    {0, "mnuCharactor", "&Language", "", false},
    {1, "mnuEnglish", "English", "", false},
    {1, "mnuJapan", "Japan", "", false},
    {1, "mnuBig5", "Chinese Big5", "", false},
    {1, "mnuGB", "Chinese GB", "", false},
    {1, "mnuCustom", "Custom...", "", false},
    {0, "mnuHelp", "&Help", "", false},
    {1, "mnuHelpContents", "Contents", "F1", false},
    {1, "mnuHelpIndex", "Index", "", false},
    {1, "sp7", "-", "", false},
    {1, "mnuAbout", "&About", "", false},
};

// Appends each action of menu in order and recurses into its submenu at depth + 1, so the vector
// holds the tree in the same depth-first order as LaidOut. Separators get the caption "-" in place
// of their text. An action that is disabled or hidden has its name added to disabled, at any
// depth.
void collect(const QWidget* menu, int depth, std::vector<ShownEntry>& into, QStringList& disabled) {
    for (QAction* a : menu->actions()) {
        into.push_back({depth, a->objectName(), a->isSeparator() ? "-" : a->text(),
                        a->shortcut().toString(), a->isChecked()});
        if (!a->isEnabled() || !a->isVisible()) {
            disabled.append(a->objectName());
        }
        if (a->menu()) {
            collect(a->menu(), depth + 1, into, disabled);
        }
    }
}

class MenuTest : public ::testing::Test {
protected:
    // Each test starts with an empty song collection and with drive C mapped on the fixture
    // machine.
    void SetUp() override {
        Songs.clearAll();
        machine.mapDrive('C');
    }
    // Clears the shared DeviceDrive and song collection so that the next test sees neither.
    void TearDown() override {
        DeviceDrive.clear();
        Songs.clearAll();
    }
    // Loads the window on a machine whose device search gives the drive (a player plugged in
    // there, or none), and makes it the active window so its shortcuts work.
    void load(const QString& drive) {
        DeviceDrive = drive;
        // PlayerDriveKnown is asked only after DeviceDrive holds the drive under test.
        const bool player = PlayerDriveKnown();
        if (player) {
            PlugPlayer(machine, drive.front());
        }
        window.Form_Load();
        // After Form_Load, DeviceDrive must keep the drive when a player was plugged and must read
        // DeviceNotFound otherwise, even when the drive passed in was an empty string.
        ASSERT_EQ(DeviceDrive, player ? drive : DeviceNotFound);
        QApplication::setActiveWindow(&window);
    }
    // Looks up an action by object name and records a non-fatal failure that names it when none is
    // found. The null result is still returned.
    QAction* entry(const char* name) const {
        QAction* found = window.menuEntry(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Keeps the names whose action is enabled, in the given order, so comparing the result with
    // names or with a prefix of names checks both which entries are on and their order.
    QStringList enabledOf(const QStringList& names) const {
        QStringList enabled;
        for (const QString& name : names) {
            if (window.menuEntry(name)->isEnabled()) {
                enabled.append(name);
            }
        }
        return enabled;
    }

    // machine and prompts are declared before window, so they are built before it and destroyed
    // after it.
    MachineFixture machine;
    ScriptedPrompts prompts;
    frmMain window;
};

// The four entries tied to a player. enabledOf results are compared against this list in this
// order.
const QStringList PlayerEntries = {"mnuSyncFiles", "mnuTransfer2disk", "mnuMove2Disk",
                                   "mnuDeleteSelectFile"};

}  // namespace

// This test never calls load, so the layout and enabled states checked here are the ones the
// window has when it is constructed.
TEST_F(MenuTest, TheMenuBarHoldsTheTreeAsLaidOutAllEnabled) {
    std::vector<ShownEntry> shown;
    QStringList disabled;
    collect(window.menuBar(), 0, shown, disabled);
    EXPECT_EQ(shown, LaidOut);
    EXPECT_TRUE(disabled.isEmpty()) << disabled.join(' ').toStdString();
    // The sub-folder switch of the song collection is the entry itself, not a copy.
    EXPECT_EQ(window.menuEntry("mnuSubSearch"), window.mnuSubSearch);
    // The mnuMp3 menu object and the bar entry found by that name are one action, so the Edit menu
    // can be reached either way.
    EXPECT_EQ(window.mnuMp3->menuAction(), window.menuEntry("mnuMp3"));
}

TEST_F(MenuTest, WithoutAPlayerThePlayerEntriesStartDisabled) {
    // With DeviceNotFound no player is plugged, and all four entries end disabled.
    load(DeviceNotFound);
    EXPECT_EQ(enabledOf(PlayerEntries), QStringList());
}

TEST_F(MenuTest, BeforeAnyDeviceSearchNoPlayerIsKnown) {
    // An empty drive string also means no player; load asserts that Form_Load turns it into
    // DeviceNotFound.
    load(QString());
    EXPECT_EQ(enabledOf(PlayerEntries), QStringList());
}

TEST_F(MenuTest, WithAPlayerThePlayerEntriesStartEnabled) {
    load("F:\\");
    EXPECT_EQ(enabledOf(PlayerEntries), PlayerEntries);
}

// Every drive case first clears all seven entries. Moving through the editor and finder tabs must
// not turn them on; selecting the play list tab then does.
TEST_F(MenuTest, ThePlayListTabEnablesItsEntriesAndMoveOnlyWithAPlayer) {
    const QStringList listEntries = {"remove",      "removeall", "mnuDeleteSelectFile",
                                     "mnuAddFiles", "mnuAll",    "mnuDeleteItem",
                                     "mnuMove2Disk"};
    load(DeviceNotFound);
    for (const QString& drive : {DeviceNotFound, QStringLiteral("F:\\")}) {
        SCOPED_TRACE(drive.toStdString());
        DeviceDrive = drive;
        for (const QString& name : listEntries) {
            window.menuEntry(name)->setEnabled(false);
        }
        // Passing through two other tabs makes the play list selection below a real change of tab,
        // and the check after it shows that neither of these tabs enables the entries.
        window.SSTab1->setCurrentIndex(frmMain::TabEditor);
        window.SSTab1->setCurrentIndex(frmMain::TabFinder);
        EXPECT_EQ(enabledOf(listEntries), QStringList());
        window.SSTab1->setCurrentIndex(frmMain::TabPlayList);
        EXPECT_EQ(window.windowTitle(), "Play List Edit");
        // listEntries.mid(0, 6) is every entry except the last one, mnuMove2Disk, which comes on
        // only when a player is at F:\.
        EXPECT_EQ(enabledOf(listEntries),
                  drive == DeviceNotFound ? listEntries.mid(0, 6) : listEntries);
    }
}

TEST_F(MenuTest, TheEditorTabEnablesTheTagEntriesAgain) {
    const QStringList tagEntries = {"mnuiPicture", "mnuDPicture", "mnuV1toV2", "mnuV2ToV1",
                                    "mnuRemV1",    "mnuRemV2",    "mnuUpdate", "fileinfo"};
    load(DeviceNotFound);
    for (const QString& name : tagEntries) {
        window.menuEntry(name)->setEnabled(false);
    }
    window.SSTab1->setCurrentIndex(frmMain::TabFinder);
    EXPECT_EQ(enabledOf(tagEntries), QStringList());
    // "File Info" needs a current song.
    window.SSTab1->setCurrentIndex(frmMain::TabEditor);
    EXPECT_EQ(window.windowTitle(), "ID3 Editor");
    // mid(0, 7) leaves out fileinfo, because status bar panel 1 is still empty.
    EXPECT_EQ(enabledOf(tagEntries), tagEntries.mid(0, 7));
    // A path in status panel 1 counts as a current song. The tab is left and entered again so that
    // the editor tab re-evaluates its entries and now also enables fileinfo.
    window.StatusBar1->setText(1, "C:\\Music\\a.mp3");
    window.SSTab1->setCurrentIndex(frmMain::TabFinder);
    window.SSTab1->setCurrentIndex(frmMain::TabEditor);
    EXPECT_EQ(enabledOf(tagEntries), tagEntries);
}

TEST_F(MenuTest, ADisabledEntrysShortcutDoesNothing) {
    load("F:\\");
    // Ctrl+R is the shortcut of remove; the spy counts each time remove is triggered.
    QSignalSpy removed(entry("remove"), &QAction::triggered);
    // A press in the folder's file list switches "Remove select" off until the play list
    // comes to view again.
    window.SSTab1->setCurrentIndex(frmMain::TabEditor);
    // The click on the folder file list switches remove off, so the Ctrl+R that follows with that
    // table focused triggers nothing.
    QTest::mouseClick(window.LstV->table()->viewport(), Qt::LeftButton);
    window.LstV->table()->setFocus();
    QTest::keyClick(window.LstV->table(), Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(removed.count(), 0);
    // Coming back to the play list switches remove on again, and the same keystroke then triggers
    // it exactly once.
    window.SSTab1->setCurrentIndex(frmMain::TabPlayList);
    window.ListView2->table()->setFocus();
    QTest::keyClick(window.ListView2->table(), Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(removed.count(), 1);
}

TEST_F(MenuTest, ATextBoxKeepsItsEditingKeys) {
    load("F:\\");
    window.SSTab1->setCurrentIndex(frmMain::TabFinder);
    // Text9 at index 0 is a line edit in the finder frame. While it has focus, Ctrl+A, C, X and
    // Delete must go to the box and not to the menu.
    QLineEdit* box = window.Frame4->Text9.at(0);
    box->setText("Beatles");
    box->setFocus();
    QSignalSpy selectAll(entry("mnuAll"), &QAction::triggered);
    QSignalSpy clearAll(entry("removeall"), &QAction::triggered);
    QSignalSpy deleteItem(entry("mnuDeleteItem"), &QAction::triggered);

    // Ctrl+A selects all the box's text instead of triggering mnuAll.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(box->selectedText(), "Beatles");
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    // Ctrl+X cuts the text that is selected, which leaves the box empty. The window still being
    // visible shows that e&Xit's Ctrl+X did not fire.
    QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(box->text(), "");
    EXPECT_TRUE(window.isVisible());
    box->setText("Abbey");
    box->setCursorPosition(0);
    // Delete removes the character after the cursor, the leading "A", instead of triggering
    // mnuDeleteItem.
    QTest::keyClick(box, Qt::Key_Delete);
    EXPECT_EQ(box->text(), "bbey");
    // None of the three menu actions fired while the text box had focus.
    EXPECT_EQ(selectAll.count() + clearAll.count() + deleteItem.count(), 0);

    // Away from the text box the same keys are the menu's.
    window.lvFindFile->table()->setFocus();
    // With the find list focused, Ctrl+A, Ctrl+C and Delete each trigger their entry exactly once.
    for (Qt::Key key : {Qt::Key_A, Qt::Key_C}) {
        QTest::keyClick(window.lvFindFile->table(), key, Qt::ControlModifier);
    }
    QTest::keyClick(window.lvFindFile->table(), Qt::Key_Delete);
    EXPECT_EQ(selectAll.count(), 1);
    EXPECT_EQ(clearAll.count(), 1);
    EXPECT_EQ(deleteItem.count(), 1);
    // Ctrl+X comes last because it triggers e&Xit, which hides the window.
    QTest::keyClick(window.lvFindFile->table(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_FALSE(window.isVisible());
}
