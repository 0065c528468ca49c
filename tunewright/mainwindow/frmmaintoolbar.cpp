/*
 * Routes the first toolbar's buttons, by object name, and their drop-down entries, by caption, to
 * menu commands or to the window's own methods. The View and Treeview buttons step through
 * numbered modes that wrap round.
 */
#include <QMenu>

#include "tunewright/mainwindow/frmmain.h"

namespace {

constexpr int TableView = 4;
constexpr int LastGrouping = 3;
const QStringList Groupings = {"ByTitle", "ByArtist", "ByAlbum"};
const QStringList Views = {"Large Icon", "Small Icon", "List", "Detail"};

}  // namespace

void frmMain::connectToolbar1() {
    for (QAction* button : Toolbar1->actions()) {
        const QString name = button->objectName();
        connect(button, &QAction::triggered, this, [this, name] { Toolbar1_ButtonClick(name); });
        if (const QMenu* menu = button->menu()) {
            for (QAction* entry : menu->actions()) {
                connect(entry, &QAction::triggered, this,
                        [this, entry] { Toolbar1_ButtonMenuClick(entry->text()); });
            }
        }
    }
}

void frmMain::runMenuCommand(const QString& entry) {
    // The toolbar runs the entry's command whatever state the menus gave the entry.
    QAction* action = menuEntry(entry);
    // The signal carries the current check state; the state itself is not toggled.
    emit action->triggered(action->isChecked());
}

void frmMain::Toolbar1_ButtonClick(const QString& name) {
    // Read from the list first so View steps on from the mode on show, not from an older value.
    ViewMode = int(ListView2->mode()) + 1;
    if (name == QLatin1String("Open")) {
        runMenuCommand(QStringLiteral("mnuOpen"));
    } else if (name == QLatin1String("Save")) {
        runMenuCommand(QStringLiteral("mnuSave"));
    } else if (name == QLatin1String("Add Files")) {
        AddMp3Files();
    } else if (name == QLatin1String("Option")) {
        runMenuCommand(QStringLiteral("mnuMoreOptions"));
    } else if (name == QLatin1String("Treeview")) {
        // Cycles 1, 2, 3, then back to 1.
        TreeMode = TreeMode == LastGrouping ? 1 : TreeMode + 1;
        TreeViewMp3List(TreeMode);
        expandSongTreeRoot();
    } else if (name == QLatin1String("View")) {
        ViewMode = ViewMode == TableView ? 1 : ViewMode + 1;
        SetListViewMode(ViewMode);
    }
}

void frmMain::Toolbar1_ButtonMenuClick(const QString& text) {
    if (text == QLatin1String("Playlist")) {
        runMenuCommand(QStringLiteral("mnuPlist"));
    } else if (text == QLatin1String("Save List")) {
        runMenuCommand(QStringLiteral("mnuSave"));
    } else if (text == QLatin1String("Add Directory")) {
        AddMp3Folder();
    } else if (text == QLatin1String("Remove")) {
        runMenuCommand(QStringLiteral("remove"));
    } else if (text == QLatin1String("Clear All")) {
        runMenuCommand(QStringLiteral("removeall"));
    } else if (Groupings.contains(text)) {
        // Example: "ByArtist" is index 1 and shows grouping 2; likewise "List" below gives view
        // mode 3.
        TreeViewMp3List(int(Groupings.indexOf(text)) + 1);
    } else if (Views.contains(text)) {
        SetListViewMode(int(Views.indexOf(text)) + 1);
    }
}
