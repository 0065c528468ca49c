// The play-list toolbar and the commands that act on the play list's current row.
#include "tunewright/library/playlistedit/playlisteditcommands.h"

#include <QAction>
#include <QToolBar>

#include "platform/files/winfiles.h"
#include "tunewright/library/songs/opensongfile.h"
#include "tunewright/library/songs/rowfilepath.h"
#include "tunewright/library/songs/songlistview.h"

namespace {

using Command = void (PlayListEditCommands::*)();

// The menu entries of the play list's commands.
const QList<QPair<const char*, Command>> MenuCommands = {
    {"mnuDeleteItem", &PlayListEditCommands::mnuDeleteItem_Click},
    {"remove", &PlayListEditCommands::remove_Click},
    {"mnuAll", &PlayListEditCommands::mnuAll_Click},
    {"removeall", &PlayListEditCommands::removeall_Click}};

}  // namespace

// The lambdas call back through this, so the object must live as long as the window that serves as
// their context. Qt drops each connection when that window is destroyed.
PlayListEditCommands::PlayListEditCommands(const WindowParts& parts, EditorCommands editor)
    : parts_(parts), editor_(std::move(editor)) {
    connectCommands();
}

void PlayListEditCommands::connectCommands() {
    QObject* context = parts_.window;
    // Each toolbar button is matched to its command by its caption, read afresh at every click.
    // Changing a caption therefore changes which command the button runs, or makes it run none.
    for (QAction* button : parts_.Toolbar2->actions()) {
        QObject::connect(button, &QAction::triggered, context,
                         [this, button] { Toolbar2_ButtonClick(button->text()); });
    }
    // Each entry of MenuCommands is found by its object name, and its member function is called on
    // this object.
    for (const auto& [entry, handler] : MenuCommands) {
        QObject::connect(parts_.menuEntry(QLatin1String(entry)), &QAction::triggered, context,
                         [this, handler = handler] { (this->*handler)(); });
    }
    // Both views of ListView2 play on a double click. Play always reads the focused row from the
    // table's selection model, whichever view was clicked.
    for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(parts_.ListView2->table()),
                                    static_cast<QAbstractItemView*>(parts_.ListView2->icons())}) {
        QObject::connect(view, &QAbstractItemView::doubleClicked, context,
                         [this] { ListView2_DblClick(); });
    }
}

void PlayListEditCommands::Toolbar2_ButtonClick(const QString& name) {
    if (name == QLatin1String("Play")) {
        Play();
    } else if (name == QLatin1String("Info")) {
        editor_.fileinfo_Click();
    } else if (name == QLatin1String("Update")) {
        editor_.UpdateTagFromForm();
    } else if (name == QLatin1String("Random")) {
        Random();
    } else if (name == QLatin1String("MoveUp")) {
        MoveUp();
    } else if (name == QLatin1String("MoveDown")) {
        MoveDown();
    } else if (name == QLatin1String("Remove All")) {
        RemoveAll();
    }
}

std::optional<int> PlayListEditCommands::currentRow() const {
    // This is the focused row, not the selection: a row can have the focus without being selected,
    // and a selected row need not have it.
    const QModelIndex current = parts_.ListView2->table()->selectionModel()->currentIndex();
    if (!current.isValid()) {
        return std::nullopt;
    }
    return current.row();
}

void PlayListEditCommands::focusRowAt(int position, bool select) {
    const ListRowModel& rows = parts_.ListView2->rows();
    if (rows.count() == 0) {
        return;
    }
    // The position is clamped to the last row. For example, deleting row 4 of 5 leaves 4 rows, so
    // the focus goes to row 3.
    const QModelIndex row = rows.index(std::min(position, rows.count() - 1), 0);
    // With select, the whole row becomes the only selection. Without it, NoUpdate moves the focus
    // and leaves the selection as it was.
    parts_.ListView2->table()->selectionModel()->setCurrentIndex(
        row, select ? QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows
                    : QItemSelectionModel::NoUpdate);
}

void PlayListEditCommands::Play() {
    const std::optional<int> row = currentRow();
    const ListRowModel& rows = parts_.ListView2->rows();
    // A row with an empty key is skipped before its file path is looked up.
    if (!row || rows.key(*row).isEmpty()) {
        return;
    }
    const QString path = RowFilePath(rows, *row);
    // Nothing happens, and no message is shown, when the path is empty or the file is not there.
    if (!path.isEmpty() && platform::files::exists(path)) {
        OpenSongFile(path);
    }
}

void PlayListEditCommands::ListView2_DblClick() {
    Play();
}

void PlayListEditCommands::mnuAll_Click() {
    SelectAllSongs();
}

void PlayListEditCommands::SelectAllSongs() {
    parts_.ListView2->table()->selectAll();
}
