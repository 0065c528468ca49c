#pragma once

#include <QMainWindow>
#include <QString>
#include <functional>

class QAction;

class QTabWidget;
class QToolBar;
class QTreeWidget;
class SongListView;
class StatusPanels;
class frmPBar;
class FolderWalker;

// The main window's tabs, by position.
enum MainTab { TabEditor = 0, TabFinder = 1, TabPlayList = 2 };

// The main window's controls that its command groups work on. The window hands this to each
// group once its controls exist, so no group needs the window's own class.
struct WindowParts {
    QMainWindow* window = nullptr;
    QTabWidget* SSTab1 = nullptr;
    QToolBar* Toolbar1 = nullptr;
    QToolBar* Toolbar2 = nullptr;
    SongListView* LstV = nullptr;
    SongListView* lvFindFile = nullptr;
    SongListView* ListView2 = nullptr;
    QTreeWidget* tvMp3List = nullptr;
    StatusPanels* StatusBar1 = nullptr;
    // The menu entry of that name (its objectName).
    std::function<QAction*(const QString& name)> menuEntry;
    // The path of row i of LstV: the listed folder and the row's "File Name".
    std::function<QString(int row)> LstVPath;
    // The progress window of long work, made on first use and kept.
    std::function<frmPBar&()> progressWindow;
    // The folder walker that collecting and synchronising share, made on first use and kept.
    std::function<FolderWalker&()> folderWalker;
};
