/*
 * Builds the main window's menu bar from the flat MainMenuTree table and switches entries on or
 * off as the player drive and the shown tab change. Entries are found again by object name through
 * menuEntry, so every name used here must match one in the table, and buildMenus must run before
 * any method that looks an entry up.
 */
#include <QKeySequence>
#include <QMenuBar>

#include "tunewright/device/devicedrive.h"
#include "tunewright/mainwindow/frmmain.h"
#include "tunewright/mainwindow/menutable.h"

namespace {

// Entries that act on the player drive; switched off while no player drive is known.
const char* const PlayerEntries[] = {"mnuTransfer2disk", "mnuMove2Disk", "mnuDeleteSelectFile"};
// What a popup may have switched off, switched on again when its tab comes to view.
const char* const PlayListEntries[] = {"remove",      "removeall", "mnuDeleteSelectFile",
                                       "mnuAddFiles", "mnuAll",    "mnuDeleteItem"};
const char* const EditorEntries[] = {"mnuiPicture", "mnuDPicture", "mnuV1toV2", "mnuV2ToV1",
                                     "mnuRemV1",    "mnuRemV2",    "mnuUpdate"};

}  // namespace

// Searches every descendant of the window for an action of that name; the menu table fixes which
// names exist.
QAction* frmMain::menuEntry(const QString& name) const {
    return findChild<QAction*>(name);
}

void frmMain::buildMenus() {
    // menus[d] holds the entries of depth d + 1 while the table walks through them.
    QList<QWidget*> menus;
    const std::span<const MenuEntry> tree = MainMenuTree();
    for (size_t i = 0; i < tree.size(); ++i) {
        const MenuEntry& entry = tree[i];
        const QString name = QString::fromLatin1(entry.name);
        QWidget* container = entry.depth == 0 ? menuBar() : menus.at(entry.depth - 1);
        // Trimming after the container is picked drops the submenus deeper than this entry: after
        // mnuSyncMp3Files at depth 2, the separator sp1 at depth 1 takes menus[0], then cuts the
        // list back to one.
        menus.resize(entry.depth);
        if (i + 1 < tree.size() && tree[i + 1].depth > entry.depth) {
            auto* menu = new QMenu(QString::fromLatin1(entry.caption), container);
            menu->setObjectName(name);
            // The submenu's own action carries the name too, so menuEntry can find a submenu such
            // as mnuSyncFiles as an action.
            menu->menuAction()->setObjectName(name);
            container->addAction(menu->menuAction());
            menus.append(menu);
            continue;
        }
        // An entry the window made before its menus (the sub-folder switch) takes its place.
        QAction* action = findChild<QAction*>(name, Qt::FindDirectChildrenOnly);
        // Run connectSongCollection first, so that the mnuSubSearch action AddMp3Folder reads is
        // the one the menu shows rather than a second action of the same name.
        if (!action) {
            action = new QAction(container);
            action->setObjectName(name);
        }
        if (qstrcmp(entry.caption, "-") == 0) {
            action->setSeparator(true);
        } else {
            action->setText(QString::fromLatin1(entry.caption));
            action->setShortcut(QKeySequence(QString::fromLatin1(entry.shortcut)));
            action->setCheckable(entry.checkable);
            action->setChecked(entry.checked);
        }
        container->addAction(action);
    }
    // The Edit menu doubles as the lists' popup, shown by EditMenuPopup.
    mnuMp3 = menuBar()->findChild<QMenu*>(QStringLiteral("mnuMp3"));
    connect(menuEntry(QStringLiteral("mnuExit")), &QAction::triggered, this,
            &frmMain::mnuExit_Click);
    connect(menuEntry(QStringLiteral("mnuAddMp3Files")), &QAction::triggered, this,
            &frmMain::AddMp3Files);
    connect(menuEntry(QStringLiteral("mnuAddMp3Dir")), &QAction::triggered, this,
            &frmMain::AddMp3Folder);
}

void frmMain::showPlayerEntryStates() {
    // With a player drive known, only the sync entry is switched on; the three player entries keep
    // whatever state they had.
    if (PlayerDriveKnown()) {
        menuEntry(QStringLiteral("mnuSyncFiles"))->setEnabled(true);
        return;
    }
    menuEntry(QStringLiteral("mnuSyncFiles"))->setEnabled(false);
    for (const char* name : PlayerEntries) {
        menuEntry(QLatin1String(name))->setEnabled(false);
    }
}

void frmMain::SSTab1_Click() {
    Form_Activate();
    if (SSTab1->currentIndex() == TabPlayList) {
        for (const char* name : PlayListEntries) {
            menuEntry(QLatin1String(name))->setEnabled(true);
        }
        if (PlayerDriveKnown()) {
            menuEntry(QStringLiteral("mnuMove2Disk"))->setEnabled(true);
        }
    } else if (SSTab1->currentIndex() == TabEditor) {
        for (const char* name : EditorEntries) {
            menuEntry(QLatin1String(name))->setEnabled(true);
        }
        if (!StatusBar1->text(1).isEmpty()) {
            menuEntry(QStringLiteral("fileinfo"))->setEnabled(true);
        }
    }
}

void frmMain::mnuExit_Click() {
    close();
}
