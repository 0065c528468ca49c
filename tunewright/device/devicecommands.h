#pragma once

#include <QList>
#include <optional>

#include "tunewright/device/formatoffer.h"
#include "tunewright/device/pathlists.h"
#include "tunewright/library/controls/windowparts.h"

class dlgFormatDisk;

// "&Transfer to disk", "&Move to disk" and "Delete select file": one shell file operation on
// the files of the rows selected in the current tab's list. The three synchronisations, each
// asked first. Also the format dialog the device search offers drives in, made on first use.
class DeviceCommands : public FormatOffer {
public:
    explicit DeviceCommands(const WindowParts& parts);
    DeviceCommands(const DeviceCommands&) = delete;
    DeviceCommands& operator=(const DeviceCommands&) = delete;

    void mnuTransfer2disk_Click();
    void mnuMove2Disk_Click();
    void mnuDeleteSelectFile_Click();
    void mnuSyncMp3Files_Click();
    void mnuSyncFavFiles_Click();
    void mnuSyncDocFiles_Click();

    void offer(const QString& root) override;
    dlgFormatDisk* formatDisk() const { return formatDisk_; }

private:
    enum class Command { Transfer, Move, Delete };
    // The selected rows of the current tab's list and their paths (rows without one left
    // out); nothing when the command has nothing to do there. Move and delete take these rows
    // out before the operation runs; the song records stay. Files to delete that lie on the
    // player are kept apart.
    struct Selection {
        SongListView* list;
        QList<int> rows;
        PathLists paths;
        PathLists onPlayer;
    };
    std::optional<Selection> selection(Command command) const;
    // The current tab's list for the command; none on a tab without one.
    SongListView* listFor(Command command) const;
    // Asks the question under the title and, on Yes, synchronises the kind.
    void sync(const QString& question, const QString& title, int kind);

    WindowParts parts_;
    dlgFormatDisk* formatDisk_ = nullptr;
};
