/*
 * Runs the three synchronisations. Each asks a yes/no question, then runs SyncPcAndDisk with its
 * kind number under a listing-wait progress window. It passes SyncPcAndDisk a function that lists
 * every file of a folder's tree through the window's shared walker.
 */
#include "platform/paths/winpath.h"
#include "platform/prompts/prompts.h"
#include "tunewright/device/devicecommands.h"
#include "tunewright/device/pbarlistingwait.h"
#include "tunewright/device/syncpcanddisk.h"
#include "tunewright/library/collection/folderwalker.h"

namespace {

// Every file of the folder's tree by the shared walker, which keeps its sub-folder switch on
// and gets its pattern "*.mp3" back however the walk ends.
QStringList walkTree(FolderWalker& walker, const QString& folder) {
    // The guard's destructor restores "*.mp3" even when the walk throws, so later users of the
    // shared walker find their pattern back.
    struct PatternBack {
        FolderWalker& walker;
        ~PatternBack() { walker.setPattern(QStringLiteral("*.mp3")); }
    } back{walker};
    // "*.*" widens the walk to every file, not just MP3s.
    walker.setPattern(QStringLiteral("*.*"));
    walker.setStartFolder(folder);
    walker.setSubFolders(true);
    QStringList files;
    for (const QString& each : walker.folders()) {
        for (const QString& name : walker.files(each)) {
            // Each file becomes a full path, its folder joined with its name.
            files.append(platform::winpath::join(each, name));
        }
    }
    return files;
}

}  // namespace

void DeviceCommands::sync(const QString& question, const QString& title, int kind) {
    // Any answer but Yes, including a closed box, ends without syncing.
    if (platform::prompts().message(question, title, platform::Prompts::Buttons::YesNo,
                                    platform::Prompts::Icon::None) !=
        platform::Prompts::Button::Yes) {
        return;
    }
    PBarListingWait wait(parts_.progressWindow());
    SyncPcAndDisk(kind, wait, [this](const QString& folder) {
        return walkTree(parts_.folderWalker(), folder);
    });
}

void DeviceCommands::mnuSyncMp3Files_Click() {
    // Kinds 1, 2 and 3 take their meaning only in SyncPcAndDisk.
    sync(QStringLiteral("Sync Mp3 files ?"), QStringLiteral("Sync Mp3"), 1);
}

void DeviceCommands::mnuSyncFavFiles_Click() {
    sync(QStringLiteral("Sync My Faverate files ?"), QStringLiteral("Sync My Faverate"), 2);
}

void DeviceCommands::mnuSyncDocFiles_Click() {
    sync(QStringLiteral("Sync My Documents files ?"), QStringLiteral("Sync My Documents"), 3);
}
