/*
 * Connects the device menu entries to their handlers. Transfer, move and delete each get their
 * list, rows and paths from selection, then run one shell file operation. Move and delete first
 * remove those rows from the list, and delete also renumbers it. The format dialog is made on the
 * first offer and then reused.
 */
#include "tunewright/device/devicecommands.h"

#include <QAction>
#include <QCoreApplication>
#include <QTabWidget>

#include "platform/files/shfileopstruct.h"
#include "platform/prompts/prompts.h"
#include "tunewright/device/devicedrive.h"
#include "tunewright/device/dlgformatdisk.h"
#include "tunewright/device/shellcopyfiles.h"
#include "tunewright/library/songs/listrows.h"
#include "tunewright/library/songs/rowkey.h"
#include "tunewright/library/songs/songlistview.h"


DeviceCommands::DeviceCommands(const WindowParts& parts) : parts_(parts) {
    // Each menu object name is connected to its handler, with the window as the connection's
    // context, so the connection lasts only as long as the window.
    const std::pair<const char*, void (DeviceCommands::*)()> entries[] = {
        {"mnuTransfer2disk", &DeviceCommands::mnuTransfer2disk_Click},
        {"mnuMove2Disk", &DeviceCommands::mnuMove2Disk_Click},
        {"mnuDeleteSelectFile", &DeviceCommands::mnuDeleteSelectFile_Click},
        {"mnuSyncMp3Files", &DeviceCommands::mnuSyncMp3Files_Click},
        {"mnuSyncFavFiles", &DeviceCommands::mnuSyncFavFiles_Click},
        {"mnuSyncDocFiles", &DeviceCommands::mnuSyncDocFiles_Click}};
    for (const auto& [entry, handler] : entries) {
        QObject::connect(parts_.menuEntry(QLatin1String(entry)), &QAction::triggered,
                         parts_.window, [this, handler = handler] { (this->*handler)(); });
    }
}

SongListView* DeviceCommands::listFor(Command command) const {
    switch (parts_.SSTab1->currentIndex()) {
    case TabEditor:
        // The editor tab serves only transfers; move and delete there find no list and do nothing.
        return command == Command::Transfer ? parts_.LstV : nullptr;
    case TabFinder:
        return parts_.lvFindFile;
    case TabPlayList:
        return parts_.ListView2;
    default:
        return nullptr;
    }
}

std::optional<DeviceCommands::Selection> DeviceCommands::selection(Command command) const {
    SongListView* list = listFor(command);
    // Transfer and move need a known player drive; delete runs without one.
    if (list == nullptr || (command != Command::Delete && !PlayerDriveKnown())) {
        return std::nullopt;
    }
    Selection selected{list, {}, {}};
    for (const int row : list->selectedRows()) {
        // A listed file's path is taken as a key is: from the drive on.
        const QString path = PathFromRowKey(list == parts_.LstV ? parts_.LstVPath(row)
                                                                : list->rows().key(row));
        // A row without a path is neither recorded nor removed later.
        if (path.isEmpty()) {
            continue;
        }
        selected.rows.append(row);
        // Delete adds the paths as they are; transfer and move add them through addToPlayer.
        if (command == Command::Delete) {
            selected.paths.add(path);
        } else {
            selected.paths.addToPlayer(path);
        }
    }
    // A selection without a single usable path counts as nothing to do, so no operation starts.
    if (selected.paths.isEmpty()) {
        return std::nullopt;
    }
    return selected;
}

void DeviceCommands::mnuTransfer2disk_Click() {
    const std::optional<Selection> selected = selection(Command::Transfer);
    if (selected) {
        // A copy with several destination names that makes new folders without asking; the rows
        // stay in the list.
        ShellCopyFiles(selected->paths,
                       platform::FOF_MULTIDESTFILES | platform::FOF_NOCONFIRMMKDIR);
    }
}

void DeviceCommands::mnuMove2Disk_Click() {
    const std::optional<Selection> selected = selection(Command::Move);
    if (!selected) {
        return;
    }
    selected->list->rows().removeRowsAt(selected->rows);
    RunStoppedByUser(selected->paths, platform::FO_MOVE, platform::FOF_MULTIDESTFILES);
}

void DeviceCommands::mnuDeleteSelectFile_Click() {
    const std::optional<Selection> selected = selection(Command::Delete);
    if (!selected) {
        return;
    }
    selected->list->rows().removeRowsAt(selected->rows);
    RenumberListItems(selected->list->rows());
    if (RunStoppedByUser(selected->paths, platform::FO_DELETE,
                         platform::FOF_CONFIRMMOUSE | platform::FOF_ALLOWUNDO)) {
        ReportOperationFailed();
    }
}

void DeviceCommands::offer(const QString& root) {
    // The dialog is owned by the window and reused, so each later offer adds its root to the same
    // combo box.
    if (formatDisk_ == nullptr) {
        formatDisk_ = new dlgFormatDisk(parts_.window);
    }
    formatDisk_->offer(root);
}
