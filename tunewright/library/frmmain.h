#pragma once

#include <QGroupBox>
#include <QMainWindow>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <memory>

#include "tunewright/library/findpanel.h"
#include "tunewright/library/songlistview.h"
#include "tunewright/library/statuspanels.h"

class dlgTitle;
class frmPBar;

// The music manager's main window: the cool bar with its two toolbars, the three tabs and the
// status bar. Its client area is laid out by hand, as the resize rule sizes each control.
class frmMain : public QMainWindow {
    Q_OBJECT
public:
    enum Tab { TabEditor = 0, TabFinder = 1, TabPlayList = 2 };

    frmMain();
    ~frmMain() override;

    // Start-up: splash, lists, then the window itself.
    void Form_Load();

    // The progress window, made on first use and kept.
    frmPBar& progressWindow();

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
    void Form_Activate();
    void Form_Resize();
    void CoolBar1_HeightChanged();
    void Form_Unload();
    void centreOnScreen(QWidget* window);
    void placeToolbarsInCoolBar();

    QWidget* client_;
    std::unique_ptr<dlgTitle> splash_;
    std::unique_ptr<frmPBar> progress_;
    int coolBarHeight_ = 0;
};
