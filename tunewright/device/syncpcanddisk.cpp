/*
 * Runs one synchronisation kind between the PC and the player. SyncPcAndDisk reads the kind's
 * options from Setting and returns unless the kind takes part and the player drive is known. MP3
 * files go through mp3Copies: the listing batch is rebuilt through the ListingWait, the lists are
 * read back and compared, and the results are rebased onto the other side. Favorites and My
 * Documents go through userFolderCopies, which walks the user folder and its counterpart at the
 * player's root. Every gathered pair is then copied in one ShellCopyFiles call.
 */
#include "tunewright/device/syncpcanddisk.h"

#include "platform/files/winfolders.h"
#include "platform/files/winwrite.h"
#include "platform/machine/programfolder.h"
#include "platform/machine/specialfolder.h"
#include "platform/paths/winpath.h"
#include "tunewright/device/browsefolder.h"
#include "tunewright/device/buildcopylist.h"
#include "tunewright/device/comparesynclists.h"
#include "tunewright/device/devicedrive.h"
#include "tunewright/device/devicemessage.h"
#include "tunewright/device/findmp3files.h"
#include "tunewright/device/rebasepathlist.h"
#include "tunewright/device/shellcopyfiles.h"
#include "tunewright/device/syncoptions.h"
#include "tunewright/device/syncworkfiles.h"
#include "tunewright/settings/settingrecord.h"

