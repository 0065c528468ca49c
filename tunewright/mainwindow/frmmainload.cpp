#include <QHBoxLayout>

#include "platform/process/messagepump.h"
#include "tunewright/device/devicecommands.h"
#include "tunewright/device/findalllogicaldisk.h"
#include "tunewright/id3v1/genrelist.h"
#include "tunewright/mainwindow/dlgtitle.h"
#include "tunewright/mainwindow/frmmain.h"
#include "tunewright/settings/settingscommands.h"

namespace {

// The fields the find can search, in the order the first criteria box lists them.
const QStringList FindFields = {"FileName", "Title", "Artist", "Album", "Comment", "Genre"};
constexpr int SplashPumps = 20000;

}  // namespace

void frmMain::Form_Load() {
    hide();
    if (!splash_) {
        splash_ = std::make_unique<dlgTitle>(this);
    }
    centreOnScreen(splash_.get());
    splash_->show();
    for (int i = 0; i < SplashPumps; ++i) {
        platform::pumpMessages();
    }
    Frame4->Combo2.at(0)->addItems(FindFields);
    centreOnScreen(this);
    FindAllLogicalDisk();
    showPlayerEntryStates();
    settings_->ShowUserLanguage();
    FillDriveTree();
    Combo1->addItems(GenreNames());
    settings_->ReadSetting();
    settings_->DisableSyncEntriesSwitchedOff();
    splash_->close();
    show();
    // Without a window manager the window may never become active: the caption is the tab's
    // from the start.
    Form_Activate();
    TreeViewMp3List(1);
    placeToolbarsInCoolBar();
}

void frmMain::FindAllLogicalDisk() {
    ::FindAllLogicalDisk(*device_);
}

void frmMain::placeToolbarsInCoolBar() {
    const QList<QToolBar*> toolbars = {Toolbar1, Toolbar2};
    const QList<QFrame*> bands = CoolBar1->findChildren<QFrame*>(Qt::FindDirectChildrenOnly);
    for (int i = 0; i < toolbars.size(); ++i) {
        auto* row = qobject_cast<QHBoxLayout*>(bands.at(i)->layout());
        row->insertWidget(0, toolbars.at(i));
        toolbars.at(i)->show();
    }
}
