#pragma once

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QMainWindow>
#include <QMenu>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <memory>

#include "tunewright/library/collection/dlgdfiles.h"
#include "tunewright/library/controls/statuspanels.h"
#include "tunewright/library/controls/windowparts.h"
#include "tunewright/library/find/findpanel.h"
#include "tunewright/library/songs/songlistview.h"
#include "tunewright/library/tree/songtreenode.h"
#include "tunewright/mainwindow/popupswitches.h"

class DeviceCommands;
class dlgTitle;
class FindCommands;
class HelpCommands;
class frmPBar;
class LaidOutPlaces;
class PlaylistCommands;
class PlayListEditCommands;
class SettingsCommands;
class TagEditorCommands;

// The music manager's main window: the cool bar with its two toolbars, the three tabs and the
// status bar. Its client area is laid out by hand, as the resize rule sizes each control.
class frmMain : public QMainWindow {
    Q_OBJECT
public:
    using enum MainTab;

    frmMain();
    ~frmMain() override;

    // Start-up: splash, lists, then the window itself.
    void Form_Load();
    // Fills the drive table and finds the player's drive (DeviceDrive), offering the format
    // dialog for a player without a usable boot sector.
    void FindAllLogicalDisk();

    // The progress window, made on first use and kept.
    frmPBar& progressWindow();

    // The folder whose MP3 files LstV lists, as the folder browser listed it last, and the
    // path of row i of LstV (the folder and the row's "File Name").
    QString LstVFolder() const { return listedFolder_; }
    QString LstVPath(int row) const;

    // The song tree, grouped by title (1), artist (2) or album (3), and the play list that a
    // click on one of its nodes fills.
    void TreeViewMp3List(int mode);
    void tvMp3List_Click();
    void tvMp3List_NodeClick(QTreeWidgetItem* node);
    // Collecting songs: files picked in the file dialog, or a folder (with its sub-folders
    // while mnuSubSearch is checked).
    void AddMp3Files();
    void AddMp3Folder();
    // The folder walker, made on first use and kept.
    dlgDFiles& DFiles();

    // The tag editor of the "ID3 Editor" tab and its commands.
    TagEditorCommands& tagEditor() const { return *tagEditor_; }
    // The find of the "Mp3 Finder" tab, and the commands that edit the play list.
    FindCommands& find() const { return *find_; }
    PlayListEditCommands& playListEdit() const { return *playListEdit_; }
    // Transfer, move and delete of the selected songs, and the format dialog of the search.
    DeviceCommands& device() const { return *device_; }

    // The menu entry of that name (its objectName).
    QAction* menuEntry(const QString& name) const;
    // The places that the layout and the resize rule give the controls; each container shows
    // its controls there, kept inside its contents area.
    const LaidOutPlaces& places() const { return *places_; }
    // Toolbar1's buttons by name and its drop-down entries by text.
    void Toolbar1_ButtonClick(const QString& name);
    void Toolbar1_ButtonMenuClick(const QString& text);
    // Sorts the list by column key (from 0), flipping its order, and checks sort entry
    // menuNumber (1 to 7; any other number checks none).
    void SortListViewCol(SongListView* list, int key, int menuNumber);
    // Switches the play and find lists between eight columns and three.
    void mnuColumn_Click();
    QMenu* mnuMp3;     // the "&Edit" menu, also the lists' popup menu
    int ViewMode = 0;  // the play list's view as the toolbar last read it, 1 to 4

    QComboBox* Combo1;  // the ID3v1 genre box
    QAction* mnuSubSearch;
    int TreeMode = 0;           // the grouping that the "Treeview" button steps through
    int SelectedNodeIndex = 0;  // the song-tree node last clicked below the root, from 1

    QWidget* CoolBar1;
    QToolBar* Toolbar1;
    QToolBar* Toolbar2;
    QTabWidget* SSTab1;
    QGroupBox* Frame2;
    QGroupBox* Frame3;
    QTreeWidget* tvDir;
    SongListView* LstV;
    FindPanel* Frame4;
    SongListView* lvFindFile;
    QGroupBox* Frame1_0;  // "Frame1(0)"
    QTreeWidget* tvMp3List;
    QGroupBox* Frame1_1;  // "Frame1(1)"
    SongListView* ListView2;
    StatusPanels* StatusBar1;

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void buildCoolBar();
    void buildTabs();
    // Keeps the controls of the window, its tabs and its frames inside their containers.
    void adoptLayout();
    void Form_Activate();
    void Form_Resize();
    void CoolBar1_HeightChanged();
    void Form_Unload();
    void centreOnScreen(QWidget* window);
    void placeToolbarsInCoolBar();
    // The PC folder browser: tvDir and LstV.
    void connectFolderBrowser();
    void FillDriveTree();
    void tvDir_Expand(QTreeWidgetItem* node);
    void tvDir_NodeClick(QTreeWidgetItem* node);
    void FillFileList();
    void LstV_DblClick();
    void endCurrentSong();
    // The row picture of the play and find lists.
    void layOutRowIcons();
    // The song tree and the song collection.
    void connectSongTree();
    void connectSongCollection();
    void Change_Click();
    // Empties the play list and fills it with the songs the node lists (the root lists none).
    void fillPlayList(const SongTreeNode& node);
    void expandSongTreeRoot();
    // Menus, the toolbar, the tab change and the popup menus.
    void buildMenus();
    void showPlayerEntryStates();
    void SSTab1_Click();
    void mnuExit_Click();
    void connectToolbar1();
    void runMenuCommand(const QString& entry);
    void connectPopups();
    void EditMenuPopup(PopupSource source, Qt::MouseButton button, const QPoint& at);
    bool popupAllowed(PopupSource source) const;
    // Sorting, columns and view modes.
    void connectSorting();
    void LstV_ColumnClick(int column);
    void SetListColumns(SongListView* list, int mode);
    void SetListViewMode(int mode);
    // The controls that the command groups work on.
    WindowParts parts();
    std::unique_ptr<TagEditorCommands> tagEditor_;
    std::unique_ptr<PlaylistCommands> playlists_;
    std::unique_ptr<FindCommands> find_;
    std::unique_ptr<PlayListEditCommands> playListEdit_;
    std::unique_ptr<SettingsCommands> settings_;
    std::unique_ptr<DeviceCommands> device_;
    std::unique_ptr<HelpCommands> help_;
    std::unique_ptr<dlgDFiles> dFiles_;

    QWidget* client_;
    LaidOutPlaces* places_;
    std::unique_ptr<dlgTitle> splash_;
    std::unique_ptr<frmPBar> progress_;
    int coolBarHeight_ = 0;
    QString listedFolder_;
    QTreeWidgetItem* lastClickedNode_ = nullptr;
    bool listingFiles_ = false;
    bool listAgain_ = false;
};