namespace {

using Button = platform::Prompts::Button;

// RebasePathList's mode for paths kept below a user folder.
constexpr int BelowFolder = 1;

struct KindOptions {
    qint16 takesPart;
    qint16 direction;
    qint16 mode;
};

// Kind 3 and any other value fall to the My Documents settings.
KindOptions optionsOf(int kind) {
    switch (kind) {
    case 1:
        return {Setting.CheckMp3Files, Setting.SyncMp3Select, Setting.ReplaceMp3};
    case 2:
        return {Setting.CheckMyFav, Setting.SyncMyFav, Setting.ReplaceFac};
    default:
        return {Setting.CheckMyDoc, Setting.SyncMyDoc, Setting.ReplaceDoc};
    }
}

void addPairs(PathLists& paths, const QStringList& sources, const QStringList& destinations) {
    for (qsizetype i = 0; i < sources.size(); ++i) {
        // destinations must hold at least as many entries as sources; RebasePathList gives one per
        // source.
        paths.add(sources[i], destinations[i]);
    }
}

// Rebuilds a list; false when the run is to end (the failure told, unless the user ended it).
bool rebuilt(std::optional<QString> (*find)(ListingWait&), ListingWait& wait) {
    const std::optional<QString> failure = find(wait);
    // runEnded is checked first, so a wait the user ended stops the run with no message, even when
    // a failure came back.
    if (wait.runEnded()) {
        return false;
    }
    if (failure) {
        DeviceMessage(*failure);
    }
    return !failure;
}

std::optional<QStringList> readList(const QString& name, bool needed) {
    if (!needed) {
        // A list that is not needed is an empty list, and no file is read.
        return QStringList();
    }
    const QString path = SyncWorkFiles::path(platform::programFolder(), name);
    std::optional<QStringList> lines = ReadSyncList(path);
    if (!lines) {
        DeviceMessage(QStringLiteral("Cannot read ") + path);
    }
    return lines;
}

// The MP3 files of the side the direction names that are to go to the other side.
QStringList mp3Sources(const KindOptions& options, ListingWait& wait) {
    const bool toPlayer = options.direction == PcToUsb;
    const bool byDate = options.mode == ByDate;
    // The source side's list is rebuilt first. By Date also rebuilds the other side, and a failure
    // of the first rebuild skips the second.
    if (!rebuilt(toPlayer ? &FindPcMp3Files : &FindUsbMp3Files, wait) ||
        (byDate && !rebuilt(toPlayer ? &FindUsbMp3Files : &FindPcMp3Files, wait))) {
        return {};
    }
    const std::optional<QStringList> pc = readList(SyncWorkFiles::PcList, toPlayer || byDate);
    // The player list is read only after the PC list was read, so one unreadable file gives one
    // message. UsbToPc in All File mode reads only the player list, and the PC side goes in empty.
    const std::optional<QStringList> player =
        pc ? readList(SyncWorkFiles::PlayerList, !toPlayer || byDate) : std::nullopt;
    if (!player) {
        return {};
    }
    return CompareSyncLists(toPlayer ? QStringLiteral("PC") : QStringLiteral("USB"), options.mode,
                            *pc, *player);
}

// Whether the user picked a folder on the player, or took the player's root instead.
bool pickedOnPlayer() {
    QString folder = BrowseFolder();
    if (folder.isEmpty()) {
        return false;
    }
    // Retry browses again; an empty answer fails the check too and asks again.
    while (!folder.contains(DeviceDrive)) {
        if (DeviceMessage(QStringLiteral("Not a Usb Disk path, Select Others? "),
                          platform::Prompts::Buttons::RetryCancel) != Button::Retry) {
            DeviceMessage(QStringLiteral("Use Default Disk Path: ") + DeviceDrive);
            break;
        }
        folder = BrowseFolder();
    }
    // The caller does not use the folder picked: a true answer copies below DeviceDrive either
    // way.
    return true;
}

// The PC folder the user picks for the player's files; "C:\" when none off the player is.
QString pickedOnPc() {
    QString folder = BrowseFolder();
    while (!folder.isEmpty() && folder.contains(DeviceDrive)) {
        if (DeviceMessage(QStringLiteral("Can not Select USB Disk!"),
                          platform::Prompts::Buttons::RetryCancel) != Button::Retry) {
            // Cancel drops the choice, and the default below is used.
            folder.clear();
            break;
        }
        folder = BrowseFolder();
    }
    if (folder.isEmpty()) {
        folder = QStringLiteral("C:\\");
        DeviceMessage(QStringLiteral("Use Default Disk Path: ") + folder);
    }
    return folder;
}

PathLists mp3Copies(const KindOptions& options, ListingWait& wait) {
    PathLists paths;
    if (options.direction == BothWays) {
        DeviceMessage(QStringLiteral("Mp3 files are not synchronised both ways: nothing copied"));
        return paths;
    }
    // Any other direction value copies nothing and shows no message.
    if (options.direction != PcToUsb && options.direction != UsbToPc) {
        return paths;
    }
    const QStringList sources = mp3Sources(options, wait);
    // The list is also empty after a failed rebuild or read, whose message has already been shown
    // unless the user ended the run.
    if (sources.isEmpty()) {
        return paths;
    }
    if (options.direction == PcToUsb) {
        if (pickedOnPlayer()) {
            addPairs(paths, sources, RebasePathList(sources, DeviceDrive, AllFile));
        }
    } else {
        addPairs(paths, sources, RebasePathList(sources, pickedOnPc(), AllFile));
    }
    return paths;
}

// The user folder of the kind, told when it is not there.
QString userFolder(int kind) {
    const bool favorites = kind == 2;
    const QString name = favorites ? QStringLiteral("Favorites") : QStringLiteral("My Documents");
    const QString folder = platform::specialFolderPath(favorites ? platform::CSIDL_FAVORITES
                                                                 : platform::CSIDL_PERSONAL);
    // When there is no special folder, the message is shown and the empty path is returned, which
    // the caller takes as nothing to copy.
    if (folder.isEmpty()) {
        DeviceMessage(QStringLiteral("No %1 folder on any drive: nothing copied").arg(name));
    } else if (!platform::files::folderExists(folder)) {
        DeviceMessage(QStringLiteral("The %1 folder %2 is missing: nothing copied").arg(name, folder));
        return {};
    }
    return folder;
}

// The files of one folder's tree that are to go below the other folder, with their places there.
void addFolderCopies(PathLists& paths, const QString& from, const QString& to, int mode,
                     const FolderTreeWalk& walk) {
    const QStringList sources = BuildCopyList(walk(from), from, to, mode);
    addPairs(paths, sources, RebasePathList(sources, to, BelowFolder, from));
}

PathLists userFolderCopies(int kind, const KindOptions& options, const FolderTreeWalk& walk) {
    PathLists paths;
    const QString user = userFolder(kind);
    if (user.isEmpty()) {
        return paths;
    }
    // The player's counterpart is the user folder's last name below DeviceDrive:
    // "C:\WINDOWS\Favorites" pairs with "Favorites" at the player's root.
    const QString player =
        platform::winpath::join(DeviceDrive, platform::winpath::namePart(user));
    const bool fromPc = options.direction == PcToUsb || options.direction == BothWays;
    const bool fromPlayer = options.direction == UsbToPc || options.direction == BothWays;
    if (fromPc) {
        // PC-to-player pairs are gathered before the player folder is checked, so they come first
        // in the lists.
        addFolderCopies(paths, user, player, options.mode, walk);
    }
    if (options.direction == BothWays && !platform::files::folderExists(player) &&
        !platform::files::makeFolders(player)) {
        DeviceMessage(QStringLiteral("Cannot make the folder %1: nothing copied").arg(player));
        // Returning an empty PathLists also drops the PC-to-player pairs already gathered.
        return {};
    }
    // For player-to-PC alone, a missing player folder adds nothing and shows no message.
    if (fromPlayer && platform::files::folderExists(player)) {
        addFolderCopies(paths, player, user, options.mode, walk);
    }
    return paths;
}

}  // namespace

void SyncPcAndDisk(int kind, ListingWait& wait, const FolderTreeWalk& walk) {
    const KindOptions options = optionsOf(kind);
    // takesPart must be exactly 1, and the player drive must be known before any list or folder is
    // touched.
    if (options.takesPart != 1 || !PlayerDriveKnown()) {
        return;
    }
    const PathLists paths =
        kind == 1 ? mp3Copies(options, wait) : userFolderCopies(kind, options, walk);
    if (!paths.isEmpty()) {
        // Every pair of the kind goes into one shell copy, with flags chosen by the kind and the
        // replace mode.
        ShellCopyFiles(paths, SyncCopyFlags(kind, options.mode));
    }
}
